// A preferences file of any content, read at start-up the way the program reads it.
#include "document/preferences.h"
#include "foundation/app_string.h"
#include "foundation/line_break.h"
#include "foundation/option_name.h"
#include "fuzz/fuzz_support.h"
#include "platform/folder_item.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // A file that is not a preferences file is reported in a box.
    fuzz::startWidgetApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const fuzz::InputScope scope;
    const QString posix = fuzz::scratchPath(QStringLiteral("1.0.ini"));
    fuzz::writeInputFile(posix, data, size);
    ViewConst::gCR = QStringLiteral("\r");
    GeneralConst::gOptionName = platform::FolderItem::fromPosixPath(posix).pathText();

    const std::optional<int> exitCode = LoadOptionsAtStartUp();
    if (exitCode && *exitCode != 1)
        fuzz::fail("a file that is not preferences quits with another code");
    return 0;
}
