#include "conditions/verify_dlg.h"

VerifyDlg::VerifyDlg()
    : platform::Window(platform::Window::Frame::Document, QStringLiteral("Verify Topic Tags and Links"), 353, 318),
      Memo(add<platform::EditField>(QStringLiteral("Memo"), -1, 0, 355, 318, true))
{
    setGrowBox(true);
    setZoomBox(false);
    setCollapseBox(false);
    Memo.setBorder(true);
    Memo.setScrollBar(true);
    Memo.setHorizontalScrollBar(true);
    Memo.setTextFont(QStringLiteral("System"), 12);
    Memo.setReadOnly(false);
    Memo.setText(QString());
    onResized = [this] { layoutMemo(); };
}

// Anchored to all four edges: the field keeps its overhang of one pixel on each side.
void VerifyDlg::layoutMemo() { Memo.setBounds(-1, 0, width() + 2, height()); }
