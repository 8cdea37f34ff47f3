// A parameter file of any content in the application folder, read for a document whose
// "$$" conditionals it can switch; then the same text with its tokens replaced. Its lines,
// read in small pieces with a small bound, must be those of the whole text converted to CR
// line ends, without the ones too long.
#include "actions/parameters.h"
#include "document/help_document.h"
#include "fuzz/fuzz_support.h"
#include "platform/app_folders.h"
#include "tests/support/parameter_lines.h"

#include <QByteArrayList>
#include <QTemporaryDir>
#include <algorithm>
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

// The first byte chooses the piece size and the longest line.
void checkLines(const QByteArray &bytes)
{
    const auto choice = bytes.isEmpty() ? 0u : unsigned(static_cast<unsigned char>(bytes.front()));
    const qsizetype piece = 1 + (choice & 7u);
    const qsizetype longest = (choice >> 3) * 4;

    if (parameterLinesInPieces(bytes, piece, longest) != parameterLinesOfTheWhole(bytes, longest))
        fuzz::fail("the lines read in pieces differ from those of the whole text");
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
    checkLines(bytes);
    return 0;
}
