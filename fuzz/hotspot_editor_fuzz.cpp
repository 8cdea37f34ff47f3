// A hot-spot list as the hot-spot editor takes it and hands it back on OK, unshown: every
// record kept refers to an action with a title, and the list reads back as written.
#include "document/help_document.h"
#include "fuzz/fuzz_support.h"
#include "images/hot_spot_list.h"
#include "images/hotspot_dlg.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::startWidgetApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const fuzz::InputScope scope;
    // One model serves every input and is filled on the first call only. The editor and the checks
    // after OK use the same titles, so a record is judged against the actions it was edited with.
    static HelpDocument doc;
    static const bool filled = [] {
        HelpDocument &d = doc;
        // Action 3 gets no title although the count is 4, so a record for it is within the count
        // and still must not survive OK.
        d.fActionCount = 4;
        d.fActionTitle[1] = QStringLiteral("Open");
        d.fActionTitle[2] = QStringLiteral("No Action");
        d.fActionTitle[4] = QStringLiteral("a,b");
        QImage p(30, 12, QImage::Format_ARGB32);
        p.fill(Qt::white);
        d.fImageCount = 1;
        d.fImage[1] = p;
        d.fImageX[1] = 30;
        d.fImageY[1] = 12;
        d.fImagePixelString[1] = QStringLiteral("FFFFFF");
        return true;
    }();
    (void)filled;
    const QString list = fuzz::utf8Of(data, size);
    THotspotDlg editor(doc);
    editor.Init(1, list);
    if (editor.fHotspots != list)
        fuzz::fail("Init changed the list");
    // Counted before OK: the rows are the upper limit for the records kept. OK may drop some, but
    // "a|b" reads back as two records and so needs at least two rows.
    const int rows = editor.HotspotList.listCount();
    editor.OKBtnClick();
    const std::vector<Hotspot> kept = HotspotList::read(editor.fHotspots);
    if (!editor.fHotspots.isEmpty() && qsizetype(kept.size()) > rows)
        fuzz::fail("OK made up a record");
    for (const Hotspot &h : kept) {
        // The title is looked up only once refersToAction has accepted the number.
        if (!h.refersToAction(doc.fActionCount) || doc.fActionTitle[h.action].isEmpty())
            fuzz::fail("OK kept a record without an action");
    }
    if (HotspotList::write(kept) != editor.fHotspots)
        fuzz::fail("the list OK wrote does not read back");
    return 0;
}
