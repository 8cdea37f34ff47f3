#include "app/group_command.h"

#include "app/edit_page.h"
#include "app/group_dlg.h"
#include "app/group_operations.h"
#include "document/help_document.h"
#include "foundation/dialog_hooks.h"
#include "foundation/list_sorting.h"
#include "platform/text_compare.h"

namespace {

// The topic a pop-up row names: the row's place in the outline while the topic there still
// carries the row's title (so topics sharing a title stay apart), else the first topic of
// that title; 0 for none.
std::int32_t groupTopicOfRow(EditPage &page, const platform::PopupMenu &popup)
{
    const std::int32_t row = popup.listIndex();
    if (row < 0)
        return 0;
    const std::int32_t t = row + 1;
    const HelpDocument &doc = page.doc();
    if (t <= doc.fTopicCount && doc.fTopicTitle[t] == popup.text())
        return t;
    return page.GetTopicIndex(popup.text());
}

} // namespace

void GroupCommand::GroupBtnClick()
{
    m_page.SaveTopic();
    const std::int32_t selected = m_page.host().SelectedTopicIndex();
    const std::int32_t preselected = selected != 0 ? selected : 1;

    const std::unique_ptr<TGroupDlg> made = m_page.host().groupDlg();
    TGroupDlg &dialog = *made;
    dialog.NaturalOrder();
    // By place, so that a title shared by several topics preselects the topic being edited.
    const std::int32_t row = preselected <= m_page.doc().fTopicCount ? preselected - 1 : -1;
    dialog.FromPopup.setListIndex(row);
    dialog.ToPopup.setListIndex(row);
    dialog.setMenuBarVisible(true);
    ViewConst::ModalScriptShow(dialog);
    if (!platform::equalsIgnoringCase(dialog.fBtnName, QStringLiteral("OKBtn"))) {
        dialog.close();
        return;
    }

    std::int32_t first = groupTopicOfRow(m_page, dialog.FromPopup);
    std::int32_t last = groupTopicOfRow(m_page, dialog.ToPopup);
    if (last < first)
        std::swap(first, last);
    // Without topics, or without a chosen end, there is no range to work on.
    if (first == 0) {
        dialog.close();
        return;
    }

    GroupOperations group(m_page, first, last);
    if (dialog.DeleteCheckBox.value()) {
        group.deleteTopics();
    } else {
        if (const std::int32_t offset = dialog.levelOffset(); offset != 0)
            group.changeLevel(offset);
        if (dialog.AlphabetizeCheckBox.value())
            group.alphabetize();
        if (dialog.CopyTitleToIndexCheckBox.value())
            group.copyTitleToIndex();
        if (dialog.GenerateDefaultIDCheckBox.value())
            group.defaultIDs();
        if (dialog.MakeGlobalLinkForTopicTitleCheckBox.value())
            group.globalLinkPerTitle();
        if (dialog.LinkMatchingWordsThroughGlobalLinksCheckBox.value())
            group.linkMatchingWords(dialog.LinkFirstOccurranceOnlyCheckBox.value());
        if (dialog.ListIDToDiskCheckBox.value())
            group.listIDs();
    }
    dialog.close();
}
