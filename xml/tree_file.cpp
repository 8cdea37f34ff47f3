/*
 * Loads a file into a tree: the bytes are read whole, their line ends brought to CR, and the
 * result parsed. Each early return leaves the tree as clear made it.
 */
#include "xml/tree_file.h"

#include "foundation/app_string.h"
#include "foundation/line_endings.h"
#include "foundation/path_helpers.h"
#include "platform/binary_stream.h"

#include <limits>

namespace xml {

ParseEnd readTreeFile(Tree &tree, const QString &path, std::int64_t elementLimit)
{
    tree.clear();
    const auto stream = platform::BinaryStream::open(GeneralLib::MyGetFolderItem(path), platform::BinaryStream::Mode::Read);
    if (!stream)
        return ParseEnd::Complete;
    // The parser holds a file's length in 32 bits; a longer file is not read at all.
    const qint64 length = stream->length();
    // Tested before the read, so an overlong file is never loaded; 2147483645 bytes is the longest
    // that passes.
    if (length > std::numeric_limits<std::int32_t>::max() - 2)
        return ParseEnd::Complete;
    stream->setPosition(0);
    QByteArray bytes = stream->read(length);
    stream->close();
    if (bytes.isEmpty())
        return ParseEnd::Complete;
    const AppOptions &options = AppString::gAppOptions;
    // Filled in by the conversion; nothing here uses it.
    QString convention;
    bytes = GeneralLib::ConvertToCRDetecting(bytes, options.AutoDetectLineEndings, options.XMLLineEndings, convention);
    return tree.parse(bytes, elementLimit);
}

} // namespace xml
