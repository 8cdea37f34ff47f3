// The control file a host writes beside the viewer: its bytes, its first line and the
// form of that line, on any input. The line the viewer runs is the one the bounded reader
// gives, read in pieces of every size and with a bound small enough for an input to pass it.
#include "app/control_file_line.h"
#include "app/host_commands_parse.h"
#include "fuzz/fuzz_support.h"

#include <algorithm>

namespace {

// The input as a file that gives at most `piece` bytes a read.
struct PieceReader
{
    QByteArray bytes;
    qsizetype piece;
    qsizetype at = 0;

    QByteArray operator()(qsizetype count)
    {
        if (count <= 0)
            fuzz::fail("the reader asked for nothing");
        const QByteArray got = bytes.mid(at, std::min(count, piece));
        at += got.size();
        return got;
    }
};

// The reader's line against the whole file's: the same where the file's first line fits the
// bound and ends in a CR or the file holds none; else ended at an LF within the bound, or none.
QString boundedLine(const QByteArray &bytes, const QString &wholeLine, qsizetype longest, qsizetype piece)
{
    PieceReader reader{bytes, piece};
    const std::optional<QByteArray> start = ReadControlFileStart(std::ref(reader), longest);
    if (reader.at > longest + 1)
        fuzz::fail("more than the bound was read");
    const qsizetype firstEnd = [&] {
        const qsizetype cr = bytes.indexOf('\r');
        const qsizetype lf = bytes.indexOf('\n');
        return cr < 0 ? lf : lf < 0 ? cr : std::min(cr, lf);
    }();
    const bool endWithinBound = firstEnd >= 0 && firstEnd <= longest;
    if (!start) {
        if (endWithinBound || bytes.size() <= longest)
            fuzz::fail("a line within the bound was ignored");
        return {};
    }
    if (!bytes.startsWith(*start))
        fuzz::fail("what was read is not the start of the file");
    const QString line = ControlFileFirstLine(ControlFileText(*start));
    if (line.size() > longest)
        fuzz::fail("a line beyond the bound was taken");
    const qsizetype firstCR = bytes.indexOf('\r');
    const bool sameAsWhole = wholeLine.size() <= longest && (firstCR < 0 || firstCR == wholeLine.size());
    if (sameAsWhole && line != wholeLine)
        fuzz::fail("the bounded line is not the file's first line");
    if (!sameAsWhole && (line.contains(u'\n') || !wholeLine.startsWith(line)))
        fuzz::fail("past the bound, the line does not end at the first LF");
    return line;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) { return 0; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const fuzz::InputScope scope;
    const QByteArray bytes = fuzz::bytesOf(data, size);
    const QString text = ControlFileText(bytes);
    if (text.size() != bytes.size())
        fuzz::fail("a byte is not one character");
    const QString wholeLine = ControlFileFirstLine(text);
    if (!text.startsWith(wholeLine) || wholeLine.contains(u'\r'))
        fuzz::fail("the first line is not the text before the first CR");
    if (!text.contains(u'\r') && wholeLine.contains(u'\n'))
        fuzz::fail("without a CR the first LF ends the line");

    // A bound and a piece size from the input's length, so every input meets a few of each.
    const qsizetype smallBound = qsizetype(size % 37);
    boundedLine(bytes, wholeLine, smallBound, 1 + qsizetype(size % 5));
    const QString line = boundedLine(bytes, wholeLine, kLongestControlFileLine, 1 + qsizetype(size % 4099));

    using Kind = ControlFileLine::Kind;
    const ControlFileLine parsed = ParseControlFileLine(line);
    if ((parsed.kind == Kind::Command) != line.contains(QLatin1String("veltorine"), Qt::CaseInsensitive))
        fuzz::fail("a command is a line with the word, and only that");
    if (parsed.kind == Kind::DocumentAndTopic
        && (parsed.document.contains(u'/') || parsed.document + u'/' + parsed.topicID != line))
        fuzz::fail("document and topic are not the line split at its first slash");
    if (parsed.kind == Kind::TopicID && (parsed.topicID != line || line.contains(u'/')))
        fuzz::fail("a topic ID is not the whole line");
    if (parsed.kind == Kind::Command)
        ParseHostCommand(line);
    return 0;
}
