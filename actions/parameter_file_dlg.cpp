#include "actions/parameter_file_dlg.h"

#include "actions/parameters.h"
#include "document/help_document.h"
#include "foundation/line_endings.h"
#include "foundation/path_helpers.h"
#include "foundation/report_boxes.h"
#include "foundation/strings.h"
#include "foundation/text_file_writer.h"
#include "platform/binary_stream.h"
#include "platform/modal.h"

#include <QColor>
#include <optional>

namespace {

constexpr std::int32_t kUnreadableFile = 10029;
const QString kDefaultName = QStringLiteral("Veltorine.prm");

template <class T>
T &parameterControl(platform::Window &w, const char *name, int left, int top, int width, int height)
{
    return w.add<T>(QString::fromLatin1(name), left, top, width, height);
}

// The editor holds the whole file, so a larger one is refused rather than cut.
constexpr qsizetype kLargestEditedFile = 1024 * 1024;
const QString kTooLarge = QStringLiteral(
    "PARAMETER FILE TOO LARGE.  The parameter file editor opens files of at most 1 MB (1,048,576 bytes): ");

// The file's text with its own line ends, and the name of the line ends its first break
// shows, which lines typed in the editor get. A missing file is the empty text.
struct ParameterFileText
{
    QString text;
    QString lineEnding = QString::fromLatin1(GeneralLib::kMacintoshLineEndings);
};

enum class Refusal { None, Unreadable, TooLarge };

// Nothing, and why, when the file exists but cannot be read or is larger than the editor
// holds; no more than one byte past that is ever read.
std::optional<ParameterFileText> readParameterFile(const QString &path, Refusal &refusal)
{
    refusal = Refusal::Unreadable;
    if (!ViewConst::FileExists(path))
        return ParameterFileText{};
    const platform::FolderItem item = GeneralLib::MyGetFolderItem(path);
    if (item.isNull() || item.isFolder())
        return std::nullopt;
    const auto stream = platform::BinaryStream::open(item, platform::BinaryStream::Mode::Read);
    if (!stream)
        return std::nullopt;
    QByteArray bytes;
    // The length a file claims is not trusted: it may grow, or read longer than it says.
    while (stream->length() <= kLargestEditedFile && bytes.size() <= kLargestEditedFile) {
        const QByteArray piece = stream->read(kLargestEditedFile + 1 - bytes.size());
        if (piece.isEmpty())
            break;
        bytes += piece;
    }
    const bool tooLarge = stream->length() > kLargestEditedFile || bytes.size() > kLargestEditedFile;
    stream->close();
    if (tooLarge) {
        refusal = Refusal::TooLarge;
        return std::nullopt;
    }
    refusal = Refusal::None;
    ParameterFileText file;
    file.text = parameterFileText(bytes);
    GeneralLib::HandleLineEndings(file.text, QString(), file.lineEnding);
    return file;
}

} // namespace

ParameterFileDlg::ParameterFileDlg()
    : platform::Window(Frame::MovableModal, QStringLiteral("Parameter File"), 684, 304),
      Memo(add<platform::EditField>(QStringLiteral("Memo"), 10, 10, 664, 240, true)),
      StaticText1(parameterControl<platform::StaticText>(*this, "StaticText1", 10, 258, 420, 36)),
      CancelBtn(parameterControl<platform::PushButton>(*this, "CancelBtn", 524, 272, 69, 20)),
      OKBtn(parameterControl<platform::PushButton>(*this, "OKBtn", 605, 272, 69, 20))
{
    CreateControls();
}

void ParameterFileDlg::CreateControls()
{
    Memo.setBorder(true);
    Memo.setScrollBar(true);
    Memo.setHorizontalScrollBar(true);
    Memo.setAcceptTabs(false);
    Memo.setTextFont(QStringLiteral("System"), 12);
    StaticText1.setMultiline(true);
    StaticText1.setTextColor(QColor(0x66, 0xCC, 0xFF));
    StaticText1.setText(QStringLiteral("One parameter per line with format:") + QChar(13) +
                        QStringLiteral("$$ParameterName$$ = Parameter Value"));
    CancelBtn.setCaption(QStringLiteral("Cancel"));
    CancelBtn.setCancel(true);
    OKBtn.setCaption(QStringLiteral("OK"));
    OKBtn.setDefault(true);
    OKBtn.onAction = [this] { OKBtn_Action(); };
    CancelBtn.onAction = [this] { CancelBtn_Action(); };
}

void ParameterFileDlg::OKBtn_Action()
{
    fBtnName = QStringLiteral("OKBtn");
    hide();
}

void ParameterFileDlg::CancelBtn_Action()
{
    fBtnName = QStringLiteral("CancelBtn");
    hide();
}

bool EditParameterFile(HelpDocument &doc, QString &parameterFileName)
{
    if (parameterFileName.isEmpty())
        parameterFileName = kDefaultName;
    doc.fParameterFile = parameterFileName;
    const QString path = parameterFilePath(doc);
    if (path.isEmpty()) {
        GeneralLib::PoseConflictDialog(
            QStringLiteral("INVALID PARAMETER FILE.  The parameter file must be named without a path: ") +
            parameterFileName);
        return false;
    }
    Refusal refusal = Refusal::None;
    const std::optional<ParameterFileText> file = readParameterFile(path, refusal);
    if (!file) {
        GeneralLib::PoseConflictDialog((refusal == Refusal::TooLarge ? kTooLarge : Strings::MyGetString(kUnreadableFile)) +
                                       ViewConst::UserPath(path));
        return false;
    }

    ParameterFileDlg dialog;
    dialog.Memo.setText(file->text);
    dialog.setTitle(QStringLiteral("Parameter File: ") + ViewConst::UserPath(path));
    for (;;) {
        dialog.fBtnName.clear();
        platform::runModal(dialog);
        if (dialog.fBtnName != QLatin1String("OKBtn"))
            return false;
        // The field gives the file's text back as it came until it is edited; an edited text
        // breaks its lines with CR, written with the file's own line ends.
        const QString text = dialog.Memo.text();
        const QString lineEnding =
            text == file->text ? QString::fromLatin1(GeneralLib::kMacintoshLineEndings) : file->lineEnding;
        if (ViewConst::WriteToTextFile(text, path, QStringLiteral("text"), lineEnding, true))
            return true;
        GeneralLib::PoseConflictDialog();
    }
}
