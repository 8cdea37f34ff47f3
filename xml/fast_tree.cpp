/*
 * Overloads picked by the slice's character type let the tree templates get a QString from either
 * text.
 */
#include "xml/fast_tree.h"

#include "platform/mac_roman.h"

namespace xml {

QString toText(std::string_view bytes) { return platform::fromMacRoman(bytes.data(), qsizetype(bytes.size())); }

QString toText(std::u16string_view units) { return QString(reinterpret_cast<const QChar *>(units.data()), qsizetype(units.size())); }

} // namespace xml
