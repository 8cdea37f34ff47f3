#pragma once

#include "find_print/book_pages.h"
#include "platform/check_box.h"
#include "platform/edit_field.h"
#include "platform/list_box.h"
#include "platform/push_button.h"
#include "platform/radio_button.h"
#include "platform/slider.h"
#include "platform/static_text.h"
#include "platform/window.h"

#include <QString>
#include <cstdint>
#include <memory>

class BookHost;

// "Print PDF Book": the topics to print, each row with a check box and its topic's slot as
// its tag, contents and index pages, all pages or a range, and the scale. OK prints the book
// through the printer dialog; Cancel hides the dialog. One dialog serves every use and keeps
// its choices between them.
class PrintPDFDlg : public platform::Window
{
public:
    explicit PrintPDFDlg(BookHost &host);

    // The Book command: the dialog made on first use, its list refilled, shown modally.
    static void DoBook(std::unique_ptr<PrintPDFDlg> &dialog, BookHost &host);

    void Init();
    void SelectAllBtnClick();
    void DeselectAllBtnClick();
    // The topic a row prints: its slot while its condition holds, else 0.
    std::int32_t GetIndex(int row);
    // The print run.
    void OKBtnClick();
    // Counts one page; true when it lies in from..to.
    static bool PageInRange(std::int32_t &counter, std::int32_t from, std::int32_t to);
    // Draws one page at the slider's scale.
    void PrintPage(platform::PageSink &sink, const platform::PageDrawing &page);
    // The size a page of that size is drawn at, at scale s tenths.
    static QSize ScaledSize(QSize page, std::int32_t s);

    BookPages &pages() { return m_pages; }

    // Controls, in tab order.
    platform::PushButton &OKBtn;
    platform::PushButton &CancelBtn;
    platform::ListBox &TopicListBox;
    platform::PushButton &SelectAllBtn;
    platform::PushButton &DeselectAllBtn;
    platform::CheckBox &ContentsCheckBox;
    platform::CheckBox &IndexCheckBox;
    platform::StaticText &StaticText1;
    platform::RadioButton &AllRadio;
    platform::RadioButton &RangeRadio;
    platform::EditField &FromPageEdit;
    platform::EditField &ToPageEdit;
    platform::StaticText &StaticText2;
    platform::Slider &ScaleSlider;

private:
    void FromPageEdit_TextChange();
    void ToPageEdit_TextChange();
    // The topic page of a shown topic: the title band, then the topic's drawing.
    platform::PageDrawing topicPage(const QString &title, const struct BookTopic &topic) const;
    // Draws a page, starting a new one unless it is the first of the run.
    void drawPage(platform::PageSink &sink, const platform::PageDrawing &page);

    BookHost &m_host;
    BookPages m_pages;
    bool m_firstPage = true;
};
