// Another help document of any content, whose topic titles a topic picker lists.
#include "app/external_topic_titles.h"
#include "fuzz/fuzz_support.h"
#include "platform/folder_item.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // Reading the file can pose a box (an element with too many attributes).
    fuzz::startWidgetApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const fuzz::InputScope scope;
    static const QString posix = fuzz::scratchPath(QStringLiteral("Other.vtrn"));
    fuzz::writeInputFile(posix, data, size);
    static const QString path = platform::FolderItem::fromPosixPath(posix).pathText();
    if (path.isEmpty())
        fuzz::fail("no path text for the scratch file");
    // Each title is an element of the file, so there are fewer than it has bytes.
    if (ExternalTopicTitles(path).size() > qsizetype(size))
        fuzz::fail("more titles than the file can hold");
    return 0;
}
