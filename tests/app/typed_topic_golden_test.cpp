#include "editor_fixture.h"
#include "tests/app/form_control.h"

#include "tests/support/golden.h"

#include <QApplication>
#include <QKeyEvent>

namespace {

// Keys as the user types them into a field: each character, Return for a line break.
void type(platform::EditField &field, const QString &text)
{
    for (const QChar c : text) {
        const bool lineBreak = c == u'\r';
        const int key = lineBreak ? Qt::Key_Return : 0;
        const QString typed = lineBreak ? QStringLiteral("\r") : QString(c);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, typed);
        QApplication::sendEvent(field.widget(), &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, typed);
        QApplication::sendEvent(field.widget(), &release);
    }
}

void selectAll(platform::EditField &field)
{
    field.setSelStart(0);
    field.setSelLength(int(field.text().size()));
}

using TypedTopic = EditorFixture;

// An author edits the topic "Setup" on the Edit page, with a bold tag from the tag popup,
// and saves: the document written is the golden one.
TEST_F(TypedTopic, IsSavedAsTyped)
{
    VeltorineForm &f = form();
    select(QStringLiteral("Setup"));

    selectAll(formControl<platform::EditField>(f, "NameEdit"));
    type(formControl<platform::EditField>(f, "NameEdit"), QStringLiteral("Installing Veltorine"));
    type(formControl<platform::EditField>(f, "ConditionEdit"), QStringLiteral("Mac"));

    selectAll(formControl<platform::EditField>(f, "BodyMemo"));
    type(formControl<platform::EditField>(f, "BodyMemo"), QStringLiteral("First steps:\rClick "));
    f.edit().BodyMemo_GotFocus(); // the body has the focus: the tag button shows
    ASSERT_TRUE(formControl<platform::BevelButton>(f, "TagsBtn").isVisible());
    {
        platform::ResponderScope menu([](platform::ModalRun &run) {
            if (!run.choose(QStringLiteral("BOLD %B[bold text]")))
                run.cancel();
        });
        formControl<platform::BevelButton>(f, "TagsBtn").push();
    }
    type(formControl<platform::EditField>(f, "BodyMemo"), QStringLiteral("Install"));
    formControl<platform::EditField>(f, "BodyMemo").setSelStart(int(formControl<platform::EditField>(f, "BodyMemo").text().size()));
    type(formControl<platform::EditField>(f, "BodyMemo"), QStringLiteral("and read the usage.\rGrüße, ünïcödé ✓"));

    // The link grid's cell editor writes the cells.
    formControl<platform::ListBox>(f, "StringGrid").setCell(0, 0, QStringLiteral("usage"));
    formControl<platform::ListBox>(f, "StringGrid").setCell(0, 1, QStringLiteral("Usage"));
    type(formControl<platform::EditField>(f, "KeywordMemo"), QStringLiteral("install\r  first steps  \r\rsetup"));
    type(formControl<platform::EditField>(f, "IDEdit"), QStringLiteral("install-id"));

    formControl<platform::PushButton>(f, "SaveFileBtn").push();

    QFile written(posix(QStringLiteral("Veltorine.vtrn")));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    expectGolden(written.readAll(), QStringLiteral("app/typed_topic.vtrn"));
    EXPECT_TRUE(titles.isEmpty()) << titles.join(QStringLiteral(", ")).toStdString();
}

} // namespace
