/*
 * Sets up the dialog that chooses what goes into a printed book and tells which topic each row
 * stands for. DoBook makes the dialog once, has Init refill the topic list, then runs it modally.
 * The constructor sets the other choices, so they last from one use to the next while the rows and
 * their ticks start afresh. GetIndex turns a row back into a topic slot, checking the document as
 * it is at that moment.
 */
#include "find_print/print_pdf_dlg.h"

#include "conditions/condition_language.h"
#include "document/help_document.h"
#include "find_print/book_host.h"
#include "foundation/shown_title.h"
#include "foundation/text_helpers.h"
#include "platform/dialog_controls.h"
#include "platform/modal.h"
#include "platform/yield.h"

namespace {

// Builds either page field; the two differ only in name, first text and left edge. The window's
// control members are references and must be bound in the initializer list, so the setup has to
// happen inside an expression that returns the field. Four characters allow page numbers up to
// 9999.
platform::EditField &pageField(platform::Window &w, const QString &name, const QString &text, int left)
{
    auto &field = w.add<platform::EditField>(name, left, 213, 45, 20);
    field.setText(text);
    field.setMaxLength(4);
    return field;
}

} // namespace

PrintPDFDlg::PrintPDFDlg(BookHost &host)
    : platform::Window(Frame::MovableModal, QStringLiteral("Print PDF Book"), 508, 305),
      OKBtn(platform::captioned(add<platform::PushButton>(QStringLiteral("OKBtn"), 419, 265, 69, 20), QStringLiteral("OK"))),
      CancelBtn(platform::captioned(add<platform::PushButton>(QStringLiteral("CancelBtn"), 338, 265, 69, 20),
                          QStringLiteral("Cancel"))),
      TopicListBox(add<platform::ListBox>(QStringLiteral("TopicListBox"), 20, 14, 468, 185)),
      SelectAllBtn(platform::captioned(add<platform::PushButton>(QStringLiteral("SelectAllBtn"), 20, 264, 80, 20),
                             QStringLiteral("Select All"))),
      DeselectAllBtn(platform::captioned(add<platform::PushButton>(QStringLiteral("DeselectAllBtn"), 112, 264, 94, 20),
                               QStringLiteral("Deselect All"))),
      ContentsCheckBox(platform::captioned(add<platform::CheckBox>(QStringLiteral("ContentsCheckBox"), 112, 213, 82, 20),
                                 QStringLiteral("Contents"))),
      IndexCheckBox(platform::captioned(add<platform::CheckBox>(QStringLiteral("IndexCheckBox"), 112, 233, 82, 20),
                              QStringLiteral("Index"))),
      StaticText1(platform::addLabel(*this, QStringLiteral("StaticText1"), QStringLiteral("Pages:"), 206, 213, 44)),
      AllRadio(platform::captioned(add<platform::RadioButton>(QStringLiteral("AllRadio"), 255, 213, 41, 20), QStringLiteral("All"))),
      RangeRadio(platform::captioned(add<platform::RadioButton>(QStringLiteral("RangeRadio"), 301, 213, 71, 20),
                           QStringLiteral("Range:"))),
      FromPageEdit(pageField(*this, QStringLiteral("FromPageEdit"), QStringLiteral("1"), 374)),
      ToPageEdit(pageField(*this, QStringLiteral("ToPageEdit"), QStringLiteral("100"), 443)),
      StaticText2(platform::addLabel(*this, QStringLiteral("StaticText2"), QStringLiteral("to"), 424, 213, 21)),
      ScaleSlider(add<platform::Slider>(QStringLiteral("ScaleSlider"), 20, 213, 80, 24)),
      m_host(host),
      m_pages(host.bookDocument())
{
    OKBtn.setDefault(true);
    CancelBtn.setCancel(true);
    TopicListBox.setMultipleSelection(true);
    // These starting values belong here and not in Init, which runs at each use and would wipe out
    // the user's last choices.
    ContentsCheckBox.setValue(true);
    IndexCheckBox.setValue(true);
    AllRadio.setValue(true);
    // The scale counts in tenths: 5 is half size and 10, the starting value, is full size.
    ScaleSlider.setRange(5, 10);
    ScaleSlider.setValue(10);
    ScaleSlider.setLineStep(1);
    ScaleSlider.setPageStep(20);

    OKBtn.onAction = [this] { OKBtnClick(); };
    CancelBtn.onAction = [this] { hide(); };
    SelectAllBtn.onAction = [this] { SelectAllBtnClick(); };
    DeselectAllBtn.onAction = [this] { DeselectAllBtnClick(); };
    // A click into a page field chooses the range and still places the caret.
    FromPageEdit.onMouseDown = [this](int, int) {
        RangeRadio.setValue(true);
        return false;
    };
    ToPageEdit.onMouseDown = [this](int, int) {
        RangeRadio.setValue(true);
        return false;
    };
    FromPageEdit.onTextChange = [this] { FromPageEdit_TextChange(); };
    ToPageEdit.onTextChange = [this] { ToPageEdit_TextChange(); };
}

void PrintPDFDlg::DoBook(std::unique_ptr<PrintPDFDlg> &dialog, BookHost &host)
{
    // The host matters only on the first call. Later calls reuse the dialog with the host and
    // pages it was made with, whatever host is passed.
    if (!dialog)
        dialog = std::make_unique<PrintPDFDlg>(host);
    // The list is refilled at each use because topics may have been added, removed or renamed
    // since the last one. It must be done before runModal, which shows the dialog.
    dialog->Init();
    platform::runModal(*dialog);
}

void PrintPDFDlg::Init()
{
    const HelpDocument &doc = m_host.bookDocument();
    TopicListBox.setCheckBoxColumn(0);
    TopicListBox.deleteAllRows();
    // The count is capped at MaxTopics, so topics beyond that limit get no row. The cast is there
    // because std::min needs both arguments to be of one type.
    const std::int32_t count = std::min(doc.fTopicCount, std::int32_t(HelpDocument::MaxTopics));
    for (std::int32_t t = 1; t <= count; ++t) {
        TopicListBox.addRow(GeneralLib::shownTitle(doc.fTopicTitle[t]));
        const int row = TopicListBox.listCount() - 1;
        // The tag holds the slot, counted from 1, and GetIndex reads it back: row 0 carries slot
        // 1.
        TopicListBox.setRowTag(row, t);
        // Each row starts ticked, so pressing OK without touching the list takes in the whole of
        // it. Ticks cleared in an earlier use are not remembered.
        TopicListBox.setCellChecked(row, 0, true);
        platform::yield();
    }
}

void PrintPDFDlg::SelectAllBtnClick()
{
    // The row count is read again on each pass, so the row stays in range even if the list changes
    // during a yield.
    for (int row = 0; row < TopicListBox.listCount(); ++row) {
        TopicListBox.setCellChecked(row, 0, true);
        platform::yield();
    }
}

void PrintPDFDlg::DeselectAllBtnClick()
{
    for (int row = 0; row < TopicListBox.listCount(); ++row) {
        TopicListBox.setCellChecked(row, 0, false);
        platform::yield();
    }
}

std::int32_t PrintPDFDlg::GetIndex(int row)
{
    HelpDocument &doc = m_host.bookDocument();
    const std::int32_t slot = TopicListBox.rowTag(row).toInt();
    platform::yield();
    // The check comes after the yield, so it uses the topic count as it stands now. With 5 topics
    // left, a row tagged 7 gives 0, and so does a row without a number as its tag.
    if (slot < 1 || slot > doc.fTopicCount)
        return 0;
    // The condition is evaluated here and not when the list is filled, so a ticked topic whose
    // condition is false also gives 0.
    return ConditionState(doc, slot) ? slot : 0;
}

// The number conversion reads the number at the start of a text and never fails, so a
// field keeps whatever was typed; the run reads both fields again when it starts.
void PrintPDFDlg::FromPageEdit_TextChange() { (void)ViewConst::MyStrToInt(FromPageEdit.text()); }

void PrintPDFDlg::ToPageEdit_TextChange() { (void)ViewConst::MyStrToInt(ToPageEdit.text()); }
