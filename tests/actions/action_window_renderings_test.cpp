/*
 * Brings up the authoring windows with sample data and saves a PNG of each state. Modal windows
 * are rendered from queued steps, because they can be reached only while the call that opened them
 * is running; the topic picker is built and rendered directly. The drawing is not compared with a
 * reference picture, so the checks cover only layout and picture size.
 */
#include "action_authoring_fixture.h"

#include "actions/action_defn_dlg.h"
#include "actions/action_dlg.h"
#include "actions/action_list_dlg.h"
#include "actions/action_topic_dlg.h"
#include "actions/parameter_file_dlg.h"
#include "platform/window_grab.h"
#include "tests/doubles/recording_action_list_opener.h"

#include <QDir>
#include <QImage>

namespace {

// Each authoring window as it shows, kept in the build folder to be looked at; every control
// lies inside the window.
class ActionWindowRenderings : public ActionAuthoring
{
protected:
    void render(platform::Window &window, const QString &name)
    {
        for (const auto &control : window.controls()) {
            if (control->width() == 0)
                continue; // a group key that draws nothing
            EXPECT_LE(control->left() + control->width(), window.width()) << control->name().toStdString();
            EXPECT_LE(control->top() + control->height(), window.height()) << control->name().toStdString();
        }
        const QImage picture = platform::grabWindow(window);
        // Expects one pixel for each unit of window size; a picture scaled for a dense screen
        // would fail here.
        EXPECT_EQ(picture.size(), QSize(window.width(), window.height())) << name.toStdString();
        // QImage::save does not create folders, so without this call nothing would be written on a
        // first run. An existing folder is no error.
        QDir().mkpath(QStringLiteral(VELTORINE_RENDER_FOLDER));
        picture.save(QStringLiteral(VELTORINE_RENDER_FOLDER "/") + name + QStringLiteral(".png"));
    }
};

TEST_F(ActionWindowRenderings, EveryWindow)
{
    setTitles({"Open the manual", "Show the welcome note", "", "Copy the licence key"});
    // Only slot 2 gets settings, since it is the one the editor opens on below.
    doc->fActionMacOSXAction[2] = ActionKind::Message;
    doc->fActionMacOSXEdit1[2] = QString::fromUtf8("Welcome!|Gr\u00fc\u00dfe aus K\u00f6ln");
    doc->fActionWindowsAction[2] = ActionKind::ComMethod;
    doc->fActionWindowsEdit1[2] = "C:\\Tools\\help.dll";
    queue({[this](platform::ModalRun &run) {
               auto &list = windowOf<ActionListDlg>(run);
               list.List.setSelected(1, true);
               list.List.setSelected(2, true);
               render(list, "action_list");
               // Row 1, counted from 0, is the second action. Both selected rows are already in
               // the picture by now.
               list.List.setListIndex(1);
               // The editor's step below runs to its end inside this press, before DoneBtn closes
               // the list.
               run.press(QStringLiteral("EditBtn"));
               run.press(QStringLiteral("DoneBtn"));
           },
           [this](platform::ModalRun &run) {
               auto &editor = windowOf<ActionDlg>(run);
               const char *names[] = {"action_editor_general", "action_editor_macosx", "action_editor_windows"};
               for (int page = 0; page < 3; ++page) {
                   editor.TabPanel1.setValue(page);
                   render(editor, QString::fromLatin1(names[page]));
               }
               // The loop ended on the Windows page, so the Mac OS X page has to be brought back
               // before its two other kinds are rendered. The step leaves through CancelBtn, as
               // the kinds were switched only for the pictures.
               editor.MacOSXExecutableRadio.setValue(true);
               editor.TabPanel1.setValue(1);
               render(editor, "action_editor_macosx_executable");
               editor.MacOSXAppleEventRadio.setValue(true);
               render(editor, "action_editor_macosx_apple_event");
               run.press(QStringLiteral("CancelBtn"));
           }});
    QString title;
    std::int32_t slot = 0;
    RunActionList(*doc, title, slot);

    RecordingActionListOpener opener(*doc);
    queue({[this](platform::ModalRun &run) {
        render(run.window(), "action_definition");
        run.press(QStringLiteral("CancelBtn"));
    }});
    // The number 1 refers to a slot with a title, so the picture shows the dialog with an action
    // selected.
    QString tag = QStringLiteral("the manual//1");
    RunActionReference(*doc, opener, tag);

    TActionTopicDlg picker(*doc);
    picker.Init("Beta");
    render(picker, "action_topic_picker");

    // The empty name passed below stands for the document's own parameter file, so that file is
    // given some lines to show.
    m_volume.put("Disk/App/Veltorine.prm", "$$Manual$$ = Disk:Docs:Manual.pdf\n$$Beta$$ = true\n");
    queue({[this](platform::ModalRun &run) {
        render(run.window(), "parameter_file_editor");
        run.press(QStringLiteral("CancelBtn"));
    }});
    QString name;
    EditParameterFile(*doc, name);
}

} // namespace
