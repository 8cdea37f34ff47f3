// An image tag made by the author from start to end: the tag popup's image item, a picture
// picked in the library from the image dialog's preview, hot spots typed in the hot-spot
// editor, the document saved and read back.
#include "body_marks.h"
#include "form_fixture.h"
#include "picture_documents.h"
#include "tests/app/form_control.h"
#include "topic_documents.h"

#include "app/edit_page.h"
#include "app/tag_insertion.h"
#include "document/echo_document_host.h"
#include "foundation/attribute_string.h"
#include "foundation/line_break.h"
#include "foundation/list_sorting.h"
#include "images/hotspot_dlg.h"
#include "images/image_defn_dlg.h"
#include "images/image_library_dlg.h"
#include "platform/background_task.h"
#include "platform/bevel_button.h"
#include "platform/push_button.h"
#include "view/tree_view.h"

#include <QTimer>
#include <memory>

namespace {

// Fixture whose modal runs are answered by m_steps, so one push of the tag button walks through a
// menu and three dialogs. seen records their titles in order; the step methods fill in each dialog
// and check its state.
class PictureTagEndToEnd : public FormFixture
{
protected:
    void SetUp() override
    {
        FormFixture::SetUp();
        ViewConst::gCR = QStringLiteral("\r");
        ASSERT_TRUE(writeDocument(pathText(QStringLiteral("Veltorine.vtrn")),
                                  {{QStringLiteral("Intro"), {}, {}, QStringLiteral("Contents")}}, [](HelpDocument &d) {
                                      // Actions are known by number in the finished tag: Open is 1
                                      // and Next is 2, which is why Next chosen in the editor ends
                                      // up as a 2.
                                      d.fActionCount = 2;
                                      d.fActionTitle[1] = QStringLiteral("Open");
                                      d.fActionTitle[2] = QStringLiteral("Next");
                                      putPictures(d, 3, QSize(300, 120));
                                  }));
        open();
        platform::runBackgroundTasksToCompletion();
        m_form->SetPageControl(2);
        m_form->edit().fTopicTreeView->SelectByTitle(QStringLiteral("Intro"));
    }

    // The document as the file on disk holds it now.
    std::unique_ptr<HelpDocument> reread()
    {
        // A second HelpDocument reads the file, so nothing can come from the one open in the form.
        // The caller checks readFailed before using it.
        EchoDocumentHost host;
        auto d = std::make_unique<HelpDocument>();
        d->fHelpFileName = pathText(QStringLiteral("Veltorine.vtrn"));
        d->InitHelpFile(host);
        d->ReadHelpFile(host, HelpDocument::FileForm::Tool);
        return d;
    }

    // Declared before m_steps, whose lambda appends to it, so it is constructed first and
    // destroyed later.
    QStringList seen;
    // In place from the fixture's construction on, so it also answers anything SetUp brings up. A
    // window it does not know is cancelled, but its title stays in seen and breaks the comparison
    // there.
    platform::ResponderScope m_steps{[this](platform::ModalRun &run) {
        seen << run.title();
        if (run.kind() == platform::ModalRun::Kind::Menu) {
            EXPECT_TRUE(run.choose(QStringLiteral("IMAGE %$[image properties]")));
            return;
        }
        if (auto *dialog = dynamic_cast<ImageDefnDlg *>(&run.window())) {
            // The author works in the dialog's own modal run, one event at a time, as he
            // would: its stepping aside for the picker must not end that run.
            QTimer::singleShot(0, dialog->contentWidget(), [this, dialog] {
                // The finishing step is queued only after the pick returns, which gives the event
                // loop a turn in between. With contentWidget as context, Qt drops a queued call if
                // that widget is destroyed first.
                pickInDialog(*dialog);
                QTimer::singleShot(0, dialog->contentWidget(), [this, dialog] { finishDialog(*dialog); });
            });
        }
        else if (auto *library = dynamic_cast<ImageLibraryDlg *>(&run.window()))
            pickPicture(*library, run);
        else if (auto *editor = dynamic_cast<THotspotDlg *>(&run.window()))
            typeHotspots(*editor, run);
        else
            run.cancel();
    }};

    void pickInDialog(ImageDefnDlg &dialog)
    {
        EXPECT_EQ(dialog.fImageID, 0);
        EXPECT_FALSE(dialog.HotspotBtn.isVisible()) << "no hot spots without a picture";
        typeInto(dialog.CaptionEdit, QStringLiteral("Harbour"));
        typeInto(dialog.TopMarginEdit, QStringLiteral("7"));
        dialog.ToggleStyleBtn(3);
        // The click opens the library in a run of its own, answered by pickPicture through
        // m_steps, and returns once that run is over, so the checks below already see picture 2.
        clickCanvas(dialog.ImageCanvas, 50, 50);
        EXPECT_TRUE(dialog.isVisible()) << "the dialog comes back after the pick";
        EXPECT_EQ(dialog.fImageID, 2);
        EXPECT_EQ(dialog.IDLabel.text(), "Picture ID = 2");
        // Each picture is one plain colour, so the middle pixel identifies it whatever the
        // preview's scale; picture 2 has hue 2 * 37 = 74.
        EXPECT_EQ(dialog.preview().pixel(dialog.preview().width() / 2, dialog.preview().height() / 2), pictureColor(2));
    }

    void finishDialog(ImageDefnDlg &dialog)
    {
        ASSERT_TRUE(dialog.HotspotBtn.isVisible());
        // Again a nested run: typeHotspots does its work before push returns.
        dialog.HotspotBtn.push();
        EXPECT_TRUE(dialog.isVisible()) << "the editor's OK does not end the dialog's run";
        dialog.OKBtn.push();
    }

    void pickPicture(ImageLibraryDlg &library, platform::ModalRun &run)
    {
        EXPECT_EQ(library.selection(), 0);
        clickCanvas(library.ImageCanvas, 182, 66); // the second cell
        EXPECT_EQ(library.selection(), 2);
        EXPECT_TRUE(run.press(QStringLiteral("Done")));
    }

    void typeHotspots(THotspotDlg &editor, platform::ModalRun &run)
    {
        // The editor works in the picture's own 300 by 120 pixels, not in the size of the preview.
        EXPECT_EQ(editor.fWidth, 300);
        EXPECT_EQ(editor.fHeight, 120);
        // AddBtn comes first, since the fields and the popup then edit the row it added. A null
        // action leaves the popup alone.
        const auto typeRow = [&editor](const char *top, const char *left, const char *bottom, const char *right,
                                       const char *action) {
            editor.AddBtn.push();
            typeInto(editor.TopEdit, QString::fromLatin1(top));
            typeInto(editor.LeftEdit, QString::fromLatin1(left));
            typeInto(editor.BottomEdit, QString::fromLatin1(bottom));
            typeInto(editor.RightEdit, QString::fromLatin1(right));
            if (action)
                editor.ActionPopup.setListIndex(ViewConst::IndexOfPopup(editor.ActionPopup, QString::fromLatin1(action)));
        };
        typeRow("10", "20", "60", "150", "Next");
        EXPECT_TRUE(editor.fOutlined);
        typeRow("0", "5", "500", "300", "Open"); // a bottom beyond the picture is its height
        typeRow("1", "1", "2", "2", nullptr);    // left without an action: dropped on OK
        EXPECT_EQ(editor.HotspotList.list(0), "10,20,60,150,Next");
        EXPECT_EQ(editor.HotspotList.list(1), "0,5,120,300,Open");
        EXPECT_TRUE(run.press(QStringLiteral("OKBtn")));
    }
};

TEST_F(PictureTagEndToEnd, TheTagKeepsItsPictureAndHotSpotsThroughSaveAndRead)
{
    platform::EditField &body = formControl<platform::EditField>(*m_form, "BodyMemo");
    setMarked(body, QStringLiteral("See ^ here"));
    auto &tags = formControl<platform::BevelButton>(*m_form, "TagsBtn");
    tags.setVisible(true);
    // push returns only when the menu and all three dialogs are done, so the body can be read
    // straight after.
    tags.push();
    EXPECT_EQ(seen, (QStringList{"TagPopup", "Image Definition", "Image Library", "Hotspot"}));

    const QString text = body.text();
    const qsizetype from = text.indexOf(QStringLiteral("%$["));
    ASSERT_GE(from, 0) << text.toStdString();
    const qsizetype to = text.indexOf(u']', from);
    ASSERT_GT(to, from);
    // The opening %$[ is three characters long. With it at 4 and the closing bracket at 50, the
    // attributes start at 7 and run for 43 characters, stopping just before the bracket.
    const QString attributes = text.mid(from + 3, to - from - 3);
    AttributeCollection made;
    AppConst::ImageCaptionParse(attributes, made);
    EXPECT_EQ(made.text("Caption"), "Harbour");
    EXPECT_EQ(made.number("ImageID"), 2);
    EXPECT_EQ(made.number("ImageStyle"), 3);
    EXPECT_EQ(made.number("TopMargin"), 7);
    EXPECT_EQ(made.text("Hotspots"), "10,20,60,150,2|0,5,120,300,1");

    // Emptied so that the check after the push shows that saving asks nothing.
    seen.clear();
    formControl<platform::PushButton>(*m_form, "SaveFileBtn").push();
    EXPECT_EQ(seen, QStringList{});
    const std::unique_ptr<HelpDocument> back = reread();
    ASSERT_FALSE(back->readFailed());
    ASSERT_EQ(back->fTopicCount, 1);
    EXPECT_EQ(back->fTopicBody[1].text(), text) << "the tag's attributes, hot spots included, come back as written";
    EXPECT_EQ(back->fImagePixelString[2], doc().fImagePixelString[2]);
}

} // namespace
