/*
 * Turns one command text sent by a host into a HostCommand, and composes the message for a text
 * that is no command. ParseHostCommand tries the three prefixes in turn, then the two commands
 * that stand alone, and windowCommand reads what follows the window prefix. No state is kept
 * between calls, and a text that nothing matches comes back as the default HostCommand, whose kind
 * is Invalid.
 */
#include "app/host_commands_parse.h"

#include "foundation/path_helpers.h"
#include "platform/text_compare.h"

#include <QStringList>

namespace {

// The colon belongs to the prefix, so "VeltorineFile" without it matches nothing and ends as
// Invalid.
const QLatin1String kWindowPrefix("VELTORINEWINDOW:");
const QLatin1String kFilePrefix("VELTORINEFILE:");
const QLatin1String kTopicPrefix("VELTORINETOPIC:");

// The prefix at the very start of the command, letters in any case; what follows it, as sent.
bool takePrefix(const QString &command, QLatin1String prefix, QString &rest)
{
    if (command.size() < prefix.size()
        || !platform::equalsIgnoringCase(QStringView(command).left(prefix.size()), prefix))
        return false;
    rest = command.mid(prefix.size());
    return true;
}

// Field n (0-based) of the text split at "="; empty when there is no such field.
QString field(const QString &text, int n) { return text.section(u'=', n, n); }

// The number a window value begins with. A host's text is taken as sent, never trimmed:
// a blank before the digits is no number, so it gives 0.
std::int32_t hostNumber(const QString &value)
{
    if (value.startsWith(u' ') || value.startsWith(u'\t'))
        return 0;
    return platform::leadingNumber(value);
}

HostCommand windowCommand(const QString &rest)
{
    using Kind = HostCommand::Kind;
    // The three bare words must be all that follows the prefix: "Show" with a blank after it
    // matches none of these, nor any key below, and is Invalid.
    if (platform::equalsIgnoringCase(rest, QLatin1String("SHOW")))
        return {Kind::ShowWindow};
    if (platform::equalsIgnoringCase(rest, QLatin1String("HIDE")))
        return {Kind::HideWindow};
    if (platform::equalsIgnoringCase(rest, QLatin1String("QUIT")))
        return {Kind::Quit};
    const QString key = field(rest, 0);
    // The value ends at a second "=": "Title=a=b" gives the title "a". "Title" with no "=" is
    // still a title command, with an empty text.
    const QString value = field(rest, 1);
    if (platform::equalsIgnoringCase(key, QLatin1String("TITLE")))
        return {Kind::Title, value};
    struct Numeric
    {
        QLatin1String key;
        Kind kind;
    };
    static const Numeric kNumeric[] = {{QLatin1String("TOP"), Kind::Top},
                                       {QLatin1String("LEFT"), Kind::Left},
                                       {QLatin1String("WIDTH"), Kind::Width},
                                       {QLatin1String("HEIGHT"), Kind::Height}};
    for (const Numeric &n : kNumeric) {
        if (platform::equalsIgnoringCase(key, n.key))
            return {n.kind, {}, {}, hostNumber(value)};
    }
    return {};
}

} // namespace

HostCommand ParseHostCommand(const QString &command)
{
    using Kind = HostCommand::Kind;
    QString rest;
    if (takePrefix(command, kWindowPrefix, rest))
        return windowCommand(rest);
    // "VeltorineFile:Guide.hlp=Intro" gives the text "Guide" and the topicID "Intro"; without the
    // "=" part the topicID is empty.
    if (takePrefix(command, kFilePrefix, rest))
        return {Kind::OpenFile, ViewConst::ChangeFileExt(field(rest, 0), QString()), field(rest, 1)};
    if (takePrefix(command, kTopicPrefix, rest)) {
        // Tested before the topic rule, which takes whatever is left, so this word is never read
        // as a topic.
        if (platform::equalsIgnoringCase(rest, QLatin1String("ReadParameterFile")))
            return {Kind::ReadParameterFile};
        // Unlike the file form, the rest is not split at "=", so a topic "a=b" arrives whole.
        return {Kind::ShowTopic, {}, rest};
    }
    if (platform::equalsIgnoringCase(command, QLatin1String("VELTORINEGETFILE")))
        return {Kind::GetFile};
    if (platform::equalsIgnoringCase(command, QLatin1String("VELTORINEGETTOPIC")))
        return {Kind::GetTopic};
    return {};
}

QString InvalidHostCommandMessage(const QString &command)
{
    const QStringList lines{
        QStringLiteral("Invalid Veltorine Command"),
        QString(),
        command,
        QString(),
        QStringLiteral("Valid Commands"),
        QStringLiteral("  VeltorineWindow:Show"),
        QStringLiteral("  VeltorineWindow:Hide"),
        QStringLiteral("  VeltorineWindow:Quit"),
        QStringLiteral("  VeltorineWindow:Title=YourText"),
        QStringLiteral("  VeltorineWindow:Top=PixelNumber"),
        QStringLiteral("  VeltorineWindow:Left=PixelNumber"),
        QStringLiteral("  VeltorineWindow:Width=PixelNumber"),
        QStringLiteral("  VeltorineWindow:Height=PixelNumber"),
        QStringLiteral("  VeltorineFile:Filename"),
        QStringLiteral("  VeltorineFile:Filename=Topic"),
        QStringLiteral("  VeltorineTopic:Topic"),
        QStringLiteral("  VeltorineGetFile"),
        QStringLiteral("  VeltorineGetTopic"),
    };
    // The carriage return stands between lines only, and the empty strings in the list become
    // blank lines around the command.
    return lines.join(u'\r');
}
