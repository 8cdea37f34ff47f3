// Outlines of every shape, rebuilt in one pass, against the rows and icons that asking each
// topic on its own gives: listed when its parent is expanded and it and its ancestors show,
// a book when the next topic that shows lies deeper.
#include "conditions/condition_language.h"
#include "conditions/parent_topic.h"
#include "document/echo_document_host.h"
#include "document/help_document.h"
#include "platform/canvas.h"
#include "platform/scroll_bar.h"
#include "platform/text_metrics.h"
#include "platform/vector_shapes.h"
#include "platform/window.h"
#include "tests/doubles/recording_view_host.h"
#include "view/tree_view.h"
#include "view/tree_view_icons.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// One generated outline. The seed fixes its contents, so a failing case comes out the same on each
// run. Levels run from 0 to deepestLevel inclusive, and topics may be 0.
struct OutlineShape
{
    std::string name;
    std::uint32_t seed;
    int topics;
    int deepestLevel;
    TTreeView::Kind kind;
    bool betaOn;
};

void PrintTo(const OutlineShape &c, std::ostream *os) { *os << c.name; }

// Fills a document from the case's numbers and reads the outline two ways: expectedRows asks about
// each topic alone, drawnRows reads the tree's shapes. Both write a row as its title and "o" for
// an open book, "c" for a closed one or "-" for a page, so the lists compare directly.
class TreeOutline : public ::testing::TestWithParam<OutlineShape>
{
protected:
    TreeOutline()
    {
        const OutlineShape &c = GetParam();
        m_doc->SetOpeningDefaults(m_docHost);
        m_doc->InitHelpFile(m_docHost);
        m_doc->fConditionalCount = 1;
        m_doc->fConditionalName[1] = "Beta";
        m_doc->fConditionalState[1] = c.betaOn;
        m_doc->fTopicCount = c.topics;
        // Levels that climb, drop and jump by several at once; some topics hidden by Beta.
        std::uint32_t random = c.seed;
        // Gives a number from 0 to below - 1; below must not be 0. The product wraps at 32 bits,
        // and the low 8 bits are dropped because they repeat in short cycles.
        const auto next = [&random](std::uint32_t below) {
            random = random * 1664525u + 1013904223u;
            return (random >> 8) % below;
        };
        for (std::int32_t t = 1; t <= c.topics; ++t) {
            m_doc->fTopicTitle[t] = QString("T%1").arg(t);
            // The draws come in a fixed order: level, expanded, condition. One more or fewer
            // shifts the numbers for what follows. With deepestLevel 7, next(8) gives 0 to 7.
            m_doc->fTopicLevel[t] = std::int32_t(next(std::uint32_t(c.deepestLevel) + 1));
            m_doc->fTopicExpanded[t] = next(4) != 0;
            m_doc->fTopicCondition[t] = next(6) == 0 ? "Beta" : "";
        }
        m_tree = std::make_unique<TTreeView>(*m_doc, m_host, c.kind);
        m_tree->Init(&m_canvas, &m_scroll);
    }

    // Each row as "title icon", asked of each topic on its own.
    QStringList expectedRows()
    {
        QStringList rows;
        for (std::int32_t t = 1; t <= m_doc->fTopicCount; ++t) {
            if (!IsParentExpanded(*m_doc, t) || !IsParentState(*m_doc, t))
                continue;
            // The last topic is a page whatever its level. Otherwise a topic at level 1 is a book
            // if the next one that shows is at level 2, and a page if that one is at level 1 or 0.
            const bool book = t != m_doc->fTopicCount && m_tree->LevelOfNextTopic(t) > m_doc->fTopicLevel[t];
            rows << m_doc->fTopicTitle[t] + (book ? (m_doc->fTopicExpanded[t] ? " o" : " c") : " -");
        }
        return rows;
    }

    QStringList drawnRows()
    {
        QStringList rows;
        QString icon;
        for (const auto &shape : m_tree->shapes().items()) {
            // A row's icon comes before its title in the shape list, so it is kept until the title
            // arrives.
            if (const auto *p = dynamic_cast<const platform::PixmapShape *>(shape.get()))
                icon = p->image == TreeIcons::bookOpen() ? "o" : p->image == TreeIcons::bookClosed() ? "c" : "-";
            else if (const auto *s = dynamic_cast<const platform::StringShape *>(shape.get()))
                rows << s->text + " " + icon;
        }
        return rows;
    }

    platform::TextMetricsScope m_metrics{7, 12};
    EchoDocumentHost m_docHost;
    RecordingViewHost m_host;
    std::unique_ptr<HelpDocument> m_doc = std::make_unique<HelpDocument>();
    platform::Window m_window{platform::Window::Frame::Document, "Tree", 300, 100};
    platform::Canvas &m_canvas = m_window.add<platform::Canvas>("ContentsTreeView", 0, 0, 200, 60);
    platform::ScrollBar &m_scroll = m_window.add<platform::ScrollBar>("ContentsTreeScrollBar", 200, 0, 15, 60);
    // Declared last and so destroyed first, while the document, host and canvas it was given still
    // exist.
    std::unique_ptr<TTreeView> m_tree;
};

TEST_P(TreeOutline, RowsAndIconsAreThoseOfEachTopicAskedAlone)
{
    m_tree->RebuildTree();
    const QStringList expected = expectedRows();
    EXPECT_EQ(drawnRows(), expected);
    EXPECT_EQ(m_tree->fCount, expected.size());
}

// Topics removed after the last rebuild: the rows left over draw as pages, as nothing follows
// them any more.
TEST_P(TreeOutline, RowsBeyondTheTopicsLeftDrawAsPages)
{
    m_tree->RebuildTree();
    const QStringList before = drawnRows();
    m_doc->fTopicCount /= 2;
    // Redraws without RebuildTree, so the rows listed before the cut are still there, some for
    // topics beyond the new count.
    m_tree->ForceRedraw();
    const QStringList after = drawnRows();
    ASSERT_EQ(after.size(), before.size());
    for (std::int32_t r = 1; r <= m_tree->fCount; ++r) {
        // The last topic left counts too, as none follows it: with 150 of 300 left, topics 150 and
        // up are pages. Row r of the list, which counts from 1, is entry r - 1 of the strings.
        if (m_tree->fList[static_cast<std::size_t>(r)] >= m_doc->fTopicCount) {
            EXPECT_TRUE(after[r - 1].endsWith(" -")) << after[r - 1].toStdString();
        }
    }
}

const OutlineShape kOutlineShapes[] = {
    {"FlatContents", 11, 60, 0, TTreeView::Kind::ContentsTree, false},
    {"ShallowContents", 12, 300, 2, TTreeView::Kind::ContentsTree, false},
    {"DeepContentsBetaOn", 13, 300, 7, TTreeView::Kind::ContentsTree, true},
    {"DeepContentsBetaOff", 14, 300, 7, TTreeView::Kind::ContentsTree, false},
    {"DeepEditOutline", 15, 300, 7, TTreeView::Kind::EditOutline, false},
    {"OneTopic", 16, 1, 3, TTreeView::Kind::ContentsTree, false},
    {"NoTopics", 17, 0, 3, TTreeView::Kind::ContentsTree, false},
};

INSTANTIATE_TEST_SUITE_P(TopicTree, TreeOutline, ::testing::ValuesIn(kOutlineShapes),
                         [](const auto &info) { return info.param.name; });

} // namespace
