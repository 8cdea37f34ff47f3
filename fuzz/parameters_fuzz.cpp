// A parameter file of any content in the application folder, read for a document whose
// "$$" conditionals it can switch; then the same text with its tokens replaced.
#include "actions/parameters.h"
#include "document/help_document.h"
#include "fuzz/fuzz_support.h"
#include "platform/app_folders.h"

#include <QTemporaryDir>
#include <memory>

namespace {

QTemporaryDir &applicationFolder()
{
    static QTemporaryDir dir;
    return dir;
}

HelpDocument &document()
{
    static const auto doc = [] {
        auto d = std::make_unique<HelpDocument>();
        d->fParameterFile = QStringLiteral("Veltorine.prm");
        return d;
    }();
    return *doc;
}

// "$$" conditionals the file may switch, and one it cannot.
void resetConditionals(HelpDocument &doc)
{
    const std::pair<const char *, bool> conditionals[] = {{"$$Beta$$", false}, {"$$Pro$$", true}, {"Plain", true}};
    doc.fConditionalCount = 0;
    for (const auto &[name, state] : conditionals) {
        ++doc.fConditionalCount;
        doc.fConditionalName[doc.fConditionalCount] = QString::fromUtf8(name);
        doc.fConditionalState[doc.fConditionalCount] = state;
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    if (!applicationFolder().isValid())
        fuzz::fail("no temporary folder");
    platform::setApplicationFolder(applicationFolder().path());
    document();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const fuzz::InputScope scope;
    const QByteArray bytes = fuzz::bytesOf(data, size);
    fuzz::writeInputFile(applicationFolder().filePath(QStringLiteral("Veltorine.prm")), data, size);
    HelpDocument &doc = document();
    resetConditionals(doc);
    ReadParameterFile(doc);

    QString text = parameterFileText(bytes);
    ParameterReplacement(doc, text);
    return 0;
}
