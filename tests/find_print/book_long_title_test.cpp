// A topic title of millions of characters in the book: its dialog row, the contents page, the
// topic's heading and the index lay out its start; none draws the whole.
#include "document/help_document.h"
#include "find_print/print_pdf_dlg.h"
#include "platform/vector_shapes.h"
#include "tests/doubles/recording_book_host.h"
#include "tests/support/control_input.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// In characters: the exact length of the dialog row and the upper limit for each string drawn on a
// page.
constexpr qsizetype kLongestLaidOut = 1000;

// Appends the strings of the group and of groups nested at any depth, in item order; other shapes
// are passed over.
void collectStrings(const platform::ShapeGroup &group, QStringList &texts)
{
    for (const platform::ShapeRef &shape : group.items()) {
        if (const auto *s = dynamic_cast<const platform::StringShape *>(shape.get()))
            texts << s->text;
        else if (const auto *g = dynamic_cast<const platform::ShapeGroup *>(shape.get()))
            collectStrings(*g, texts);
    }
}

TEST(BookOfALongTitle, LaysOutItsStartOnEveryPage)
{
    QString title = QStringLiteral("Long ");
    // Ends at 3,000,005 characters: the first 5 plus 500,000 times 6.
    while (title.size() < 3'000'000)
        title += QStringLiteral("title ");
    auto doc = std::make_unique<HelpDocument>();
    // Topic and keyword slots count from 1. The topic needs its state set to be shown, and a
    // keyword to get a row in the index.
    doc->fTopicCount = 1;
    doc->fTopicTitle[1] = title;
    doc->fTopicState[1] = true;
    doc->fTopicKeywords[1][1] = QStringLiteral("keyword");
    RecordingBookHost host(*doc);
    PrintPDFDlg dialog(host);
    dialog.Init();
    ASSERT_EQ(dialog.TopicListBox.listCount(), 1);
    EXPECT_EQ(dialog.TopicListBox.list(0), title.left(kLongestLaidOut));
    dialog.ContentsCheckBox.setValue(true);
    dialog.IndexCheckBox.setValue(true);
    ASSERT_TRUE(ControlInput::click(dialog, QStringLiteral("OKBtn")));

    // The pages come from the recording host, which took them while the click on OK was handled.
    const auto pages = host.pages.pages();
    ASSERT_EQ(pages.size(), 3u) << "contents, the topic, index";
    int showingTheStart = 0;
    for (const auto *page : pages) {
        QStringList texts;
        for (const auto &layer : page->page.layers)
            collectStrings(*layer.shapes, texts);
        for (const QString &text : texts) {
            EXPECT_LE(text.size(), kLongestLaidOut);
            // Looks for "Long title title tit" anywhere in the string, since a row may put other
            // characters before the title. Each string adds 0 or 1.
            showingTheStart += text.contains(title.left(20));
        }
    }
    EXPECT_EQ(showingTheStart, 3) << "a contents row, the heading and an index row";
    // Only the drawn text is cut; the document keeps its title whole.
    EXPECT_EQ(doc->fTopicTitle[1], title);
}

} // namespace
