#pragma once

#include "platform/edit_field.h"
#include "platform/push_button.h"
#include "platform/static_text.h"
#include "platform/window.h"

#include <QString>

class HelpDocument;

// The "Parameter File" window: the document's parameter file as plain text. It only holds
// the text; EditParameterFile reads and writes the file.
class ParameterFileDlg : public platform::Window
{
public:
    ParameterFileDlg();

    void OKBtn_Action();
    void CancelBtn_Action();

    // "OKBtn" or "CancelBtn": the button that closed the window.
    QString fBtnName;

    platform::EditField &Memo;
    platform::StaticText &StaticText1;
    platform::PushButton &CancelBtn;
    platform::PushButton &OKBtn;

private:
    void CreateControls();
};

// The parameter file's editor as the document's defaults open it. An empty name becomes
// "Veltorine.prm" and the name is stored in the document at once. A name that is no plain
// file name, a file that exists but cannot be read, or one larger than 1 MB, is reported
// and nothing opens. OK writes the text (UTF-8) over the file: unedited as it was read,
// line ends and all; edited with the line ends of the file's first line break (CR for a new
// file). When that fails, the reason is shown and the editor opens again with the text,
// until a write works or the author cancels. True when the file was written.
bool EditParameterFile(HelpDocument &doc, QString &parameterFileName);
