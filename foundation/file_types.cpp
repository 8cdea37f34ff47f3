/*
 * Looks file types up by name in a small built-in table that is walked from the top.
 */
#include "foundation/file_types.h"

#include "platform/text_compare.h"

#include <array>

namespace FileTypes {

namespace {
// Built on the first call and kept until the program ends, so the pointers that find returns stay
// valid and are not the caller's to delete.
const std::array<FileType, 6> &table()
{
    static const std::array<FileType, 6> entries{{
        {QStringLiteral("veltorine"), QStringLiteral(".vtrn"), QStringLiteral("VTRN"), QStringLiteral("vtrn")},
        {QStringLiteral("text"), QStringLiteral(".txt"), QStringLiteral("TEXT"), QStringLiteral("text")},
        {QStringLiteral("anyfile"), QString(), QStringLiteral("????"), QStringLiteral("????")},
        {QStringLiteral("application"), QString(), QStringLiteral("APPL"), QStringLiteral("????")},
        // The translation files of Glossmere.
        {QStringLiteral("lang"), QStringLiteral(".lang"), QStringLiteral("LANG"), QStringLiteral("vtrn")},
        {QStringLiteral("veltorine/app"), QString(), QStringLiteral("APPL"), QStringLiteral("vtrn")},
    }};
    return entries;
}
} // namespace

const FileType *find(const QString &name)
{
    for (const FileType &entry : table()) {
        // No two names in the table are equal ignoring case, so the first match is the only one.
        if (platform::equalsIgnoringCase(entry.name, name))
            return &entry;
    }
    return nullptr;
}

} // namespace FileTypes
