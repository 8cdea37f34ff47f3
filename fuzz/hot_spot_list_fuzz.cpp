// A picture's hot-spot list as an image tag in a topic holds it: read record by record,
// written again and read back, as the hot-spot editor does on OK.
#include "fuzz/fuzz_support.h"
#include "images/hot_spot_list.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***) { return 0; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const fuzz::InputScope scope;
    const QString list = fuzz::utf8Of(data, size);

    const std::vector<Hotspot> records = HotspotList::read(list);
    // Every "|" separates two records, empty ones included; only the empty text has none.
    const auto expected = list.isEmpty() ? 0 : static_cast<std::size_t>(list.count(u'|')) + 1;
    if (records.size() != expected)
        fuzz::fail("a record was lost or made up");

    const QString written = HotspotList::write(records);
    if (HotspotList::read(written) != records)
        fuzz::fail("a written list does not read back the same");
    if (HotspotList::write(HotspotList::read(written)) != written)
        fuzz::fail("writing a written list changes it");
    return 0;
}
