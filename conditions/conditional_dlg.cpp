/*
 * Builds the window in which conditionals are edited and carries them from the model to the rows
 * and back. The constructor creates the widgets once; DefineConditionals then fills them, blocks
 * in runModal and reads them back. The two sides are joined by fBtnName: a button handler writes
 * its own name there and hides the window, and DefineConditionals decides by that name whether the
 * rows are stored.
 */
#include "conditions/conditional_dlg.h"

#include "document/help_document.h"
#include "platform/modal.h"
#include "platform/text_compare.h"

namespace {

constexpr int kNameLefts[4] = {20, 170, 316, 466};
constexpr int kBoxLefts[4] = {127, 276, 423, 572};
// Five pixels left of the check boxes they head: 122 against 127, 271 against 276.
constexpr int kHeadBoxLefts[4] = {122, 271, 418, 567};
constexpr int kTops[10] = {39, 72, 105, 138, 171, 205, 238, 271, 304, 337};

platform::StaticText &label(platform::Window &w, const QString &name, int left, int top, int width, const char *text)
{
    auto &t = w.add<platform::StaticText>(name, left, top, width, 20);
    t.setTextFont(QStringLiteral("System"), 12);
    t.setText(QString::fromLatin1(text));
    return t;
}

platform::PushButton &button(platform::Window &w, const char *name, const char *caption, int left)
{
    auto &b = w.add<platform::PushButton>(QString::fromLatin1(name), left, 371, 69, 20);
    b.setTextFont(QStringLiteral("System"), 12);
    b.setCaption(QString::fromLatin1(caption));
    return b;
}

} // namespace

ConditionalDlg::ConditionalDlg()
    : platform::Window(platform::Window::Frame::MovableModal, QStringLiteral("Conditionals"), 610, 409),
      CancelBtn(button(*this, "CancelBtn", "Cancel", 440)),
      OKBtn(button(*this, "OKBtn", "OK", 521))
{
    for (int column = 0; column < 4; ++column) {
        label(*this, QStringLiteral("NameLabel%1").arg(column), kNameLefts[column], 14, 60, "Name:");
        label(*this, QStringLiteral("StateLabel%1").arg(column), kHeadBoxLefts[column], 15, 40, "State");
    }
    label(*this, QStringLiteral("PlatformLabel"), 20, 370, 60, "Platform:");
    label(*this, QStringLiteral("MacOSXLabel"), 83, 370, 55, "MacOSX");
    label(*this, QStringLiteral("WindowsLabel"), 140, 370, 60, "Windows");
    for (int r = 0; r < Rows; ++r) {
        // Rows run down a column before moving right: row 23 lands in column 2 at kTops[3], which
        // is 138.
        const int column = r / 10;
        const int top = kTops[r % 10];
        auto &name = add<platform::EditField>(QStringLiteral("NameEdit%1").arg(r), kNameLefts[column], top, 105, 22);
        name.setTextFont(QStringLiteral("System"), 12);
        name.setBorder(true);
        NameEdit.push_back(&name);
        auto &box = add<platform::CheckBox>(QStringLiteral("StateCheckBox%1").arg(r), kBoxLefts[column], top, 22, 20);
        StateCheckBox.push_back(&box);
    }
    OKBtn.setDefault(true);
    CancelBtn.setCancel(true);
    OKBtn.onAction = [this] { OKBtn_Action(); };
    CancelBtn.onAction = [this] { CancelBtn_Action(); };
}

void ConditionalDlg::OKBtn_Action()
{
    fBtnName = QStringLiteral("OKBtn");
    hide();
}

void ConditionalDlg::CancelBtn_Action()
{
    fBtnName = QStringLiteral("CancelBtn");
    hide();
}

void DefineConditionals(HelpDocument &doc, ConditionalDlg &dlg)
{
    // Bounds the slots read below; rows past the count are blanked, so nothing from an earlier
    // opening shows.
    const int count = std::clamp(doc.fConditionalCount, 0, HelpDocument::MaxConditionals);
    for (int r = 0; r < ConditionalDlg::Rows; ++r) {
        const bool filled = r < count;
        dlg.NameEdit[std::size_t(r)]->setText(filled ? doc.fConditionalName[r + 1] : QString());
        dlg.StateCheckBox[std::size_t(r)]->setValue(filled && doc.fConditionalState[r + 1]);
    }
    // Without this, a window closed by neither button would repeat the answer of the previous
    // opening.
    dlg.fBtnName.clear();
    platform::runModal(dlg);
    if (!platform::equalsIgnoringCase(dlg.fBtnName, QLatin1String("OKBtn")))
        return;
    // All slots are emptied first, because fewer names may come back than were there before.
    for (int n = 1; n <= HelpDocument::MaxConditionals; ++n) {
        doc.fConditionalName[n] = QString();
        doc.fConditionalState[n] = false;
    }
    doc.fConditionalCount = 0;
    for (int r = 0; r < ConditionalDlg::Rows; ++r) {
        const QString name = dlg.NameEdit[std::size_t(r)]->text();
        if (name.isEmpty())
            continue;
        // The count doubles as the next free slot, which closes gaps: names in rows 0 and 2 go to
        // slots 1 and 2. With every row named it reaches 40, so MaxConditionals must not be below
        // Rows.
        const std::int32_t n = ++doc.fConditionalCount;
        doc.fConditionalName[n] = name;
        doc.fConditionalState[n] = dlg.StateCheckBox[std::size_t(r)]->value();
    }
}
