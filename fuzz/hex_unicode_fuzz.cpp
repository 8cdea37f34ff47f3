// Hex-Unicode texts of a document file: the decoder on any text, and the memory-block
// decoder on any bytes with a count taken from the input.
#include "foundation/hex_unicode.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***) { return 0; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const fuzz::InputScope scope;
    const QByteArray bytes = fuzz::bytesOf(data, size);
    const QString hex = QString::fromLatin1(bytes);

    const QString text = ViewConst::HexToUnicode(hex);
    if (text.size() != hex.size() / 4)
        fuzz::fail("one code unit per four digits");
    // Any text, unpaired surrogates included, comes back from its hex form.
    const QString units(reinterpret_cast<const QChar *>(bytes.constData()), bytes.size() / 2);
    if (ViewConst::HexToUnicode(ViewConst::UnicodeToHex(units)) != units)
        fuzz::fail("a text does not survive its hex form");
    ViewConst::HexToByte(hex);

    // A count from the input, right or wrong, never reaches past either buffer.
    const std::int32_t count = size > 0 ? static_cast<std::int8_t>(data[0]) * 64 : 0;
    QByteArray decoded(bytes.size() / 3, '\0');
    ViewConst::MemoryBlockHexToByte(bytes, decoded, count);
    QByteArray encoded(bytes.size() / 3, '\0');
    ViewConst::MemoryBlockByteToHex(bytes, encoded, count);
    ViewConst::detail::swapBytePairs(encoded, count);
    return 0;
}
