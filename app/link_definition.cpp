#include "app/veltorine_form.h"

#include "app/link_defn_dlg.h"
#include "document/help_document.h"
#include "foundation/dialog_hooks.h"
#include "foundation/error_report.h"
#include "foundation/path_helpers.h"
#include "foundation/report_boxes.h"
#include "platform/text_compare.h"

namespace {

constexpr std::int32_t kTooManyLocalLinks = 10002;
constexpr std::int32_t kTooManyGlobalLinks = 10003;

void reportLinkLimit(std::int32_t message)
{
    GeneralConst::gConflictType = message;
    GeneralLib::PoseConflictDialog();
}

// The row of the Edit page's link grid that takes a new definition: the first the author
// has left wholly empty, else the first without matching words (storing the topic drops
// such a row anyway); -1 when every row holds a definition.
int freeLocalLinkRow(const platform::ListBox &grid)
{
    const int rows = std::min(grid.listCount(), int(HelpDocument::MaxTopicCells));
    for (int row = 0; row < rows; ++row) {
        if (grid.cell(row, 0).isEmpty() && grid.cell(row, 1).isEmpty())
            return row;
    }
    for (int row = 0; row < rows; ++row) {
        if (grid.cell(row, 0).isEmpty())
            return row;
    }
    return -1;
}

} // namespace

LinkDefnDlg &VeltorineForm::linkDefinitionDialog()
{
    if (!m_linkDefnDlg)
        m_linkDefnDlg = std::make_unique<LinkDefnDlg>(*m_doc);
    return *m_linkDefnDlg;
}

// Global definitions are looked up before the topic's own here; following a link looks
// the other way round.
bool VeltorineForm::DoLinkDefinition(QString &words)
{
    HelpDocument &doc = *m_doc;
    const std::int32_t t = SelectedTopicIndex();
    QString existing;
    if (doc.HasGlobalTopicLink(words, existing) != 0 || doc.HasLocalTopicLink(t, words, existing) != 0)
        return true;

    LinkDefnDlg &dialog = linkDefinitionDialog();
    {
        // The scope and the file field keep the author's last choice.
        const LinkDefnDlg::Presetting preset(dialog);
        dialog.ExternalCheckBox.setValue(false);
        dialog.MatchingWordEdit.setText(words);
        dialog.NaturalBtn.setValue(doc.fNaturalTopicOrder);
        dialog.AlphabeticalBtn.setValue(!doc.fNaturalTopicOrder);
        dialog.NaturalOrder();
        if (!doc.fNaturalTopicOrder)
            dialog.AlphabeticalOrder();
        dialog.TopicTitlePopup.setListIndex(dialog.TopicTitlePopup.listCount() > 0 ? 0 : -1);
    }
    dialog.fBtnName.clear();
    dialog.setMenuBarVisible(true);
    ViewConst::ModalScriptShow(dialog);
    if (!platform::equalsIgnoringCase(dialog.fBtnName, QStringLiteral("OKBtn")))
        return false;

    words = dialog.MatchingWordEdit.text();
    doc.fNaturalTopicOrder = dialog.NaturalBtn.value();
    QString target = dialog.TopicTitlePopup.listIndex() < 0 ? QStringLiteral("Contents") : dialog.TopicTitlePopup.text();
    if (dialog.ExternalCheckBox.value()) {
        QString file = dialog.ExternalFileEdit.text();
        if (platform::equalsIgnoringCase(ViewConst::ExtractFilePath(file), ViewConst::ExtractFilePath(doc.fHelpFileName)))
            file = ViewConst::ExtractFileName(file);
        target = u'[' + file + u']' + target;
    }

    if (dialog.LocalBtn.value()) {
        // The grid the author sees, not the stored topic: rows typed since the topic was
        // stored are kept.
        const int row = freeLocalLinkRow(StringGrid);
        if (row < 0) {
            reportLinkLimit(kTooManyLocalLinks);
        } else {
            StringGrid.setCell(row, 0, words);
            StringGrid.setCell(row, 1, target);
        }
    }
    if (dialog.GlobalBtn.value()) {
        if (doc.fGlobalLinkCount < HelpDocument::MaxGlobalLinks) {
            const std::int32_t i = ++doc.fGlobalLinkCount;
            doc.fGlobalLinksMatchingWord[i] = words;
            doc.fGlobalLinksTopicTitle[i] = target;
            m_general->showGlobalLink(doc, i);
        } else {
            reportLinkLimit(kTooManyGlobalLinks);
        }
    }
    return true;
}
