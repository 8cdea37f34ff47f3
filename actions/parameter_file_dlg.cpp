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

// The file's text with CR line ends; nothing when it exists but cannot be read. A missing
// file reads as the empty text.
std::optional<QString> readParameterFile(const QString &path)
{
    if (!ViewConst::FileExists(path))
        return QString();
    const platform::FolderItem item = GeneralLib::MyGetFolderItem(path);
    if (item.isNull() || item.isFolder())
        return std::nullopt;
    const auto stream = platform::BinaryStream::open(item, platform::BinaryStream::Mode::Read);
    if (!stream)
        return std::nullopt;
    const QByteArray bytes = stream->read(stream->length());
    stream->close();
    QString detected;
    return parameterFileText(
        GeneralLib::HandleLineEndings(bytes, QString::fromLatin1(GeneralLib::kMacintoshLineEndings), detected));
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
    const std::optional<QString> text = readParameterFile(path);
    if (!text) {
        GeneralLib::PoseConflictDialog(Strings::MyGetString(kUnreadableFile) + ViewConst::UserPath(path));
        return false;
    }

    ParameterFileDlg dialog;
    dialog.Memo.setText(*text);
    dialog.setTitle(QStringLiteral("Parameter File: ") + path);
    for (;;) {
        dialog.fBtnName.clear();
        platform::runModal(dialog);
        if (dialog.fBtnName != QLatin1String("OKBtn"))
            return false;
        if (ViewConst::WriteToTextFile(dialog.Memo.text(), path, QStringLiteral("text"),
                                       QString::fromLatin1(GeneralLib::kMacintoshLineEndings), true))
            return true;
        GeneralLib::PoseConflictDialog();
    }
}
