// An image attribute string as a topic's picture tag holds it, read, written again and read
// back, as editing a picture's attributes does.
#include "foundation/attribute_string.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***) { return 0; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const fuzz::InputScope scope;
    const QString attributes = fuzz::utf8Of(data, size);

    AttributeCollection collection;
    AppConst::ImageCaptionParse(attributes, collection);
    QString rebuilt;
    AppConst::ImageCaptionBuild(rebuilt, collection);
    AttributeCollection again;
    AppConst::ImageCaptionParse(rebuilt, again);

    // Escaped free text can neither close a tag nor form a separator, and comes back whole
    // unless it already held an escape code.
    const QString escaped = AppConst::AddEscape(attributes);
    if (escaped.contains(u'[') || escaped.contains(u']') || escaped.contains(u'/'))
        fuzz::fail("an escaped text still holds a tag or separator character");
    if (!attributes.contains(QStringLiteral("&#$")) && AppConst::RemoveEscape(escaped) != attributes)
        fuzz::fail("an escaped text does not come back");
    return 0;
}
