/*
 * Writes the IDs of the range to a text file of the author's choice. The file name is asked for
 * first, then the whole text is gathered in memory and written in one call, so cancelling costs
 * nothing and touches no file.
 */
#include "app/group_operations.h"

#include "app/edit_page.h"
#include "document/help_document.h"
#include "foundation/app_string.h"
#include "foundation/error_report.h"
#include "foundation/line_break.h"
#include "foundation/path_helpers.h"
#include "foundation/report_boxes.h"
#include "foundation/strings.h"
#include "foundation/text_file_writer.h"
#include "platform/file_dialogs.h"
#include "platform/folder_item.h"
#include "platform/yield.h"

namespace {

// Number of the message text that opens the report of a failed write.
constexpr std::int32_t kCannotCreateFile = 346;

} // namespace

void GroupOperations::listIDs()
{
    const HelpDocument &d = doc();
    // The save dialog starts in the folder of the help file.
    const QString startFolder = GeneralLib::MyGetFolderItem(ViewConst::ExtractFilePath(d.fHelpFileName)).posixPath();
    const QString posix = platform::chooseSaveFile(QStringLiteral("Save ID List"), startFolder, QStringLiteral("ID List.txt"));
    // An empty path means that no file was chosen.
    if (posix.isEmpty())
        return;
    const QString path = ViewConst::MyAbsolutePath(platform::FolderItem::fromPosixPath(posix));

    // The topic being edited may have just been given an ID in its field.
    const std::int32_t edited = m_page.host().SelectedTopicIndex();
    QString text;
    for (std::int32_t t = m_first; t <= m_last; ++t) {
        const QString id = t == edited ? m_page.editor().id() : d.fTopicID[t];
        // A topic without an ID leaves no blank line: the IDs A, none and B give two lines.
        if (!id.isEmpty())
            text += id + ViewConst::gCR;
        platform::yield();
    }

    if (!ViewConst::WriteToTextFile(text, path, QStringLiteral("text"), AppString::gAppOptions.ReportLineEndings, true)) {
        GeneralConst::gErrorString = Strings::MyGetString(kCannotCreateFile) + ViewConst::gCR + ViewConst::gCR +
                                         ViewConst::UserPath(path);
        // The value -1 goes with a text composed here in gErrorString.
        GeneralConst::gConflictType = -1;
        GeneralLib::PoseConflictDialog();
    }
}
