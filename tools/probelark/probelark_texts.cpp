#include "tools/probelark/probelark_texts.h"

#include <QStringList>

namespace {

QString paragraphs(const QStringList &list) { return list.join(QStringLiteral("\r\r")); }

} // namespace

namespace ProbelarkText {

QString About()
{
    return paragraphs({
        QStringLiteral("The VeltorineRT and Command panels of this test application are used to send commands to "
                       "VeltorineRT using simple Apple Events."),
        QStringLiteral("The AppleEvent Action and Clipboard Action panels are used to receive commands initiated by "
                       "a user of your help file."),
        QStringLiteral("The Control File panel is used to control VeltorineRT through a control file without using "
                       "Apple Events. "),
    });
}

QString HelpFileHint()
{
    return QStringLiteral("Put the full path of your help file here.  If your help file resides in the same folder "
                          "as VeltorineRT, just use the file name.  This field limits maximum characters from 64 to "
                          "83 depending on the OS.");
}

QString TopicHint()
{
    return QStringLiteral("Once VeltorineRT is running, send a simple Apple Event containing a \"TopicID\" to select "
                          "a different topic.");
}

QString AppleEventPanel()
{
    return paragraphs({
        QStringLiteral("This panel demonstrates how a your application can receive Apple Events from VeltorineRT or "
                       "from Veltorine during development.  "),
        QStringLiteral("In Veltorine, create an action that sends an Apple Event.  In the Creator Code field enter "
                       "abcd to identify this Probelark application.  Use any 4 character event class and event ID "
                       "and type any text within the String Parameter field.  Now create a reference to this action "
                       "in the body of a topic."),
        QStringLiteral("From the Contents panel in Veltorine, initiate the action.  You'll see your Event Class, "
                       "Event ID and String Parameter fields displayed below. "),
    });
}

QString ClipboardPanel()
{
    return paragraphs({
        QStringLiteral("This panel periodically scans the clipboard and shows any text it contains in the field "
                       "below."),
        QStringLiteral("It demonstrates how your application can receive commands through the clipboard from "
                       "VeltorineRT initiated by a user or from Veltorine during development.  If your application "
                       "sees a command like \"YourApp:YourCommand\" it can process that command."),
        QStringLiteral("In Veltorine, create an action that sends text to the clipboard.  Now create a reference to "
                       "this action in the body of a topic."),
        QStringLiteral("From the Contents panel in Veltorine, initiate the action.  You'll see Clipboard text "
                       "displayed below. "),
    });
}

QString CommandPanel()
{
    return paragraphs({
        QStringLiteral("Once VeltorineRT is running, this panel can be used to send commands to it using a simple "
                       "Apple Event."),
        QStringLiteral("Type a command into the Request field, then click the Send Command button.  The response is "
                       "shown in the Response field.  If you don't know the valid commands, just type and send "
                       "anything.  If your command is invalid, VeltorineRT responds with a dialog showing valid "
                       "commands."),
    });
}

QString ControlFilePanel()
{
    return QStringLiteral("Use this panel to control VeltorineRT with a VeltorineControlFile.  First write a control "
                          "file using a command like VeltorineFile:Filename, then launch VeltorineRT.  Send additional "
                          "commands as needed.  Command results are returned in the clipboard which is periodically "
                          "scanned and presented below.");
}

} // namespace ProbelarkText
