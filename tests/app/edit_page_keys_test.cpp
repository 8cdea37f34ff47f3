// The Delete, Enter and Ctrl+C keys on the Edit page of a window over the sample document.
#include "form_fixture.h"
#include "tests/app/form_control.h"

#include "platform/clipboard.h"
#include "tests/support/mouse_input.h"
#include "view/tree_view.h"

#include <QApplication>
#include <QKeyEvent>
#include <ostream>

namespace {

void typeKey(QWidget *widget, int key, const QString &text, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(widget, &release);
}

const QString kDeleteText(QChar(0x7f));

class EditPageKeys : public FormFixture
{
protected:
    // The Edit page with the outline's first row clicked.
    VeltorineForm &openOnFirstTopic()
    {
        VeltorineForm &form = openSampleOn(2);
        clickFirstRow(form);
        return form;
    }

    static void clickFirstRow(VeltorineForm &form)
    {
        clickAt(formControl<platform::Canvas>(form, "TopicView").widget(), QPoint(60, TTreeView::FirstRowTop + TTreeView::RowHeight / 2));
        EXPECT_EQ(form.edit().fTopicTreeView->fSelected, 1);
    }
};

struct DeleteCase
{
    const char *name;
    const char *field; // null: the outline
};

void PrintTo(const DeleteCase &c, std::ostream *os) { *os << c.name; }

class DeleteKey : public EditPageKeys, public ::testing::WithParamInterface<DeleteCase>
{
};

// In a field the key deletes the character after the caret and leaves the topic; on the
// outline it deletes the topic once the question is answered Yes.
TEST_P(DeleteKey, DeletesTheTopicOnlyFromTheOutline)
{
    const DeleteCase &c = GetParam();
    VeltorineForm &form = openOnFirstTopic();
    const std::int32_t topics = doc().fTopicCount;
    if (c.field) {
        auto *field = form.find<platform::EditField>(QString::fromLatin1(c.field));
        ASSERT_NE(field, nullptr);
        field->setFocus();
        field->setText(QStringLiteral("abcdef"));
        field->setSelStart(2);
        field->setSelLength(0);
        typeKey(field->widget(), Qt::Key_Delete, kDeleteText);
        EXPECT_EQ(field->text(), QStringLiteral("abdef"));
        EXPECT_EQ(doc().fTopicCount, topics);
        EXPECT_EQ(titles, QStringList()) << "no question";
    } else {
        EXPECT_TRUE(formControl<platform::Canvas>(form, "TopicView").hasFocus()) << "the click left the focus on the outline";
        formControl<platform::EditField>(form, "BodyMemo").setText(QStringLiteral("a body, so the delete asks"));
        answers << QStringLiteral("No");
        typeKey(formControl<platform::Canvas>(form, "TopicView").widget(), Qt::Key_Delete, kDeleteText);
        EXPECT_EQ(doc().fTopicCount, topics) << "answered No";
        // The answered box leaves the focus on New, as a click on Delete does.
        clickFirstRow(form);
        answers << QStringLiteral("Yes");
        typeKey(formControl<platform::Canvas>(form, "TopicView").widget(), Qt::Key_Delete, kDeleteText);
        EXPECT_EQ(doc().fTopicCount, topics - 1) << "answered Yes";
        EXPECT_EQ(titles.size(), 2);
    }
}

INSTANTIATE_TEST_SUITE_P(EachPlace, DeleteKey,
                         ::testing::Values(DeleteCase{"Title", "NameEdit"}, DeleteCase{"Condition", "ConditionEdit"},
                                           DeleteCase{"Body", "BodyMemo"}, DeleteCase{"Keywords", "KeywordMemo"},
                                           DeleteCase{"ID", "IDEdit"}, DeleteCase{"Outline", nullptr}),
                         [](const ::testing::TestParamInfo<DeleteCase> &info) { return std::string(info.param.name); });

// Ctrl+C types character 3, the Enter key's; it copies and makes no topic, and the Enter
// key still makes one.
TEST_F(EditPageKeys, CtrlCInTheBodyCopiesAndEnterStillMakesATopic)
{
    VeltorineForm &form = openOnFirstTopic();
    const std::int32_t topics = doc().fTopicCount;
    formControl<platform::EditField>(form, "BodyMemo").setFocus();
    formControl<platform::EditField>(form, "BodyMemo").setText(QStringLiteral("copied words"));
    formControl<platform::EditField>(form, "BodyMemo").setSelStart(0);
    formControl<platform::EditField>(form, "BodyMemo").setSelLength(6);
    platform::setClipboardText(QString());
    typeKey(formControl<platform::EditField>(form, "BodyMemo").widget(), Qt::Key_C, QString(QChar(3)), Qt::ControlModifier);
    EXPECT_EQ(platform::clipboardText(), QStringLiteral("copied"));
    EXPECT_EQ(doc().fTopicCount, topics);

    typeKey(formControl<platform::EditField>(form, "BodyMemo").widget(), Qt::Key_Enter, QStringLiteral("\r"), Qt::KeypadModifier);
    EXPECT_EQ(doc().fTopicCount, topics + 1);
}

} // namespace
