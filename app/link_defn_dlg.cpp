/*
 * Runs a modal form whose pop-up lists topic titles, taken either from the open document or from
 * another help file. Clicks reach the methods through handlers bound in CreateControls, and the
 * order buttons and the external box ignore them while m_presetting is set. m_externalPath
 * remembers which source the list came from, so that NaturalOrder can refill it, whereas
 * AlphabeticalOrder only rearranges the rows already there. The topic order is written to the
 * document as soon as it is clicked; the other choices stay in the controls.
 */
#include "app/link_defn_dlg.h"

#include "app/external_topic_choice.h"
#include "app/external_topic_titles.h"
#include "document/help_document.h"
#include "foundation/list_sorting.h"
#include "foundation/path_helpers.h"
#include "platform/text_compare.h"
#include "platform/yield.h"

namespace {

// T occurs only in the result type and cannot be deduced, so each call has to name its control
// class.
template <class T>
T &linkDialogControl(platform::Window &w, const char *name, int left, int top, int width, int height)
{
    return w.add<T>(QString::fromLatin1(name), left, top, width, height);
}

// The group is passed by reference and must already exist: members are initialised in the order
// the header declares them, so GroupBox1 and GroupBox2 have to stay declared ahead of their radio
// buttons.
platform::RadioButton &linkDialogRadio(platform::Window &w, const char *name, const platform::GroupBox &group,
                                       int left, int top, int width)
{
    return w.add<platform::RadioButton>(QString::fromLatin1(name), left, top, width, 20, &group);
}

} // namespace

// Controls are made in their tab order; each group box before the buttons drawn over it.
LinkDefnDlg::LinkDefnDlg(HelpDocument &doc)
    : platform::Window(Frame::MovableModal, QStringLiteral("Link Definition"), 441, 257),
      OKBtn(linkDialogControl<platform::PushButton>(*this, "OKBtn", 352, 221, 69, 20)),
      CancelBtn(linkDialogControl<platform::PushButton>(*this, "CancelBtn", 271, 221, 69, 20)),
      StaticText1(linkDialogControl<platform::StaticText>(*this, "StaticText1", 20, 14, 117, 20)),
      StaticText2(linkDialogControl<platform::StaticText>(*this, "StaticText2", 20, 38, 112, 20)),
      MatchingWordEdit(linkDialogControl<platform::EditField>(*this, "MatchingWordEdit", 139, 13, 282, 21)),
      TopicTitlePopup(linkDialogControl<platform::PopupMenu>(*this, "TopicTitlePopup", 139, 38, 282, 20)),
      GroupBox1(linkDialogControl<platform::GroupBox>(*this, "GroupBox1", 139, 70, 136, 77)),
      LocalBtn(linkDialogRadio(*this, "LocalBtn", GroupBox1, 150, 95, 109)),
      GlobalBtn(linkDialogRadio(*this, "GlobalBtn", GroupBox1, 150, 118, 80)),
      GroupBox2(linkDialogControl<platform::GroupBox>(*this, "GroupBox2", 285, 70, 136, 77)),
      NaturalBtn(linkDialogRadio(*this, "NaturalBtn", GroupBox2, 296, 95, 109)),
      AlphabeticalBtn(linkDialogRadio(*this, "AlphabeticalBtn", GroupBox2, 296, 118, 109)),
      ExternalCheckBox(linkDialogControl<platform::CheckBox>(*this, "ExternalCheckBox", 20, 155, 176, 20)),
      ExternalFileEdit(linkDialogControl<platform::EditField>(*this, "ExternalFileEdit", 20, 187, 401, 22)),
      m_doc(doc)
{
    CreateControls();
}

void LinkDefnDlg::CreateControls()
{
    OKBtn.setCaption(QStringLiteral("OK"));
    OKBtn.setDefault(true);
    CancelBtn.setCaption(QStringLiteral("Cancel"));
    CancelBtn.setCancel(true);
    StaticText1.setText(QStringLiteral("Matching Words:"));
    StaticText2.setText(QStringLiteral("Topic Title:"));
    GroupBox1.setCaption(QStringLiteral("Link Scope"));
    LocalBtn.setCaption(QStringLiteral("Local"));
    GlobalBtn.setCaption(QStringLiteral("Global"));
    GroupBox2.setCaption(QStringLiteral("Topic Order"));
    NaturalBtn.setCaption(QStringLiteral("Natural"));
    AlphabeticalBtn.setCaption(QStringLiteral("Alphabetical"));
    ExternalCheckBox.setCaption(QStringLiteral("External Help File"));
    // The first states are the dialog's own, not a choice of the author's: set before the
    // handlers are bound.
    GlobalBtn.setValue(true);
    NaturalBtn.setValue(true);

    // LocalBtn and GlobalBtn get no handler because the scope changes nothing else in the dialog.
    // The handlers capture this, so they are valid only as long as the dialog is.
    OKBtn.onAction = [this] { OKBtn_Action(); };
    CancelBtn.onAction = [this] { CancelBtn_Action(); };
    NaturalBtn.onAction = [this] { NaturalBtn_Action(); };
    AlphabeticalBtn.onAction = [this] { AlphabeticalBtn_Action(); };
    ExternalCheckBox.onAction = [this] { ExternalCheckBox_Action(); };
}

void LinkDefnDlg::OKBtn_Action()
{
    fBtnName = QStringLiteral("OKBtn");
    hide();
}

void LinkDefnDlg::CancelBtn_Action()
{
    fBtnName = QStringLiteral("CancelBtn");
    hide();
}

// Without the test, an opener setting the button to match the document would trigger a write to
// the document and a refill of the list.
void LinkDefnDlg::NaturalBtn_Action()
{
    if (!m_presetting)
        ChangeTopicOrder();
}

void LinkDefnDlg::AlphabeticalBtn_Action()
{
    if (!m_presetting)
        ChangeTopicOrder();
}

void LinkDefnDlg::ExternalCheckBox_Action()
{
    // A disabled box is being set by code, as presetting does.
    if (!m_presetting && ExternalCheckBox.isEnabled())
        ExternalBtnClick();
}

void LinkDefnDlg::ChangeTopicOrder()
{
    // Only NaturalBtn is read: if it is off, the order counts as alphabetical, whatever
    // AlphabeticalBtn says.
    m_doc.fNaturalTopicOrder = NaturalBtn.value();
    if (m_doc.fNaturalTopicOrder)
        NaturalOrder();
    else
        AlphabeticalOrder();
}

void LinkDefnDlg::NaturalOrder()
{
    // Read before the rows go, because the selection is found again by its text; the old row
    // number may mean another title after the refill.
    const QString selected = TopicTitlePopup.text();
    TopicTitlePopup.deleteAllRows();
    // A target in another document is one of its titles: the list stays that document's.
    if (ExternalCheckBox.value() && !m_externalPath.isEmpty()) {
        // The titles are fetched again from the path, since a sorted pop-up no longer holds their
        // file order.
        for (const QString &title : ExternalTopicTitles(m_externalPath)) {
            TopicTitlePopup.addRow(title);
            platform::yield();
        }
    } else {
        // Topic slots start at 1. The smaller of the two limits keeps the loop inside the title
        // array, and a count of 0 leaves the pop-up empty.
        for (std::int32_t i = 1; i <= std::min(m_doc.fTopicCount, HelpDocument::MaxTopics); ++i) {
            TopicTitlePopup.addRow(m_doc.fTopicTitle[i]);
            platform::yield();
        }
    }
    TopicTitlePopup.setListIndex(ViewConst::IndexOfPopup(TopicTitlePopup, selected));
}

// Sorts whatever rows are present, so it serves either source without knowing which. With rows
// "beta", "Alpha" and "beta" selected, the rows become "Alpha", "beta" and the selection moves
// from the first row to the second.
void LinkDefnDlg::AlphabeticalOrder()
{
    const QString selected = TopicTitlePopup.text();
    GeneralLib::AlphabetizePopupList(TopicTitlePopup, false);
    TopicTitlePopup.setListIndex(ViewConst::IndexOfPopup(TopicTitlePopup, selected));
}

// Used when the source of the titles changes: the old selection may not exist in the new list, so
// it is dropped, unlike in the two order methods. Rows keep the order of titles.
void LinkDefnDlg::fillTopicList(const QStringList &titles)
{
    TopicTitlePopup.deleteAllRows();
    for (const QString &title : titles) {
        TopicTitlePopup.addRow(title);
        platform::yield();
    }
    // An empty list has no first row to select.
    if (TopicTitlePopup.listCount() > 0)
        TopicTitlePopup.setListIndex(0);
}

// Document order whatever the order buttons say.
void LinkDefnDlg::LocalTopicList()
{
    // Clearing the path makes a later NaturalOrder read the open document again, even if the
    // external box is still on.
    m_externalPath.clear();
    QStringList titles;
    for (std::int32_t i = 1; i <= std::min(m_doc.fTopicCount, HelpDocument::MaxTopics); ++i)
        titles << m_doc.fTopicTitle[i];
    fillTopicList(titles);
}

void LinkDefnDlg::ExternalTopicList(const QString &path)
{
    // Kept so that a later change of order can fetch the same titles again.
    m_externalPath = path;
    fillTopicList(ExternalTopicTitles(path));
}

void LinkDefnDlg::ExternalBtnClick()
{
    const QString chosen = ExternalTopicChoice::BoxClicked(ExternalCheckBox, ExternalFileEdit, m_doc.fHelpFileName);
    // An empty result means there is no other document to list, so the pop-up goes back to the
    // open one's titles.
    if (chosen.isEmpty()) {
        LocalTopicList();
        return;
    }
    // The field gets the reference form of the path, while the list is read from the path as
    // chosen; the field's text is not used to find the file.
    ExternalFileEdit.setText(ExternalTopicChoice::Reference(chosen, m_doc.fHelpFileName));
    ExternalTopicList(chosen);
}
