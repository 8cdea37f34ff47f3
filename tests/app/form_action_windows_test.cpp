#include "body_marks.h"
#include "form_fixture.h"
#include "tests/app/form_control.h"
#include "topic_documents.h"

#include "actions/action_defn_dlg.h"
#include "actions/action_dlg.h"
#include "actions/action_list_dlg.h"
#include "actions/parameter_file_dlg.h"
#include "app/edit_page.h"
#include "app/tag_insertion.h"
#include "view/tree_view.h"

#include <QFile>

namespace {

// The main window on a document with the actions "Open" (slot 1) and "Next" (slot 2), on
// the Edit page with its first topic loaded; each modal run is answered by the step given.
class FormActionWindows : public FormFixture
{
protected:
    void SetUp() override
    {
        FormFixture::SetUp();
        ASSERT_TRUE(writeDocument(pathText(QStringLiteral("Veltorine.vtrn")),
                                  {{QStringLiteral("Intro"), {}, {}, QStringLiteral("Contents")}}, [](HelpDocument &d) {
                                      d.fActionCount = 2;
                                      d.fActionTitle[1] = QStringLiteral("Open");
                                      d.fActionTitle[2] = QStringLiteral("Next");
                                  }));
        open();
        m_form->SetPageControl(2);
        m_form->edit().fTopicTreeView->SelectByTitle(QStringLiteral("Intro"));
    }

    std::function<void(platform::ModalRun &)> step;
    platform::ResponderScope m_steps{[this](platform::ModalRun &run) {
        titles << run.title();
        if (step)
            step(run);
        else
            run.cancel();
    }};
};

// The tag popup's ACTION item makes the tag the dialog confirms.
TEST_F(FormActionWindows, TheActionItemInsertsTheConfirmedTag)
{
    platform::EditField &body = formControl<platform::EditField>(*m_form, "BodyMemo");
    setMarked(body, QStringLiteral("Press {here} to go on"));
    step = [](platform::ModalRun &run) {
        auto &dialog = dynamic_cast<ActionDefnDlg &>(run.window());
        EXPECT_EQ(dialog.TextEdit.text(), "here");
        dialog.selectSlot(2);
        run.press(QStringLiteral("OKBtn"));
    };
    m_form->edit().tags().DoTagsCmd(QStringLiteral("ACTION %A[action text]"));
    EXPECT_EQ(titles, QStringList{"Action Definition"});
    EXPECT_EQ(marked(body), "Press %A[here//^2] to go on"); // the caret before the number, as the tag command places it
}

// The General page's Actions button, through the main window's entry point.
TEST_F(FormActionWindows, TheActionListWorksOnTheOpenDocument)
{
    int run = 0;
    step = [&run](platform::ModalRun &r) {
        if (run++ == 0) {
            r.press(QStringLiteral("AddBtn"));
            r.press(QStringLiteral("DoneBtn"));
        } else {
            r.press(QStringLiteral("OKBtn"));
        }
    };
    QString title;
    m_form->actionHost().DoActionListDlg(title);
    EXPECT_EQ(title, "Untitled-3");
    EXPECT_EQ(doc().fActionCount, 3);
}

TEST_F(FormActionWindows, TheParameterFileEditorWritesBesideTheProgram)
{
    step = [](platform::ModalRun &r) {
        dynamic_cast<ParameterFileDlg &>(r.window()).Memo.setText(QStringLiteral("$$A$$ = 1"));
        r.press(QStringLiteral("OKBtn"));
    };
    QString name;
    m_form->defaultsHost().editParameterFile(name);
    QFile file(posix(QStringLiteral("Veltorine.prm")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("$$A$$ = 1"));
}

} // namespace
