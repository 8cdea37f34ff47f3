// A help document file of any content, read into a new model the way opening does.
#include "document/echo_document_host.h"
#include "document/help_document.h"
#include "foundation/app_options.h"
#include "foundation/app_string.h"
#include "foundation/line_break.h"
#include "fuzz/fuzz_support.h"
#include "platform/folder_item.h"

#include <memory>
#include <optional>

namespace {

// A new model for every input, made in the same storage: the model is megabytes, and a fresh
// heap block each time would keep the address sanitizer busy recycling its quarantine.
std::optional<HelpDocument> &model()
{
    static const auto storage = std::make_unique<std::optional<HelpDocument>>();
    return *storage;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // A file that fails to read is reported in a box.
    fuzz::startWidgetApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const fuzz::InputScope scope;
    const QString posix = fuzz::scratchPath(QStringLiteral("Help.vtrn"));
    fuzz::writeInputFile(posix, data, size);
    ViewConst::gCR = QStringLiteral("\r");
    AppString::gAppOptions = AppOptions{};

    EchoDocumentHost host;
    HelpDocument &doc = model().emplace();
    doc.SetOpeningDefaults(host);
    doc.fHelpFileName = platform::FolderItem::fromPosixPath(posix).pathText();
    doc.InitHelpFile(host);
    doc.ReadHelpFile(host);
    return 0;
}
