#include "actions/parameters.h"

#include "actions/parameter_file_lines.h"
#include "document/help_document.h"
#include "foundation/path_helpers.h"
#include "platform/binary_stream.h"
#include "platform/mac_roman.h"
#include "platform/text_compare.h"
#include "platform/utf8.h"
#include "platform/yield.h"

#include <QtGlobal>
#include <algorithm>
#include <optional>

namespace {

const QString kAssignment = QStringLiteral(" = ");
const QString kTokenDelimiter = QStringLiteral("$$");

// The lines of the file that can give a parameter, up to the last one kept, joined by CR,
// with its first line (whose byte order mark the UTF-8 reading drops, as of the whole file).
// The encoding is judged over every line taken. Nothing when the file cannot be read.
std::optional<QString> readParameterText(const QString &path)
{
    const platform::FolderItem item = GeneralLib::MyGetFolderItem(path);
    if (item.isNull() || !item.exists() || item.isFolder())
        return std::nullopt;
    const auto stream = platform::BinaryStream::open(item, platform::BinaryStream::Mode::Read);
    if (!stream)
        return std::nullopt;
    QByteArray kept;
    bool first = true;
    bool utf8 = true;
    std::int32_t parameters = 0;
    ReadParameterLines([&stream](qsizetype count) { return stream->read(count); },
                       [&](const QByteArray &line) {
                           utf8 = utf8 && platform::fromStrictUtf8(line).has_value();
                           const bool parameter = line.contains(" = ");
                           if (first || parameter) {
                               if (!first)
                                   kept += char(13);
                               kept += line;
                           }
                           first = false;
                           return !parameter || ++parameters < HelpDocument::MaxParameters;
                       });
    stream->close();
    return utf8 ? platform::fromStrictUtf8(kept).value_or(QString()) : platform::fromMacRoman(kept);
}

void storeParameters(HelpDocument &doc, const QString &text)
{
    // The file's lines were joined by CR above, whatever the program's line break is set to.
    const QStringList lines = text.split(QChar(13));
    for (const QString &line : lines) {
        if (doc.fParameterCount >= HelpDocument::MaxParameters)
            break; // lines past the last slot are not kept
        const qsizetype first = line.indexOf(kAssignment);
        if (first >= 0) {
            const QString rest = line.mid(first + kAssignment.size());
            const qsizetype second = rest.indexOf(kAssignment);
            ++doc.fParameterCount;
            doc.fParameterNames[doc.fParameterCount] = line.left(first);
            doc.fParameterValues[doc.fParameterCount] = second < 0 ? rest : rest.left(second);
        }
        platform::yield();
    }
}

// Parameters switch the conditionals named "$$..." that they define; an undefined one keeps
// its state. True when a state changed.
bool applyParameterConditionals(HelpDocument &doc)
{
    bool changed = false;
    const std::int32_t count = std::clamp(doc.fConditionalCount, 0, HelpDocument::MaxConditionals);
    for (std::int32_t i = 1; i <= count; ++i) {
        const QString &name = doc.fConditionalName[i];
        QString value;
        if (name.size() > 2 && name.startsWith(kTokenDelimiter) && GetParameterValue(doc, name, value)) {
            const bool state = value.toLower() == u"true";
            if (state != doc.fConditionalState[i]) {
                doc.fConditionalState[i] = state;
                changed = true;
            }
        }
        platform::yield();
    }
    return changed;
}

} // namespace

bool isSafeParameterFileName(const QString &name)
{
    if (name.isEmpty() || name == u"." || name == u"..")
        return false;
    return !name.contains(ViewConst::GetPathSeparator()) && !name.contains(u'/');
}

QString parameterFilePath(const HelpDocument &doc)
{
    if (!isSafeParameterFileName(doc.fParameterFile))
        return {};
    // Without the folder the name alone would be looked up as a volume.
    const QString folder = ViewConst::GetApplicationPath();
    return folder.isEmpty() ? QString() : folder + doc.fParameterFile;
}

QString parameterFileText(const QByteArray &bytes)
{
    if (std::optional<QString> text = platform::fromStrictUtf8(bytes))
        return *text;
    return platform::fromMacRoman(bytes);
}

void ReadParameterFile(HelpDocument &doc)
{
    doc.fParameterCount = 0;
    const QString path = parameterFilePath(doc);
    if (path.isEmpty()) {
        if (!doc.fParameterFile.isEmpty())
            qWarning("parameter file name refused (not a file name in the application folder): %s",
                     qUtf8Printable(doc.fParameterFile));
    } else if (const std::optional<QString> text = readParameterText(path)) {
        storeParameters(doc, *text);
    }

    if (applyParameterConditionals(doc)) {
        doc.fIndexMacOS9.clear();
        doc.fIndexMacOSX.clear();
    }
}

bool GetParameterValue(const HelpDocument &doc, const QString &name, QString &value)
{
    value.clear();
    const std::int32_t count = std::clamp(doc.fParameterCount, 0, HelpDocument::MaxParameters);
    for (std::int32_t i = 1; i <= count; ++i) {
        if (platform::equalsIgnoringCase(doc.fParameterNames[i], name)) {
            value = doc.fParameterValues[i];
            return true;
        }
        platform::yield();
    }
    return false;
}

void ParameterReplacement(const HelpDocument &doc, QString &text)
{
    const QString folderToken = QString::fromLatin1(kVeltorineFolderToken);
    std::optional<QString> folderPath; // looked up once, when the token first occurs

    qsizetype open = text.indexOf(kTokenDelimiter);
    while (open >= 0) {
        const qsizetype close = text.indexOf(kTokenDelimiter, open + 2);
        if (close < 0)
            break;
        const QString token = text.mid(open, close + 2 - open);
        QString value;
        bool defined = false;
        if (platform::equalsIgnoringCase(token, folderToken)) {
            if (!folderPath)
                folderPath = ViewConst::GetApplicationPath();
            value = *folderPath;
            defined = true;
        } else {
            defined = GetParameterValue(doc, token, value);
        }

        qsizetype next = close + 2;
        if (defined) {
            text.replace(open, close + 2 - open, value);
            next = open + value.size(); // the value is never scanned
        }
        open = text.indexOf(kTokenDelimiter, next);
        platform::yield();
    }
}
