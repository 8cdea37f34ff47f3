// A topic title of millions of characters: every page, the tree rows, Find Topics and the
// book lay out its start only, the title field as much as a field holds, and the model keeps
// it whole. An edit of a long title keeps what the author did not touch.
#include "app/contents_page.h"
#include "app/edit_page.h"
#include "app/index_page.h"
#include "find_print/print_pdf_dlg.h"
#include "platform/canvas.h"
#include "platform/edit_field.h"
#include "platform/list_box.h"
#include "platform/static_text.h"
#include "platform/vector_shapes.h"
#include "tests/app/form_control.h"
#include "tests/app/form_fixture.h"
#include "tests/app/topic_documents.h"
#include "tests/support/control_input.h"
#include "tests/support/field_keys.h"
#include "tests/support/mouse_input.h"
#include "tests/support/pdf_pages.h"
#include "tests/support/shown_windows.h"
#include "view/tree_view.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <ostream>

namespace {

constexpr qsizetype kLongestLaidOut = 1000;

QString longTitle()
{
    QString title = QStringLiteral("Long ");
    title.reserve(3'000'000);
    while (title.size() < 3'000'000)
        title += QStringLiteral("title ");
    return title;
}

// The longest text among the strings the shapes draw.
qsizetype longestString(const platform::ShapeGroup &group)
{
    qsizetype longest = 0;
    for (const platform::ShapeRef &shape : group.items()) {
        if (const auto *s = dynamic_cast<const platform::StringShape *>(shape.get()))
            longest = std::max(longest, s->text.size());
        else if (const auto *g = dynamic_cast<const platform::ShapeGroup *>(shape.get()))
            longest = std::max(longest, longestString(*g));
    }
    return longest;
}

class LongTitle : public FormFixture
{
protected:
    void SetUp() override
    {
        FormFixture::SetUp();
        ASSERT_TRUE(writeDocument(pathText(QStringLiteral("Veltorine.vtrn")),
                                  {{QStringLiteral("placeholder"), {QStringLiteral("keyword")}, {}, QStringLiteral("Contents")},
                                   {QStringLiteral("Second"), {}, {}, {}}},
                                  [this](HelpDocument &d) {
                                      d.fTopicTitle[1] = title;
                                      d.fTopicBody[1] = QStringLiteral("a findable body");
                                  }));
        open();
        ASSERT_EQ(doc().fTopicTitle[1], title);
    }

    const QString title = longTitle();
};

TEST_F(LongTitle, EveryPageLaysOutItsStartAndTheModelKeepsItWhole)
{
    VeltorineForm &form = *m_form;
    // Contents: the label and the tree's row.
    form.SetPageControl(0);
    form.contents().fContentsTreeView->SelectByTitle(title);
    const auto &contentsLabel = formControl<platform::StaticText>(form, "ContentsTitleLabel");
    EXPECT_TRUE(title.startsWith(contentsLabel.text()));
    EXPECT_LE(contentsLabel.text().size(), kLongestLaidOut);
    EXPECT_GT(contentsLabel.text().size(), 900);
    EXPECT_EQ(form.contents().shownTitle(), title);
    form.contents().fContentsTreeView->ForceRedraw();
    ASSERT_TRUE(form.contents().fContentsTreeView->fObjects);
    EXPECT_LE(longestString(*form.contents().fContentsTreeView->fObjects), kLongestLaidOut);

    // Index: the keyword's topic row and the label.
    form.SetPageControl(1);
    auto &keywords = formControl<platform::ListBox>(form, "IndexTreeView");
    ASSERT_EQ(keywords.list(0), "keyword");
    keywords.setListIndex(0);
    ASSERT_EQ(keywords.listCount(), 2);
    EXPECT_LE(keywords.list(1).size(), kLongestLaidOut);
    EXPECT_EQ(form.index().selectedTitle(), title);
    const auto &indexLabel = formControl<platform::StaticText>(form, "IndexTitleLabel");
    EXPECT_LE(indexLabel.text().size(), kLongestLaidOut);
    EXPECT_EQ(form.index().shownTitle(), title);

    // Edit: the title field and the outline's row; storing the topic keeps the title.
    form.SetPageControl(2);
    form.edit().selectOutlineTopic(1);
    auto &field = formControl<platform::EditField>(form, "NameEdit");
    EXPECT_EQ(qobject_cast<QLineEdit *>(field.widget())->text().size(), platform::EditField::kLongestShownLine);
    EXPECT_EQ(field.text(), title);
    form.edit().fTopicTreeView->ForceRedraw();
    EXPECT_LE(longestString(*form.edit().fTopicTreeView->fObjects), kLongestLaidOut);
    form.edit().SaveTopic();
    EXPECT_EQ(doc().fTopicTitle[1], title);

    // Too long for the field, the title takes no edit: a key typed says why, and the title
    // stays whole.
    titles.clear();
    auto *line = qobject_cast<QLineEdit *>(field.widget());
    line->end(false);
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Exclam, Qt::NoModifier, QStringLiteral("!"));
    QApplication::sendEvent(line, &key);
    EXPECT_EQ(field.text(), title);
    EXPECT_EQ(titles, QStringList{QStringLiteral("Information Message")});
    form.edit().SaveTopic();
    EXPECT_EQ(doc().fTopicTitle[1], title);
}

// The author edits a long title as any other: click in Title, End, a letter, another topic
// chosen, Save. A title the field holds whole gains the letter; one longer than a field
// holds takes no edit, a box says why, and the title is written whole.
struct TitleEditCase
{
    const char *name;
    qsizetype length;
    bool editable;
};

void PrintTo(const TitleEditCase &c, std::ostream *os) { *os << c.name; }

class LongTitleEdit : public FormFixture, public ::testing::WithParamInterface<TitleEditCase>
{
protected:
    void SetUp() override
    {
        FormFixture::SetUp();
        title = longTitle().left(GetParam().length - 1) + u'z';
        ASSERT_TRUE(writeDocument(pathText(QStringLiteral("Veltorine.vtrn")),
                                  {{QStringLiteral("placeholder"), {}, {}, QStringLiteral("Contents")},
                                   {QStringLiteral("Second"), {}, {}, {}}},
                                  [this](HelpDocument &d) { d.fTopicTitle[1] = title; }));
        open();
    }

    void clickOutlineRow(int row)
    {
        auto &outline = formControl<platform::Canvas>(*m_form, "TopicView");
        const int y = TTreeView::FirstRowTop + (row - 1) * TTreeView::RowHeight + TTreeView::RowHeight / 2;
        clickAt(outline.widget(), QPoint(60, y));
    }

    QString title;
};

TEST_P(LongTitleEdit, KeepsWhatTheAuthorDidNotTouch)
{
    const TitleEditCase &c = GetParam();
    VeltorineForm &form = *m_form;
    ASSERT_TRUE(ControlInput::click(form, QStringLiteral("EditBtn")));
    clickOutlineRow(1);
    ASSERT_EQ(form.edit().fTopicTreeView->fSelected, 1);
    titles.clear();
    texts.clear();

    auto &field = formControl<platform::EditField>(form, "NameEdit");
    ASSERT_TRUE(ControlInput::click(form, QStringLiteral("NameEdit")));
    FieldKeys::press(field, Qt::Key_End);
    FieldKeys::press(field, Qt::Key_X, QStringLiteral("x"));
    clickOutlineRow(2);
    ASSERT_EQ(form.edit().fTopicTreeView->fSelected, 2);
    ASSERT_TRUE(ControlInput::click(form, QStringLiteral("GeneralBtn")));
    ASSERT_TRUE(ControlInput::click(form, QStringLiteral("SaveFileBtn")));

    const QString written = firstTitleOf(pathText(QStringLiteral("Veltorine.vtrn")));
    EXPECT_EQ(written.size(), c.editable ? c.length + 1 : c.length);
    EXPECT_EQ(written, c.editable ? title + u'x' : title);
    if (c.editable) {
        EXPECT_EQ(titles, QStringList());
    } else {
        ASSERT_EQ(titles, QStringList{QStringLiteral("Information Message")});
        EXPECT_TRUE(texts[0].contains(QStringLiteral("cannot edit"))) << texts[0].toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Titles, LongTitleEdit,
                         ::testing::Values(TitleEditCase{"Of40004Characters", 40004, true},
                                           TitleEditCase{"OfAHundredThousand", 100000, true},
                                           TitleEditCase{"LongerThanAFieldHolds", 100001, false}),
                         [](const auto &info) { return std::string(info.param.name); });

// Find Topics lists the title's start; a click on its row shows the topic, title whole.
TEST_F(LongTitle, FindTopicsRowsLayOutItsStart)
{
    VeltorineForm &form = *m_form;
    form.SetPageControl(0);
    form.contents().fContentsTreeView->SelectByTitle(QStringLiteral("Second"));
    form.findHost().FindTopicBtnClick();
    auto *find = qobject_cast<QLineEdit *>(ShownWindows::reachable(QStringLiteral("Find Topics"), QStringLiteral("FindEdit")));
    ASSERT_NE(find, nullptr);
    find->setText(QStringLiteral("findable"));
    ASSERT_TRUE(ShownWindows::click(QStringLiteral("Find Topics"), QStringLiteral("SearchBtn")));
    const QStringList rows = ShownWindows::rows(QStringLiteral("Find Topics"), QStringLiteral("TopicListBox"));
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0], title.left(kLongestLaidOut));
    ASSERT_TRUE(ShownWindows::clickRow(QStringLiteral("Find Topics"), QStringLiteral("TopicListBox"), 0));
    EXPECT_EQ(form.contents().shownTitle(), title);
}

// The Book button prints the topic of that title with its contents and index pages; the book's
// dialog lists the title's start. (What each page draws: find_print's book tests.)
TEST_F(LongTitle, TheBookPrintsIt)
{
    VeltorineForm &form = *m_form;
    const QString pdf = posix(QStringLiteral("book.pdf"));
    QStringList rows;
    platform::ResponderScope scope([&](platform::ModalRun &run) {
        if (run.kind() != platform::ModalRun::Kind::Window) {
            run.answer(run.kind() == platform::ModalRun::Kind::Print ? pdf : QString());
            return;
        }
        auto &dialog = dynamic_cast<PrintPDFDlg &>(run.window());
        for (int row = 0; row < dialog.TopicListBox.listCount(); ++row)
            rows << dialog.TopicListBox.list(row);
        dialog.ContentsCheckBox.setValue(true);
        dialog.IndexCheckBox.setValue(true);
        run.press(QStringLiteral("OKBtn"));
    });
    form.SetPageControl(3);
    ASSERT_TRUE(ControlInput::click(form, QStringLiteral("BookBtn")));
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0], title.left(kLongestLaidOut));
    EXPECT_EQ(pdfPageCount(pdf), 4) << "contents, two topics, index";
    EXPECT_EQ(doc().fTopicTitle[1], title);
}

} // namespace
