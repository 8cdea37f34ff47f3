/*
 * Lets the user pick a topic from a popup and turns the choice into a target string. Init replaces
 * the parameters of an existing target and, by the presence of "]", fills the popup from the open
 * document or from another one. A click on the box refills it the same way, trying to keep the
 * title. The buttons record the outcome in fBtnName and fPath and hide the window, so the caller
 * reads both afterwards.
 */
#include "actions/action_topic_dlg.h"

#include "actions/parameters.h"
#include "app/external_topic_choice.h"
#include "app/external_topic_titles.h"
#include "document/help_document.h"
#include "foundation/list_sorting.h"
#include "foundation/path_helpers.h"
#include "platform/text_compare.h"
#include "platform/yield.h"

#include <algorithm>

namespace {

template <class T>
T &pickerControl(platform::Window &w, const char *name, int left, int top, int width, int height)
{
    return w.add<T>(QString::fromLatin1(name), left, top, width, height);
}

} // namespace

TActionTopicDlg::TActionTopicDlg(HelpDocument &doc)
    : platform::Window(Frame::MovableModal, QStringLiteral("Action Reference"), 442, 149),
      StaticText2(pickerControl<platform::StaticText>(*this, "StaticText2", 20, 16, 80, 20)),
      TopicTitlePopup(pickerControl<platform::PopupMenu>(*this, "TopicTitlePopup", 104, 15, 318, 20)),
      ExternalCheckBox(pickerControl<platform::CheckBox>(*this, "ExternalCheckBox", 20, 50, 176, 20)),
      ExternalFileEdit(pickerControl<platform::EditField>(*this, "ExternalFileEdit", 20, 78, 402, 22)),
      CancelBtn(pickerControl<platform::PushButton>(*this, "CancelBtn", 272, 115, 69, 20)),
      OKBtn(pickerControl<platform::PushButton>(*this, "OKBtn", 353, 115, 69, 20)),
      m_doc(doc)
{
    // The control references are already bound by the initialiser list; this call only sets
    // captions, button roles and handlers.
    CreateControls();
}

void TActionTopicDlg::CreateControls()
{
    StaticText2.setText(QStringLiteral("Topic Title:"));
    ExternalCheckBox.setCaption(QStringLiteral("External Help File"));
    CancelBtn.setCaption(QStringLiteral("Cancel"));
    CancelBtn.setCancel(true);
    OKBtn.setCaption(QStringLiteral("OK"));
    OKBtn.setDefault(true);
    ExternalCheckBox.onAction = [this] { ExternalCheckBox_Action(); };
    CancelBtn.onAction = [this] { CancelBtn_Action(); };
    OKBtn.onAction = [this] { OKBtn_Action(); };
}

void TActionTopicDlg::Init(const QString &target)
{
    QString text = target;
    ParameterReplacement(m_doc, text);
    const qsizetype close = text.indexOf(QLatin1Char(']'));
    if (close < 0) {
        BuildLocalTopics(text);
        return;
    }
    // For "[Guide]Intro", close is 6: the five characters from index 1 give "Guide", and the text
    // from index 7 gives "Intro".
    QString reference = text.mid(1, close - 1);
    // A reference without a path separator is a bare file name and is looked for in the folder of
    // the open document.
    if (!reference.contains(ViewConst::GetPathSeparator()))
        reference = ViewConst::ExtractFilePath(m_doc.fHelpFileName) + reference;
    BuildExternalTopics(reference, text.mid(close + 1));
}

void TActionTopicDlg::preselect(const QString &title)
{
    std::int32_t row = ViewConst::IndexOfPopup(TopicTitlePopup, title);
    // A title that is not found falls back to the first row; with an empty popup the negative row
    // is passed on, as there is nothing to select.
    if (row < 0 && TopicTitlePopup.listCount() > 0)
        row = 0;
    TopicTitlePopup.setListIndex(row);
}

void TActionTopicDlg::BuildLocalTopics(const QString &title)
{
    TopicTitlePopup.deleteAllRows();
    // The count is bounded before it indexes the titles, which start at 1.
    const std::int32_t count = std::clamp(m_doc.fTopicCount, 0, HelpDocument::MaxTopics);
    for (std::int32_t i = 1; i <= count; ++i) {
        TopicTitlePopup.addRow(m_doc.fTopicTitle[i]);
        platform::yield();
    }
    preselect(title);
}

void TActionTopicDlg::BuildExternalTopics(const QString &path, const QString &title)
{
    // OKBtn_Action builds its result from these two controls, so they are set together with the
    // list they belong to.
    ExternalTopicChoice::SetQuietly(ExternalCheckBox, ExternalFileEdit, true, path);
    TopicTitlePopup.deleteAllRows();
    for (const QString &row : ExternalTopicTitles(path)) {
        TopicTitlePopup.addRow(row);
        platform::yield();
    }
    preselect(title);
}

void TActionTopicDlg::ExternalCheckBox_Action()
{
    if (ExternalCheckBox.isEnabled())
        ExternalBtnClick();
}

void TActionTopicDlg::ExternalBtnClick()
{
    // The title is read first because both builders empty the popup; a topic of the same title in
    // the new list is then selected again.
    const QString title = TopicTitlePopup.text();
    const QString chosen = ExternalTopicChoice::BoxClicked(ExternalCheckBox, ExternalFileEdit, m_doc.fHelpFileName);
    // An empty path means no other document is in use, so the list goes back to the open
    // document's topics.
    if (chosen.isEmpty())
        BuildLocalTopics(title);
    else
        BuildExternalTopics(chosen, title);
}

void TActionTopicDlg::OKBtn_Action()
{
    fPath = TopicTitlePopup.text();
    // The checked box adds the bracketed reference in the form Init takes apart: reference "Guide"
    // and title "Intro" give "[Guide]Intro".
    if (ExternalCheckBox.value())
        fPath = QLatin1Char('[') + ExternalTopicChoice::Reference(ExternalFileEdit.text(), m_doc.fHelpFileName) +
                QLatin1Char(']') + fPath;
    fBtnName = QStringLiteral("OKBtn");
    hide();
}

void TActionTopicDlg::CancelBtn_Action()
{
    // fPath is left as it was, so the caller has to look at fBtnName to tell a cancelled pick from
    // an empty one.
    fBtnName = QStringLiteral("CancelBtn");
    hide();
}
