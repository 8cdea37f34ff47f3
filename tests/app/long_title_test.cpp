// A topic title of millions of characters: every page, the title field and the tree rows lay
// out its start only, and the model keeps it whole.
#include "app/contents_page.h"
#include "app/edit_page.h"
#include "app/index_page.h"
#include "platform/edit_field.h"
#include "platform/list_box.h"
#include "platform/static_text.h"
#include "platform/vector_shapes.h"
#include "tests/app/form_control.h"
#include "tests/app/form_fixture.h"
#include "tests/app/topic_documents.h"
#include "view/tree_view.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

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
    EXPECT_LE(qobject_cast<QLineEdit *>(field.widget())->text().size(), kLongestLaidOut);
    EXPECT_EQ(field.text(), title);
    form.edit().fTopicTreeView->ForceRedraw();
    EXPECT_LE(longestString(*form.edit().fTopicTreeView->fObjects), kLongestLaidOut);
    form.SaveTopic();
    EXPECT_EQ(doc().fTopicTitle[1], title);

    // An edit of the shortened title is the author's new title.
    auto *line = qobject_cast<QLineEdit *>(field.widget());
    line->end(false);
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Exclam, Qt::NoModifier, QStringLiteral("!"));
    QApplication::sendEvent(line, &key);
    EXPECT_EQ(field.text(), title.left(kLongestLaidOut) + u'!');
    form.SaveTopic();
    EXPECT_EQ(doc().fTopicTitle[1], title.left(kLongestLaidOut) + u'!');
}

} // namespace
