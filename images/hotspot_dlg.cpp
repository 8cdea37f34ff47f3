/*
 * Edits an image tag's hot spots as text rows, each paired by index with a RowAction holding the
 * action numbers that the row text cannot carry. Init comes first: it fills the rows and the
 * pop-up and fits the picture, then LoadHotspot copies the selected row into the fields. Typing or
 * choosing goes the other way through SaveHotspot, and DrawHotspot outlines the row afresh. While
 * code fills the controls fCtrlEnabled is false, so those changes are not saved back. OKBtnClick
 * rebuilds fHotspots from the rows and their numbers.
 */
#include "images/hotspot_dlg.h"

#include "document/help_document.h"
#include "foundation/list_sorting.h"
#include "foundation/text_helpers.h"
#include "images/decoded_picture.h"
#include "images/hot_spot_list.h"
#include "platform/picture_scaling.h"
#include "platform/text_compare.h"
#include "platform/yield.h"

#include <algorithm>
#include <cmath>

namespace {

const QString kNoAction = QStringLiteral("No Action");
constexpr int kCanvasSide = 200;

platform::PushButton &hotspotButton(platform::Window &w, const char *name, const char *caption, int l, int t, int wd)
{
    auto &b = w.add<platform::PushButton>(QString::fromLatin1(name), l, t, wd, 20);
    b.setCaption(QString::fromUtf8(caption));
    return b;
}

platform::StaticText &hotspotLabel(platform::Window &w, const char *name, const char *text, int l, int t, int wd)
{
    auto &s = w.add<platform::StaticText>(QString::fromLatin1(name), l, t, wd, 20);
    s.setText(QString::fromUtf8(text));
    return s;
}

platform::EditField &edgeField(platform::Window &w, const char *name, int l)
{
    return w.add<platform::EditField>(QString::fromLatin1(name), l, 230, 32, 20);
}

// The title comes last because it may itself contain commas; parseRow relies on this order.
QString rowText(std::int32_t t, std::int32_t l, std::int32_t b, std::int32_t r, const QString &title)
{
    return QStringLiteral("%1,%2,%3,%4,").arg(t).arg(l).arg(b).arg(r) + title;
}

// The four edges of a row and its action part, the rest after the fourth comma.
struct RowParts
{
    std::int32_t edge[4] = {};
    QString action;
};

// Reads four edges and leaves the rest whole: "5,6,50,60,Open, then close" gives 5, 6, 50, 60 and
// the action "Open, then close". If commas run out, the start stays at the end of the row, so the
// remaining edges are read from empty text and the action is empty.
RowParts parseRow(const QString &row)
{
    RowParts parts;
    qsizetype from = 0;
    for (std::int32_t &edge : parts.edge) {
        qsizetype to = row.indexOf(u',', from);
        if (to < 0)
            to = row.size();
        edge = platform::leadingNumber(row.mid(from, to - from));
        from = std::min(to + 1, row.size());
    }
    parts.action = row.mid(from);
    return parts;
}

} // namespace

THotspotDlg::THotspotDlg(const HelpDocument &doc)
    : platform::Window(Frame::MovableModal, QStringLiteral("Hotspot"), 704, 306),
      OKBtn(hotspotButton(*this, "OKBtn", "OK", 615, 266, 69)),
      CancelBtn(hotspotButton(*this, "CancelBtn", "Cancel", 534, 266, 69)),
      ImageCanvas(add<platform::Canvas>(QStringLiteral("ImageCanvas"), 20, 18, 200, 200)),
      HotspotList(add<platform::ListBox>(QStringLiteral("HotspotList"), 236, 18, 450, 200)),
      HorizontalLabel(hotspotLabel(*this, "HorizontalLabel", "Horizontal:", 111, 230, 109)),
      VerticalLabel(hotspotLabel(*this, "VerticalLabel", "Vertical:", 19, 230, 90)),
      AddBtn(hotspotButton(*this, "AddBtn", "Add", 20, 266, 60)),
      DeleteBtn(hotspotButton(*this, "DeleteBtn", "Delete", 92, 266, 60)),
      TopLabel(hotspotLabel(*this, "TopLabel", "Top:", 236, 230, 29)),
      TopEdit(edgeField(*this, "TopEdit", 266)),
      LeftLabel(hotspotLabel(*this, "LeftLabel", "Left:", 307, 230, 29)),
      LeftEdit(edgeField(*this, "LeftEdit", 338)),
      BottomLabel(hotspotLabel(*this, "BottomLabel", "Bottom:", 382, 230, 50)),
      BottomEdit(edgeField(*this, "BottomEdit", 433)),
      RightLabel(hotspotLabel(*this, "RightLabel", "Right:", 477, 230, 38)),
      RightEdit(edgeField(*this, "RightEdit", 516)),
      ActionLabel(hotspotLabel(*this, "ActionLabel", "Action:", 236, 266, 45)),
      ActionPopup(add<platform::PopupMenu>(QStringLiteral("ActionPopup"), 286, 266, 179, 20)),
      m_doc(doc)
{
    for (const auto &control : controls())
        control->setTextFont(QString(), 12);
    OKBtn.setDefault(true);
    CancelBtn.setCancel(true);
    showEditor(false);

    OKBtn.onAction = [this] { OKBtnClick(); };
    CancelBtn.onAction = [this] { CancelBtn_Action(); };
    ImageCanvas.onMouseMove = [this](int x, int y) { ShowMouse(x, y); };
    ImageCanvas.onPaint = [this](platform::Graphics &g) {
        if (!fScaledPicture.isNull())
            g.drawImage(QRect(QPoint(0, 0), fScaledPicture.size()), fScaledPicture, fScaledPicture.rect());
        if (fOutlined) {
            g.setPen(ViewConst::GetColor(QStringLiteral("255.0.0")), 1);
            const QRect &o = fOutline;
            // QRect::right() would give x + width - 1, so the far edges are computed to put the
            // lines on the scaled edges themselves.
            const int right = o.x() + o.width();
            const int bottom = o.y() + o.height();
            g.drawLine(o.x(), o.y(), right, o.y());
            g.drawLine(right, o.y(), right, bottom);
            g.drawLine(right, bottom, o.x(), bottom);
            g.drawLine(o.x(), bottom, o.x(), o.y());
        }
    };
    HotspotList.onChange = [this] { LoadHotspot(); };
    AddBtn.onAction = [this] { AddBtn_Action(); };
    DeleteBtn.onAction = [this] { DeleteBtn_Action(); };
    for (platform::EditField *edit : {&TopEdit, &LeftEdit, &BottomEdit, &RightEdit})
        edit->onTextChange = [this] { SaveHotspot(); };
    ActionPopup.onChange = [this] { ActionPopup_Change(); };
}

// The clamp keeps loops and lookups inside the title array whatever count the document holds.
std::int32_t THotspotDlg::actionCount() const { return std::clamp(m_doc.fActionCount, 0, HelpDocument::MaxAction); }

QString THotspotDlg::actionTitle(std::int32_t n) const
{
    return n >= 1 && n <= actionCount() ? m_doc.fActionTitle[n] : QString();
}

void THotspotDlg::showEditor(bool shown)
{
    for (platform::Control *c : std::initializer_list<platform::Control *>{
             &TopLabel, &TopEdit, &LeftLabel, &LeftEdit, &BottomLabel, &BottomEdit, &RightLabel, &RightEdit,
             &ActionLabel, &ActionPopup})
        c->setVisible(shown);
}

// Adds to the list and to m_rowActions together; the same index must mean the same hot spot in
// both.
void THotspotDlg::addRow(const QString &text, std::int32_t readAction)
{
    HotspotList.addRow(text);
    m_rowActions.push_back(RowAction{readAction, false, 0});
}

void THotspotDlg::Init(std::int32_t pictureID, const QString &list)
{
    fCtrlEnabled = false;
    fHotspots = list;
    HotspotList.deleteAllRows();
    m_rowActions.clear();
    // Before "::" the compiler looks only for namespaces and types, so this is the namespace and
    // not the list box of the same name.
    HotspotList::Reader reader(list);
    Hotspot record;
    while (reader.next(record)) {
        const QString title = actionTitle(record.action);
        // A record whose action has no title is shown as "No Action", but its number is still kept
        // beside the row.
        addRow(rowText(record.top, record.left, record.bottom, record.right, title.isEmpty() ? kNoAction : title),
               record.action);
        platform::yield();
    }

    fWidth = 0;
    fHeight = 0;
    m_scale = 0;
    fScaledPicture = QImage();
    // A picture still waiting for the background loader is decoded first, as Export does:
    // without its size every edge touched would fall outside it and turn to 0.
    const QImage picture = decodedPicture(m_doc, pictureID);
    if (!picture.isNull() && picture.width() > 0 && picture.height() > 0) {
        fWidth = picture.width();
        fHeight = picture.height();
        // The smaller ratio fits both sides: a 400 x 100 picture gives min(0.5, 2) = 0.5 and is
        // shown at 200 x 50. Small pictures are enlarged, so 50 x 50 gets a scale of 4.
        m_scale = std::min(double(kCanvasSide) / fWidth, double(kCanvasSide) / fHeight);
        // A side too thin to round to a pixel keeps one.
        const int w = std::max(1, int(std::lround(m_scale * fWidth)));
        const int h = std::max(1, int(std::lround(m_scale * fHeight)));
        fScaledPicture = platform::scaledPicture(picture, w, h);
        HorizontalLabel.setText(QStringLiteral("Horizontal: ") + QString::number(fWidth));
        VerticalLabel.setText(QStringLiteral("Vertical: ") + QString::number(fHeight));
    }

    ActionPopup.deleteAllRows();
    ActionPopup.addRow(kNoAction);
    ActionPopup.setRowTag(0, 0);
    for (std::int32_t n = 1; n <= actionCount(); ++n) {
        const QString title = m_doc.fActionTitle[n];
        if (!title.isEmpty()) {
            ActionPopup.addRow(title);
            // Untitled actions get no row, so row and action numbers drift apart: if action 2 has
            // no title, action 3 sits in row 2. The tag keeps the real number.
            ActionPopup.setRowTag(ActionPopup.listCount() - 1, n);
        }
        platform::yield();
    }
    ActionPopup.setListIndex(-1);
    LoadHotspot();
}

// Row to fields. Saving is off until the end, because a save after the first field was set would
// write the old values of the others into the row.
void THotspotDlg::LoadHotspot()
{
    fCtrlEnabled = false;
    const int row = HotspotList.listIndex();
    showEditor(row >= 0);
    if (row >= 0) {
        const QString text = HotspotList.list(row);
        const RowParts parts = parseRow(text);
        // The fields show the row's text as it stands, not the numbers read from it.
        const QStringList fields = text.split(u',');
        platform::EditField *edits[4] = {&TopEdit, &LeftEdit, &BottomEdit, &RightEdit};
        // value gives an empty string when the row has fewer fields.
        for (int k = 0; k < 4; ++k)
            edits[k]->setText(fields.value(k));
        // Found by title, for display only. As saving is off, ActionPopup_Change does not mark the
        // row as chosen, and the number it was read with survives a mere selection.
        ActionPopup.setListIndex(ViewConst::IndexOfPopup(ActionPopup, parts.action));
    }
    DrawHotspot();
    DeleteBtn.setEnabled(row >= 0);
    fCtrlEnabled = true;
}

void THotspotDlg::AddBtn_Action()
{
    // A new hot spot covers the whole picture, or is all zeros without one. With action 0 it is
    // dropped on OK unless an action is chosen.
    addRow(rowText(0, 0, fHeight, fWidth, kNoAction), 0);
    HotspotList.setListIndex(HotspotList.listCount() - 1);
    LoadHotspot();
}

void THotspotDlg::DeleteBtn_Action()
{
    const int row = HotspotList.listIndex();
    if (row < 0)
        return;
    fCtrlEnabled = false;
    HotspotList.removeRow(row);
    // Erased at the same index as the list row; otherwise each later row would take its
    // neighbour's action.
    m_rowActions.erase(m_rowActions.begin() + row);
    LoadHotspot();
}

void THotspotDlg::ActionPopup_Change()
{
    const int row = HotspotList.listIndex();
    if (!fCtrlEnabled || row < 0)
        return;
    // The pop-up row's own action number: titles may repeat, or read "No Action".
    const int chosen = ActionPopup.listIndex();
    // Recorded before SaveHotspot, which stores only the title in the row. Editing just the edges
    // never sets this mark.
    m_rowActions[std::size_t(row)].chosen = true;
    m_rowActions[std::size_t(row)].chosenNumber = chosen >= 0 ? ActionPopup.rowTag(chosen).toInt() : 0;
    SaveHotspot();
}

// Fields to row. An edge outside the picture moves to its own default side: at height 100, a top
// of 150 becomes 0 and a bottom of 150 becomes 100. Without a picture both sizes are 0, so every
// edge ends as 0. The corrected numbers go only to the row, and the field keeps what was typed
// until the row is loaded again.
void THotspotDlg::SaveHotspot()
{
    const int row = HotspotList.listIndex();
    if (!fCtrlEnabled || row < 0)
        return;
    const QString title = ActionPopup.listIndex() >= 0 ? ActionPopup.text() : kNoAction;
    std::int32_t t = platform::leadingNumber(TopEdit.text());
    std::int32_t l = platform::leadingNumber(LeftEdit.text());
    std::int32_t b = platform::leadingNumber(BottomEdit.text());
    std::int32_t r = platform::leadingNumber(RightEdit.text());
    if (t < 0 || t > fHeight)
        t = 0;
    if (l < 0 || l > fWidth)
        l = 0;
    if (b < 0 || b > fHeight)
        b = fHeight;
    if (r < 0 || r > fWidth)
        r = fWidth;
    HotspotList.setCell(row, 0, rowText(t, l, b, r, title));
    DrawHotspot();
}

// Works from the row and not the fields, so it shows the corrected edges. At scale 0.5, the edges
// 20,40,60,120 (top, left, bottom, right) give corners (20,10) and (60,30), an outline 40 wide and
// 20 high.
void THotspotDlg::DrawHotspot()
{
    fOutlined = false;
    fOutline = QRect();
    const int row = HotspotList.listIndex();
    // Without a picture there is nothing to outline on.
    if (row >= 0 && m_scale > 0) {
        const RowParts p = parseRow(HotspotList.list(row));
        const int x1 = int(std::lround(p.edge[1] * m_scale));
        const int y1 = int(std::lround(p.edge[0] * m_scale));
        const int x2 = int(std::lround(p.edge[3] * m_scale));
        const int y2 = int(std::lround(p.edge[2] * m_scale));
        fOutline = QRect(x1, y1, x2 - x1, y2 - y1);
        fOutlined = true;
    }
    ImageCanvas.invalidate();
}

void THotspotDlg::ShowMouse(std::int32_t x, std::int32_t y)
{
    // The inverse of the drawing scale: canvas 100 at scale 0.5 is picture pixel 200. Nothing
    // limits it to the picture, so a position beside it reads as more than its size.
    const auto picturePixel = [this](std::int32_t v) { return m_scale > 0 ? std::int32_t(std::lround(v / m_scale)) : 0; };
    HorizontalLabel.setText(QStringLiteral("Horizontal: ") + QString::number(picturePixel(x)));
    VerticalLabel.setText(QStringLiteral("Vertical: ") + QString::number(picturePixel(y)));
}

// Edges come from the row text, the action from its RowAction: a choice made in the pop-up wins,
// even "No Action" with 0, and otherwise the number read is kept if that action still has a title.
// Rows left with 0 are dropped. Looking the number up by title could pick another action with the
// same title.
void THotspotDlg::OKBtnClick()
{
    std::vector<Hotspot> records;
    for (int row = 0; row < HotspotList.listCount(); ++row) {
        const RowParts p = parseRow(HotspotList.list(row));
        const RowAction &a = m_rowActions[std::size_t(row)];
        std::int32_t n = 0;
        if (a.chosen)
            n = a.chosenNumber;
        else if (!actionTitle(a.read).isEmpty())
            n = a.read;
        if (n != 0)
            records.push_back(Hotspot{p.edge[0], p.edge[1], p.edge[2], p.edge[3], n});
        platform::yield();
    }
    fHotspots = HotspotList::write(records);
    // The button's name tells the caller which way the window was closed.
    fBtnName = OKBtn.name();
    hide();
}

// The row edits are left behind: fHotspots still holds the list given to Init.
void THotspotDlg::CancelBtn_Action()
{
    fBtnName = CancelBtn.name();
    hide();
}
