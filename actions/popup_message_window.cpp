/*
 * Shows a message note in a reusable window whose height may depend on how its memo wraps the
 * text. Showing therefore runs in two passes, width first and height after the lines are counted,
 * and the memo is refitted to the window at each.
 */
#include "actions/popup_message_window.h"

#include "actions/popup_message.h"

#include <QColor>
#include <algorithm>

namespace {

const QColor kNoteYellow(0xFF, 0xFF, 0x66);
constexpr int kMargin = 5;

} // namespace

PopupMessageDlg::PopupMessageDlg()
    : platform::Window(platform::Window::Frame::PlainBox, QString(), 380, 163),
      Memo(add<platform::EditField>(QStringLiteral("Memo"), kMargin, kMargin, 370, 153, true))
{
    setMinimumSize(64, 64);
    setBackgroundColor(kNoteYellow);
    Memo.setReadOnly(true);
    Memo.setBorder(false);
    Memo.setScrollBar(false);
    Memo.setBackgroundColor(kNoteYellow);
    Memo.setTextColor(QColor(0, 0, 0));
    Memo.setTextFont(QStringLiteral("System"), 12);
    Memo.setText(QString());
    Memo.onMouseDown = [this](int, int) {
        Memo_MouseDown();
        return false;
    };
    onResized = [this] { layoutMemo(); };
    onDeactivate = [this] { Event_Deactivate(); };
}

void PopupMessageDlg::layoutMemo()
{
    // Below 10 pixels the margins would take more than the window has, so the memo's size stops at
    // zero.
    Memo.setBounds(kMargin, kMargin, std::max(0, width() - 2 * kMargin), std::max(0, height() - 2 * kMargin));
}

void PopupMessageDlg::showMessage(const PopupMessage &message, std::int32_t x, std::int32_t y)
{
    // The width must be final before the text is wrapped and its lines counted.
    setWidth(message.width());
    layoutMemo();
    Memo.setText(message.text);
    show();
    redraw();
    // The line that holds the place just after the text's last character, so a text ending
    // in a line break counts its empty last line.
    const std::int32_t lines = Memo.lineNumAtCharPos(int(Memo.text().size())) + 1;
    setHeight(message.height(lines));
    layoutMemo();
    // Centring reads the size back, so it comes last: five lines without a requested height give 5
    // * 14 + 16 = 86, and the top lands at y - 43.
    setTop(y - height() / 2);
    setLeft(x - width() / 2);
}

void PopupMessageDlg::Memo_MouseDown() { hide(); }

void PopupMessageDlg::Event_Deactivate() { hide(); }
