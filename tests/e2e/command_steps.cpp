/*
 * Builds the table of commands that a test sends one after another to a single running viewer.
 * Each row pairs a command with its expected reply and, where the window itself changes, a
 * predicate over what can be seen of it. Rows are not independent: the queries for file and topic
 * read back the state that the rows before them left.
 */
#include "command_steps.h"

namespace {

const QString kEmpty;

// The viewable count is checked on top of one(), because the Hide step expects one() to hold with
// no viewable window.
bool showsOnly(const SeenWindow &w) { return w.one() && w.viewable.size() == 1; }

} // namespace

std::vector<CommandStep> everyCommand(const QString &title, const QString &otherDocument)
{
    // FileAtTopic asks for `otherDocument` at Second, so the next two queries must return that
    // path and "Second"; Topic then sends "contents", and the last query expects "Contents" with
    // its capital. Geometry predicates are false while no geometry is known, so a caller can poll
    // them. A `{}` predicate is an empty std::function and must be tested before it is called.
    return {
        {QStringLiteral("Title"), QStringLiteral("VeltorineWindow:Title=") + title, kEmpty, showsOnly},
        {QStringLiteral("Left"), QStringLiteral("VeltorineWindow:Left=120"), kEmpty,
         [](const SeenWindow &w) { return w.geometry && w.geometry->x() == 120; }},
        {QStringLiteral("TopInLowerCase"), QStringLiteral("veltorinewindow:top=90"), kEmpty,
         [](const SeenWindow &w) { return w.geometry && w.geometry->y() == 90; }},
        {QStringLiteral("Width"), QStringLiteral("VeltorineWindow:Width=640"), kEmpty,
         [](const SeenWindow &w) { return w.geometry && w.geometry->width() == 640; }},
        {QStringLiteral("HeightInUpperCase"), QStringLiteral("VELTORINEWINDOW:HEIGHT=420"), kEmpty,
         [](const SeenWindow &w) { return w.geometry && w.geometry->height() == 420; }},
        {QStringLiteral("Hide"), QStringLiteral("VeltorineWindow:Hide"), kEmpty,
         [](const SeenWindow &w) { return w.one() && w.viewable.isEmpty(); }},
        {QStringLiteral("Show"), QStringLiteral("VeltorineWindow:Show"), kEmpty, showsOnly},
        {QStringLiteral("FileAtTopic"),
         QStringLiteral("VeltorineFile:") + otherDocument + QStringLiteral("=Second"),
         kEmpty,
         {}},
        {QStringLiteral("GetFile"), QStringLiteral("VeltorineGetFile"), otherDocument, {}},
        {QStringLiteral("GetTopicAfterFile"), QStringLiteral("VeltorineGetTopic"), QStringLiteral("Second"), {}},
        {QStringLiteral("Topic"), QStringLiteral("VeltorineTopic:contents"), kEmpty, {}},
        {QStringLiteral("GetTopicInLowerCase"), QStringLiteral("veltorinegettopic"), QStringLiteral("Contents"), {}},
        // The viewer's box of valid commands is answered by its default button.
        {QStringLiteral("Invalid"), QStringLiteral("VeltorineWindow:Move=3"), kEmpty, {}},
    };
}
