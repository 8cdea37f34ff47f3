// Import: a filled-in translation file applied to the help document, written as a converted
// copy beside it.
#include "foundation/path_helpers.h"
#include "platform/binary_stream.h"
#include "platform/edit_field.h"
#include "platform/static_text.h"
#include "platform/yield.h"
#include "tools/glossmere/glossmere.h"
#include "tools/glossmere/translation_file.h"
#include "tools/glossmere/translation_import.h"
#include "tools/glossmere/translation_reader.h"
#include "tools/tool_common/tool_fields.h"
#include "tools/tool_common/tool_messages.h"

#include <optional>

namespace {

// Starts each note in endNotes, so notes can be appended to a finished sentence without further
// punctuation.
const QString kBreak = QString(ToolCommon::gLineBreak);

// The file's bytes as they are, taken as UTF-8; nothing when it cannot be read.
std::optional<QString> ReadUnicodeText(const QString &path)
{
    // An empty file still opens and yields an empty string, which goes on to the header check.
    // Only a failed open gives nullopt, so the caller can word the two failures differently.
    const auto stream = platform::BinaryStream::open(GeneralLib::MyGetFolderItem(path), platform::BinaryStream::Mode::Read);
    if (!stream)
        return std::nullopt;
    return QString::fromUtf8(stream->readAll());
}

// Meant for a reader whose isBroken() holds, since any stop other than OpenEnd is worded as a
// missing translation line. The line number differs in meaning too: for OpenEnd it is the line of
// the "%%Translation:" marker, for a missing translation the line of the entry's key.
QString brokenFileText(const TranslationReader &reader)
{
    const QString line = QString::number(reader.stopLine());
    const QString what = reader.stop() == TranslationReader::Stop::OpenEnd
                             ? QStringLiteral("No \"%%\" follows the translation that starts on line ") + line
                             : QStringLiteral("No \"%%Translation:\" follows the entry that starts on line ") + line;
    return what + QStringLiteral(". Nothing was written.");
}

// Called only when stoppedEarly() holds, so the default branch stands for MarkerInText. The result
// is a noun phrase that endNotes completes with "ends the file".
QString stopCause(const TranslationReader &reader)
{
    switch (reader.stop()) {
    case TranslationReader::Stop::SecondSeparator:
        return QStringLiteral("a second separator \"%%---\"");
    case TranslationReader::Stop::UnknownKey:
        return QStringLiteral("the unknown key \"%%") + reader.stopKey() + QStringLiteral(":\"");
    default:
        return QStringLiteral("a \"%%\" inside a text");
    }
}

// What the end message adds for an import that did not apply everything.
QString endNotes(const TranslationReader &reader, const TranslationImport &import)
{
    // Stays empty when every group matched and the reader ran to the end, so the caller can append
    // the result unconditionally.
    QString notes;
    if (const std::int32_t n = import.unmatchedGroups(); n == 1)
        notes += kBreak + QStringLiteral("1 entry group matched no text and was not applied.");
    else if (n > 1)
        notes += kBreak + QString::number(n) + QStringLiteral(" entry groups matched no text and were not applied.");
    if (reader.stoppedEarly())
        notes += kBreak + QStringLiteral("Reading stopped at line ") + QString::number(reader.stopLine()) +
                 QStringLiteral(": ") + stopCause(reader) +
                 QStringLiteral(" ends the file. Entries after it were not applied.");
    return notes;
}

} // namespace

// Entries change m_doc in memory while they are read, and no file is written until WriteHelpFile
// at the end. A translation file that turns out broken halfway therefore produces no converted
// copy. A file that merely stops early is still written, and the end message tells where reading
// stopped.
void Glossmere::ImportTranslationFile()
{
    if (!readDocumentForOperation())
        return;

    const QString path = ToolCommon::pathBeside(TranslationFileEdit, fHelpFileName);
    if (!ToolCommon::fileFound(QStringLiteral("Translation File"), path))
        return;
    const std::optional<QString> text = ReadUnicodeText(path);
    if (!text) {
        ToolCommon::showPathMessage(QStringLiteral("Translation File Not Read"), path);
        return;
    }
    TranslationReader reader(*text);
    // Must come before the loop: without the header, any text with a "%%" in it would be taken for
    // entries.
    if (!reader.hasHeader()) {
        ToolCommon::showMessage(QStringLiteral("Invalid File Format"),
                    QStringLiteral("The Translation file must be saved with Unicode-8 encoding and contain the text, "
                                   "Veltorine Language Translation, in the first line."));
        return;
    }

    TranslationImport import(*m_doc);
    // Positions count from 1, and GetNextKeyword moves this one behind each entry it returns. The
    // loop must hand the same variable back unchanged, or entries would be skipped or read twice.
    std::int32_t position = 1;
    std::int32_t kind = 0;
    QString sourceText;
    QString translation;
    while (reader.GetNextKeyword(position, kind, sourceText, translation)) {
        UpdateStatus(kind, sourceText);
        import.apply(kind, sourceText, translation);
        platform::yield();
    }
    // The loop ends the same way for a finished, an early stopped and a broken file. Only the
    // broken one gives up here; the early stop is reported by endNotes after writing.
    if (reader.isBroken()) {
        StatusLabel.setText(QString());
        ToolCommon::showMessage(QStringLiteral("Invalid Translation File"), brokenFileText(reader));
        return;
    }
    StatusLabel.setText(QStringLiteral("Processing Completed"));

    const QString output = GetOutputHelpFile();
    if (output.isEmpty())
        return;
    // WriteHelpFile is given no path, so the document has to carry the new name before the call.
    // The path from HelpFileEdit is thereby kept apart from the output.
    m_doc->fHelpFileName = output;
    if (!m_doc->WriteHelpFile(m_host, HelpDocument::FileForm::Tool)) {
        ToolCommon::showPathMessage(QStringLiteral("Help File Not Written"), output);
        return;
    }
    ToolCommon::showMessage(QStringLiteral("Help File Updated"),
                QStringLiteral("Translation strings have been applied to help file.") + endNotes(reader, import));
    // Reached only after a successful write; each failure above returns first and leaves the
    // window open for another try.
    close();
}

// Puts "Converted " before the file name and keeps the folder: "Guide.vtrn" becomes "Converted
// Guide.vtrn" beside it. No separator is added, so the folder part has to end in one. An empty
// result means the message was already shown and the caller just returns.
QString Glossmere::GetOutputHelpFile()
{
    const QString path = ToolCommon::fieldPath(HelpFileEdit);
    if (path.isEmpty()) {
        ToolCommon::showMessage(QStringLiteral("Help File Undefined"),
                    QStringLiteral("First select a help and translation file, then click this button."));
        return {};
    }
    return ViewConst::ExtractFilePath(path) + QStringLiteral("Converted ") + ViewConst::ExtractFileName(path);
}

void Glossmere::UpdateStatus(std::int32_t kind, const QString &sourceText)
{
    // Kind 17 with the source text "Setup" shows as "Processing...TopicTitle:Setup"; without a
    // source text the colon is left out as well.
    QString status = QStringLiteral("Processing...") + TranslationFile::keyName(kind);
    if (!sourceText.isEmpty())
        status += QLatin1Char(':') + sourceText;
    StatusLabel.setText(status);
}
