/*
 * Drives the Defaults window and the list item dialog from the main window and checks what reaches
 * the document, its file and the main window's buttons. Each test queues functions in steps and
 * then makes the call that opens a window; the fixture's responder runs one function per window,
 * picked by how many titles it has recorded. A step that opens another window is still running
 * while the next step answers that window. The checks after the call show which changes apply at
 * once and which wait for OK.
 */
#include "body_marks.h"
#include "form_fixture.h"
#include "tests/app/form_control.h"
#include "topic_documents.h"

#include "app/edit_page.h"
#include "app/tag_insertion.h"
#include "foundation/error_report.h"
#include "styles/defaults_dlg.h"
#include "styles/list_defn_dlg.h"
#include "view/tree_view.h"

#include <QFile>

namespace {

// The main window on a one-topic document, on the Edit page; each modal run, nested ones
// included, is answered by the next step, and its title kept.
class FormDefaults : public FormFixture
{
protected:
    // The base SetUp comes first because pathText() builds on the application folder it sets, and
    // the document must be on disk before open() loads the folder's default document.
    void SetUp() override
    {
        FormFixture::SetUp();
        ASSERT_TRUE(writeDocument(pathText(QStringLiteral("Veltorine.vtrn")),
                                  {{QStringLiteral("Intro"), {}, {}, QStringLiteral("Contents")}}, [](HelpDocument &) {}));
        open();
        m_form->SetPageControl(2);
        m_form->edit().fTopicTreeView->SelectByTitle(QStringLiteral("Intro"));
    }

    std::vector<std::function<void(platform::ModalRun &)>> steps;
    // Hides the list of the same name in FormFixture. Its size also selects the next step, so
    // clearing it starts again at steps[0].
    QStringList titles;
    platform::ResponderScope m_steps{[this](platform::ModalRun &run) {
        titles << run.title();
        // The title is already added, so the first run gets index 0 and a window opened from
        // within steps[0] gets index 1. A run past the last step is cancelled and shows up as an
        // extra title.
        const std::size_t n = static_cast<std::size_t>(titles.size() - 1);
        if (n < steps.size())
            steps[n](run);
        else
            run.cancel();
    }};
};

// The cast is to a reference, so a step that meets another kind of window throws std::bad_cast.
DefaultsDlg &defaults(platform::ModalRun &run) { return dynamic_cast<DefaultsDlg &>(run.window()); }

TEST_F(FormDefaults, TheListItemInsertsTheConfirmedTag)
{
    platform::EditField &body = formControl<platform::EditField>(*m_form, "BodyMemo");
    setMarked(body, QStringLiteral("Items: ^"));
    steps.push_back([](platform::ModalRun &run) {
        auto &d = dynamic_cast<ListDefnDlg &>(run.window());
        d.BoxRadio.setValue(true);
        d.Text1Edit.setText(QStringLiteral("First"));
        run.press(QStringLiteral("OKBtn"));
    });
    m_form->edit().tags().DoTagsCmd(QStringLiteral("LIST %L[list properties]"));
    EXPECT_EQ(titles, QStringList{"List Item Definition"});
    EXPECT_EQ(body.text(), "Items: %L[Box//Black//First//Black//0//0////Black//0//0////Black//0//0//0//0//0//White]");
    // The confirmed settings become the new default, without the item's text: the third field is
    // First in the tag and empty here.
    EXPECT_EQ(m_form->edit().fDefaultListItemProperties,
              "Box//Black////Black//0//0////Black//0//0////Black//0//0//0//0//0//White");
}

// "Edit" on an empty name opens the default parameter file; the name stays after Cancel.
TEST_F(FormDefaults, EditOnAnEmptyNameUsesTheDefaultFileAndKeepsItAfterCancel)
{
    doc().fParameterFile.clear();
    doc().fModified = false;
    steps.push_back([](platform::ModalRun &run) {
        defaults(run).ParameterFileEdit.setText(QString());
        // The editor opens inside this press and steps[1] cancels it, so the next line reads the
        // field after the editor has closed.
        run.press(QStringLiteral("EditParameterBtn"));
        EXPECT_EQ(defaults(run).ParameterFileEdit.text(), "Veltorine.prm");
        run.press(QStringLiteral("CancelBtn"));
    });
    steps.push_back([](platform::ModalRun &run) { run.press(QStringLiteral("CancelBtn")); });
    m_form->defaultsHost().DoDefaults();
    EXPECT_EQ(titles, (QStringList{"Defaults", "Parameter File: " + ViewConst::UserPath(ViewConst::GetApplicationPath() +
                                                                                          "Veltorine.prm")}));
    EXPECT_EQ(doc().fParameterFile, "Veltorine.prm");
    EXPECT_FALSE(doc().fModified);
}

// A name with a path is refused with the editor's message; nothing is read or written.
TEST_F(FormDefaults, EditOnANameWithAPathIsRefused)
{
    QString message;
    steps.push_back([](platform::ModalRun &run) {
        defaults(run).ParameterFileEdit.setText(QStringLiteral("Sub:Values.prm"));
        run.press(QStringLiteral("EditParameterBtn"));
        run.press(QStringLiteral("CancelBtn"));
    });
    steps.push_back([&message](platform::ModalRun &run) {
        message = run.text();
        run.press(QStringLiteral("OK"));
    });
    m_form->defaultsHost().DoDefaults();
    // The two titles are the Defaults window and the message box; an editor window would have
    // added a third.
    ASSERT_EQ(titles.size(), 2);
    EXPECT_TRUE(message.contains(QStringLiteral("must be named without a path"))) << message.toStdString();
    EXPECT_FALSE(QFile::exists(posix(QStringLiteral("Sub/Values.prm"))));
}

// "Macintosh Font" opens the font dialog at once; a font that is not installed comes back
// unchanged after OK without a pick, and Cancel on the Defaults window keeps it.
TEST_F(FormDefaults, MacintoshFontActsAtOnceAndOutlivesCancel)
{
    doc().fMacintoshFont = QStringLiteral("Nowhere Sans");
    doc().fMacintoshSize = 12;
    doc().fModified = false;
    steps.push_back([](platform::ModalRun &run) {
        run.press(QStringLiteral("FontBtn"));
        run.press(QStringLiteral("CancelBtn"));
    });
    steps.push_back([](platform::ModalRun &run) { run.press(QStringLiteral("OKBtn")); });
    m_form->defaultsHost().DoDefaults();
    EXPECT_EQ(titles, (QStringList{"Defaults", "Fonts"}));
    EXPECT_EQ(doc().fMacintoshFont, "Nowhere Sans");
    EXPECT_EQ(doc().fMacintoshSize, 12);
    EXPECT_FALSE(doc().fModified);
}

TEST_F(FormDefaults, HideIndexPanelHidesAndShowsTheIndexButton)
{
    for (const bool hide : {true, false}) {
        // Without this the second pass would start at index 1, past its single step, and its
        // Defaults window would be cancelled instead of confirmed.
        titles.clear();
        steps = {[hide](platform::ModalRun &run) {
            defaults(run).HideIndexCheckBox.setValue(hide);
            run.press(QStringLiteral("OKBtn"));
        }};
        m_form->defaultsHost().DoDefaults();
        EXPECT_EQ(m_form->IndexBtn.isVisible(), !hide);
    }
}

// Read-only turned on: the document is written with the flag and the other changes, and
// the Edit page button goes.
TEST_F(FormDefaults, ReadOnlyTurnedOnWritesTheDocumentWithEveryChange)
{
    // Reads the file into a new document on each call, so the checks see what is on disk and not
    // what the window holds in memory.
    const auto stored = [this] {
        EchoDocumentHost host;
        auto d = std::make_unique<HelpDocument>();
        d->fHelpFileName = pathText(QStringLiteral("Veltorine.vtrn"));
        d->InitHelpFile(host);
        d->ReadHelpFile(host);
        EXPECT_FALSE(d->readFailed());
        return d;
    };
    // Both values must differ beforehand, or the checks after the call could pass with nothing
    // written.
    ASSERT_FALSE(stored()->fReadOnly);
    ASSERT_NE(stored()->fWindowWidth, 1234);
    steps.push_back([](platform::ModalRun &run) {
        defaults(run).ReadonlyCheckBox.setValue(true);
        defaults(run).WidthEdit.setText(QStringLiteral("1234"));
        run.press(QStringLiteral("OKBtn"));
    });
    m_form->defaultsHost().DoDefaults();
    EXPECT_FALSE(m_form->EditBtn.isVisible());
    const std::unique_ptr<HelpDocument> back = stored();
    EXPECT_TRUE(back->fReadOnly) << "the flag reached the file";
    EXPECT_EQ(back->fWindowWidth, 1234) << "the width reached the file";
    EXPECT_EQ(back->fTopicTitle[1], "Intro");
}

} // namespace
