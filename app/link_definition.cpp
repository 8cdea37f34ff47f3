#include "app/link_definition.h"

#include "app/edit_page.h"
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

} // namespace

// Global definitions are looked up before the topic's own here; following a link looks
// the other way round.
bool LinkDefinition::DoLinkDefinition(QString &words)
{
    HelpDocument &doc = m_page.doc();
    EditPageHost &host = m_page.host();
    const std::int32_t t = host.SelectedTopicIndex();
    QString existing;
    if (doc.HasGlobalTopicLink(words, existing) != 0 || doc.HasLocalTopicLink(t, words, existing) != 0)
        return true;

    LinkDefnDlg &dialog = host.linkDefinitionDialog();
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

    if (dialog.LocalBtn.value() && !m_page.editor().addLocalLink(words, target))
        reportLinkLimit(kTooManyLocalLinks);
    if (dialog.GlobalBtn.value()) {
        if (doc.fGlobalLinkCount < HelpDocument::MaxGlobalLinks) {
            const std::int32_t i = ++doc.fGlobalLinkCount;
            doc.fGlobalLinksMatchingWord[i] = words;
            doc.fGlobalLinksTopicTitle[i] = target;
            host.showGlobalLink(i);
        } else {
            reportLinkLimit(kTooManyGlobalLinks);
        }
    }
    return true;
}
