// The control file beside the viewer: one command, MacRoman, no line end. The viewer takes
// a new command each time the file's date changes, and quits when the file is gone.
#include "tools/probelark/probelark.h"

#include "foundation/path_helpers.h"
#include "foundation/write_refusal.h"
#include "platform/edit_field.h"
#include "platform/mac_roman.h"
#include "platform/message_box.h"
#include "platform/safe_file_write.h"

QString Probelark::controlFilePath() const
{
    return ExtractFilePath(fieldPath(CFAppPathEdit)) + QStringLiteral("VeltorineControlFile");
}

// The new file takes the old one's place in one step, so a viewer watching the file never
// finds it missing, which it would take as the order to quit.
void Probelark::WriteBtn_Action()
{
    const QString path = controlFilePath();
    const platform::FolderItem item = MyGetFolderItem(path);
    if (item.isNull())
        return;
    const auto result = platform::writeFileReplacing(item, platform::toMacRoman(ControlFileDataEdit.text()));
    if (result == platform::SafeWriteResult::Written)
        return;
    const QString refusal = GeneralLib::WriteRefusalText(result, path);
    platform::messageBox(refusal.isEmpty() ? QStringLiteral("Control File Not Written") + QStringLiteral("\r\r") +
                                                 ViewConst::UserPath(path)
                                           : refusal);
}

void Probelark::DeleteBtn_Action()
{
    const QString path = controlFilePath();
    if (FileExists(path))
        DeleteFile(path);
}
