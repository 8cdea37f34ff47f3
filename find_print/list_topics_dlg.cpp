/*
 * Lists a document's topics in natural or alphabetical order and exports all or the selected ones
 * as one text. Init takes the order from the document, and the order radios write it back and
 * rebuild the rows. OK hides the window, gathers the records in fOutputStr and sends them to the
 * clipboard or a chosen file. Every row's tag holds the topic's slot, and sorting and export go by
 * that tag rather than by the shown title. Results and errors travel to the message boxes through
 * the globals gErrorString and gConflictType.
 */
#include "find_print/list_topics_dlg.h"

#include "document/help_document.h"
#include "find_print/find_host.h"
#include "find_print/text_search.h"
#include "foundation/app_string.h"
#include "foundation/error_report.h"
#include "foundation/path_helpers.h"
#include "foundation/report_boxes.h"
#include "foundation/shown_title.h"
#include "foundation/text_file_writer.h"
#include "foundation/write_refusal.h"
#include "platform/clipboard.h"
#include "platform/file_dialogs.h"
#include "platform/folder_item.h"
#include "platform/yield.h"

#include <vector>

namespace {

// The message whose text showCount puts in front of the number of topics.
constexpr std::int32_t kTopicsListed = 10017;

} // namespace

ListTopicsDlg::ListTopicsDlg(FindHost &host)
    : platform::Window(platform::Window::Frame::MovableModal, QStringLiteral("List Topics"), 519, 355),
      OKBtn(add<platform::PushButton>(QStringLiteral("OKBtn"), 431, 318, 69, 20)),
      CancelBtn(add<platform::PushButton>(QStringLiteral("CancelBtn"), 350, 318, 69, 20)),
      GroupBox1(add<platform::GroupBox>(QStringLiteral("GroupBox1"), 20, 14, 154, 100)),
      AllTopicsBtn(add<platform::RadioButton>(QStringLiteral("AllTopicsBtn"), 31, 40, 132, 20, &GroupBox1)),
      SelectedTopicsBtn(add<platform::RadioButton>(QStringLiteral("SelectedTopicsBtn"), 31, 62, 132, 20, &GroupBox1)),
      GroupBox2(add<platform::GroupBox>(QStringLiteral("GroupBox2"), 183, 14, 154, 100)),
      IncludeAllTagsBtn(add<platform::RadioButton>(QStringLiteral("IncludeAllTagsBtn"), 194, 40, 132, 20, &GroupBox2)),
      RemoveAllTagsBtn(add<platform::RadioButton>(QStringLiteral("RemoveAllTagsBtn"), 194, 62, 132, 20, &GroupBox2)),
      RemoveLinkTagsBtn(add<platform::RadioButton>(QStringLiteral("RemoveLinkTagsBtn"), 194, 84, 132, 20, &GroupBox2)),
      GroupBox3(add<platform::GroupBox>(QStringLiteral("GroupBox3"), 346, 14, 154, 74)),
      NaturalBtn(add<platform::RadioButton>(QStringLiteral("NaturalBtn"), 357, 40, 132, 20, &GroupBox3)),
      AlphabeticalBtn(add<platform::RadioButton>(QStringLiteral("AlphabeticalBtn"), 357, 62, 132, 20, &GroupBox3)),
      TopicListBox(add<platform::ListBox>(QStringLiteral("TopicListBox"), 20, 121, 480, 185)),
      StaticText1(add<platform::StaticText>(QStringLiteral("StaticText1"), 20, 318, 318, 34)),
      UnicodeClipboardCheckBox(add<platform::CheckBox>(QStringLiteral("UnicodeClipboardCheckBox"), 357, 94, 150, 20)),
      m_host(host)
{
    // This runs after the initializer list has added the controls, so one added there later gets
    // the same font without further code.
    for (const auto &c : controls()) {
        if (c.get() != &UnicodeClipboardCheckBox)
            c->setTextFont(QStringLiteral("System"), 12);
    }
    OKBtn.setCaption(QStringLiteral("OK"));
    OKBtn.setDefault(true);
    CancelBtn.setCaption(QStringLiteral("Cancel"));
    CancelBtn.setCancel(true);
    GroupBox1.setCaption(QStringLiteral("List Topics"));
    AllTopicsBtn.setCaption(QStringLiteral("All Topics"));
    SelectedTopicsBtn.setCaption(QStringLiteral("Selected Topics"));
    GroupBox2.setCaption(QStringLiteral("Markup Tags"));
    IncludeAllTagsBtn.setCaption(QStringLiteral("Include All Tags"));
    RemoveAllTagsBtn.setCaption(QStringLiteral("Remove All Tags"));
    RemoveLinkTagsBtn.setCaption(QStringLiteral("Remove Link Tags"));
    GroupBox3.setCaption(QStringLiteral("Topic Order"));
    NaturalBtn.setCaption(QStringLiteral("Natural"));
    AlphabeticalBtn.setCaption(QStringLiteral("Alphabetical"));
    TopicListBox.setMultipleSelection(true);
    StaticText1.setMultiline(true);
    StaticText1.setText(QStringLiteral("Use Shift+Click to select a range or Cmd+Click \rto individually select multiple items."));
    UnicodeClipboardCheckBox.setCaption(QStringLiteral("Unicode Clipboard"));

    // These are the choices of a new dialog. Init later sets only the two order radios again, from
    // the document.
    AllTopicsBtn.setValue(true);
    IncludeAllTagsBtn.setValue(true);
    m_settingOrder = true;
    NaturalBtn.setValue(true);
    m_settingOrder = false;

    OKBtn.onAction = [this] { OKBtn_Action(); };
    CancelBtn.onAction = [this] { CancelBtn_Action(); };
    NaturalBtn.onAction = [this] { NaturalBtn_Action(); };
    AlphabeticalBtn.onAction = [this] { AlphabeticalBtn_Action(); };
}

void ListTopicsDlg::Init()
{
    const bool natural = m_host.findDocument().fNaturalTopicOrder;
    // While the flag is up, ChangeTopicOrder returns at once. Showing the document's order can
    // then neither write it back nor fill the list an extra time.
    m_settingOrder = true;
    NaturalBtn.setValue(natural);
    AlphabeticalBtn.setValue(!natural);
    m_settingOrder = false;
    // The natural list must come first even for alphabetical order, because AlphabeticalOrder
    // sorts the rows it finds and reads no topics of its own.
    NaturalOrder();
    if (!natural)
        AlphabeticalOrder();
}

void ListTopicsDlg::NaturalOrder()
{
    const HelpDocument &doc = m_host.findDocument();
    TopicListBox.deleteAllRows();
    for (std::int32_t t = 1; t <= doc.fTopicCount; ++t) {
        TopicListBox.addRow(GeneralLib::shownTitle(doc.fTopicTitle[t]));
        // Slots count from 1 and rows from 0, so topic 1 sits on row 0 with tag 1. The tag keeps
        // the link once sorting has moved the row.
        TopicListBox.setRowTag(t - 1, t);
        platform::yield();
    }
}

void ListTopicsDlg::AlphabeticalOrder()
{
    const HelpDocument &doc = m_host.findDocument();
    std::vector<std::int32_t> topics;
    const int rows = TopicListBox.listCount();
    topics.reserve(std::size_t(rows));
    // The slots are read out of the tags before the rows are deleted, as the tags are the only
    // record here of which topics are listed.
    for (int r = 0; r < rows; ++r)
        topics.push_back(TopicListBox.rowTag(r).toInt());
    // The sort is stable, so topics with equal titles stay in the order the rows had, which is
    // document order after NaturalOrder.
    FindPrint::sortSlotsByTitle(doc, topics);
    TopicListBox.deleteAllRows();
    for (const std::int32_t t : topics) {
        TopicListBox.addRow(GeneralLib::shownTitle(doc.fTopicTitle[t]));
        TopicListBox.setRowTag(TopicListBox.listCount() - 1, t);
    }
}

void ListTopicsDlg::ChangeTopicOrder()
{
    if (m_settingOrder)
        return;
    // Both radios end up here, and NaturalBtn alone decides. The choice is stored in the document,
    // so the next Init starts from it.
    const bool natural = NaturalBtn.value();
    m_host.findDocument().fNaturalTopicOrder = natural;
    if (natural) {
        NaturalOrder();
    } else {
        // Sorting the list as it stands keeps no selection either.
        NaturalOrder();
        AlphabeticalOrder();
    }
}

void ListTopicsDlg::OKBtn_Action()
{
    // The window is hidden before the export, so the save dialog and the message boxes come up
    // without it. The rows, the selection and the radios are still read afterwards.
    hide();
    OKBtnClick();
}

FindPrint::TagOption ListTopicsDlg::tagOption() const
{
    // Include All is the fallback: it applies whenever neither of the two removing radios is on.
    if (RemoveAllTagsBtn.value())
        return FindPrint::TagOption::RemoveAll;
    if (RemoveLinkTagsBtn.value())
        return FindPrint::TagOption::RemoveLinks;
    return FindPrint::TagOption::IncludeAll;
}

QString ListTopicsDlg::RemoveTags(const QString &text) const { return FindPrint::RemoveTags(text, tagOption()); }

void ListTopicsDlg::AddTopic(std::int32_t row)
{
    const HelpDocument &doc = m_host.findDocument();
    const std::int32_t t = TopicListBox.rowTag(row).toInt();
    // The tag was set when the list was filled, so it is checked against the present topic count
    // before it indexes the title and body arrays. A row without a usable tag gives 0 and adds
    // nothing.
    if (t < 1 || t > doc.fTopicCount)
        return;
    FindPrint::appendTopicRecord(fOutputStr, doc.fTopicTitle[t], RemoveTags(doc.fTopicBody[t].text()));
}

void ListTopicsDlg::showCount(std::int32_t count)
{
    // PoseInfoDialog takes no arguments, so both globals must be set before the call. The number
    // follows the message text directly; any space between them has to come from the message.
    GeneralConst::gErrorString = AppString::MyAppString(kTopicsListed) + QString::number(count);
    GeneralConst::gConflictType = -1;
    GeneralLib::PoseInfoDialog();
}

void ListTopicsDlg::OKBtnClick()
{
    // AddTopic appends to this member, so without the clearing a second OK would send out the
    // first export again in front of the new one.
    fOutputStr.clear();
    std::int32_t count = 0;
    const bool all = AllTopicsBtn.value();
    const int rows = TopicListBox.listCount();
    for (int r = 0; r < rows; ++r) {
        // With All Topics on, the selection is not looked at. With Selected Topics on and no row
        // selected, the output stays empty and the count is 0. Records come out in row order, so
        // the chosen topic order is also the order of the export.
        if (all || TopicListBox.isSelected(r)) {
            AddTopic(r);
            ++count;
        }
        platform::yield();
    }
    // The clipboard takes the place of the file: this branch ends the run and no save dialog
    // appears.
    if (UnicodeClipboardCheckBox.value()) {
        platform::setClipboardText(fOutputStr);
        showCount(count);
        return;
    }
    const HelpDocument &doc = m_host.findDocument();
    // The save dialog starts in the folder of the help document itself.
    const QString startFolder = GeneralLib::MyGetFolderItem(ViewConst::ExtractFilePath(doc.fHelpFileName)).posixPath();
    const QString posix = platform::chooseSaveFile(QStringLiteral("Save Topic List"), startFolder, QStringLiteral("Topic List.txt"));
    // An empty path means no file was chosen, so the run ends with nothing written and no count
    // shown.
    if (posix.isEmpty())
        return;
    // The dialog hands back a POSIX path, while the writer and the error text below take the
    // program's own path form.
    const QString path = ViewConst::MyAbsolutePath(platform::FolderItem::fromPosixPath(posix));
    // The count stands for topics that reached the file: a failed write shows only why, as
    // the writer left it, or message 346 with the path for a path that names no place.
    GeneralConst::gConflictType = 0;
    if (!ViewConst::WriteToTextFile(fOutputStr, path, QStringLiteral("text"), AppString::gAppOptions.ReportLineEndings, true)) {
        // The type was reset to 0 before the write, so -1 here comes from the writer, whose text
        // in gErrorString must not be replaced.
        if (GeneralConst::gConflictType != -1) {
            GeneralConst::gErrorString = GeneralLib::CannotCreateFileText(path);
            GeneralConst::gConflictType = -1;
        }
        GeneralLib::PoseConflictDialog();
        return;
    }
    showCount(count);
}
