/*
 * Converts text between line-ending conventions, working on the raw units of a byte array or a
 * string through one set of templates. Units supplies typed pointers, forEachUnit walks the text
 * and does the yielding, and the single-step conversions fill a result buffer allocated once up
 * front. The functions that take a convention's name turn it into a Convention first and then only
 * choose which of those steps to run, so the copying rules live in one place. No state is kept
 * between calls.
 */
#include "foundation/line_endings.h"

#include "platform/text_compare.h"
#include "platform/yield.h"

#include <algorithm>

namespace GeneralLib {

namespace {

// Direct access to the units of either container: bytes, or UTF-16 code units. CR, LF and
// NUL are single units in both, and never part of another character in UTF-8 or UTF-16.
template <typename Text>
struct Units;

template <>
struct Units<QByteArray>
{
    using Unit = char;
    static const Unit *read(const QByteArray &text) { return text.constData(); }
    // data() detaches a shared buffer, so this is called on a newly made result; read() goes
    // through constData() and never copies the source.
    static Unit *write(QByteArray &text) { return text.data(); }
};

template <>
struct Units<QString>
{
    using Unit = char16_t;
    // A QChar holds exactly one 16-bit code unit, which is what lets its array be read as
    // char16_t.
    static const Unit *read(const QString &text) { return reinterpret_cast<const Unit *>(text.constData()); }
    static Unit *write(QString &text) { return reinterpret_cast<Unit *>(text.data()); }
};

// One set of constants serves both unit types: the values are below 128, so they compare equal to
// the same character held as char or as char16_t.
constexpr char kCR = 13;
constexpr char kLF = 10;
constexpr char kNUL = 0;

// Other comes only from looking up a name; detection in HandleLineEndings yields one of the first
// three.
enum class Convention { Macintosh, Unix, Windows, Other };

Convention conventionNamed(const QString &name)
{
    if (platform::equalsIgnoringCase(name, QLatin1String(kMacintoshLineEndings)))
        return Convention::Macintosh;
    if (platform::equalsIgnoringCase(name, QLatin1String(kUnixLineEndings)))
        return Convention::Unix;
    if (platform::equalsIgnoringCase(name, QLatin1String(kWindowsLineEndings)))
        return Convention::Windows;
    return Convention::Other;
}

// Every conversion yields once per unit it examines. The yields are counted a block at a
// time, which is the same to the event loop and keeps the counter out of the inner loop.
// `step(i)` examines unit i and returns false to end the loop there; the result is the
// position where it ended (n when it ran through).
template <typename Step>
qsizetype forEachUnit(qsizetype n, Step &&step)
{
    // A text of 600 units runs as blocks of 256, 256 and 88, with one yieldSteps call after each.
    constexpr qsizetype kBlock = 256;
    for (qsizetype start = 0; start < n; start += kBlock) {
        const qsizetype end = std::min(n, start + kBlock);
        for (qsizetype i = start; i < end; ++i) {
            if (!step(i)) {
                // The unit that ended the loop counts as examined: stopping at i = 300 reports 300
                // + 1 - 256 = 45 here, after the 256 of the first block.
                platform::yieldSteps(std::uint32_t(i + 1 - start));
                return i;
            }
        }
        platform::yieldSteps(std::uint32_t(end - start));
    }
    return n;
}

// One unit swapped for another, ending before the first NUL. The buffer is sized for the
// whole text once; a NUL only shortens the result.
template <typename Text>
Text replaceUntilNul(const Text &text, typename Units<Text>::Unit from, typename Units<Text>::Unit to)
{
    using U = Units<Text>;
    const qsizetype n = text.size();
    Text result(n, Qt::Uninitialized);
    const typename U::Unit *in = U::read(text);
    typename U::Unit *out = U::write(result);
    const qsizetype end = forEachUnit(n, [&](qsizetype i) {
        const auto unit = in[i];
        out[i] = unit == from ? to : unit;
        return unit != kNUL;
    });
    // The NUL is copied as well but cut off here, since forEachUnit returns its position: a, CR,
    // NUL, b gives 2, so two units stay. Without a NUL the end is n and nothing is cut.
    result.truncate(end);
    return result;
}

} // namespace

template <typename Text>
Text RemoveLF(const Text &text)
{
    using U = Units<Text>;
    if (text.isEmpty())
        return Text();
    const qsizetype n = text.size();
    // Dropping units never lengthens the text, so n units are enough and the write position never
    // passes the read position.
    Text result(n, Qt::Uninitialized);
    const typename U::Unit *in = U::read(text);
    typename U::Unit *out = U::write(result);
    qsizetype kept = 0;
    forEachUnit(n, [&](qsizetype i) {
        const auto unit = in[i];
        if (unit != kLF)
            out[kept++] = unit;
        return true;
    });
    // For a, CR, LF, b the buffer has 4 units and kept ends at 3; the unwritten tail must go
    // because it was never initialised.
    result.truncate(kept);
    return result;
}

template <typename Text>
Text ChangeCRtoLF(const Text &text)
{
    return replaceUntilNul(text, kCR, kLF);
}

template <typename Text>
Text ChangeLFtoCR(const Text &text)
{
    return replaceUntilNul(text, kLF, kCR);
}

template <typename Text>
Text InsertLF(const Text &text)
{
    using U = Units<Text>;
    if (text.isEmpty())
        return Text();
    const qsizetype n = text.size();
    const typename U::Unit *in = U::read(text);
    // Room for exactly one LF per CR, however many line breaks the text holds.
    Text result(n + std::count(in, in + n, kCR), Qt::Uninitialized);
    typename U::Unit *out = U::write(result);
    qsizetype inserted = 0;
    forEachUnit(n, [&](qsizetype i) {
        const auto unit = in[i];
        // Each LF already inserted shifts the later units by one. For a, CR, b the result has 3 +
        // 1 units: b is read at 2 and written at 3.
        out[i + inserted] = unit;
        if (unit == kCR) {
            ++inserted;
            out[i + inserted] = kLF;
        }
        return true;
    });
    return result;
}

template <typename Text>
Text InsertCR(const Text &text)
{
    using U = Units<Text>;
    if (text.isEmpty())
        return Text();
    const qsizetype n = text.size();
    const typename U::Unit *in = U::read(text);
    // Counts the LFs of the whole text, including those after a NUL, so the room may exceed what
    // is written; the truncate below settles the length.
    Text result(n + std::count(in, in + n, kLF), Qt::Uninitialized);
    typename U::Unit *out = U::write(result);
    qsizetype inserted = 0;
    const qsizetype end = forEachUnit(n, [&](qsizetype i) {
        const auto unit = in[i];
        if (unit == kLF) {
            // The CR takes the LF's place and the LF moves one further, so the shift has to grow
            // between the two writes.
            out[i + inserted] = kCR;
            ++inserted;
        }
        out[i + inserted] = unit;
        return unit != kNUL;
    });
    // The end is a position in the source, so the inserted CRs are added to it: a, LF, NUL, b
    // stops at 2 with one CR inserted and keeps 3 units.
    result.truncate(end + inserted);
    return result;
}

template <typename Text>
Text HandleLineEndings(const Text &text, const QString &target, QString &detected)
{
    using U = Units<Text>;
    const typename U::Unit *in = U::read(text);
    const qsizetype n = text.size();
    bool sawCR = false;
    bool sawLF = false;
    forEachUnit(n, [&](qsizetype i) {
        if (in[i] == kCR) {
            sawCR = true;
            // Looks one unit ahead because the loop stops at this CR; the bound keeps a CR that
            // ends the text from reading past it.
            sawLF = i + 1 < n && in[i + 1] == kLF;
        } else if (in[i] == kLF) {
            sawLF = true;
        }
        return !sawCR && !sawLF;
    });

    // Stays Macintosh for a lone CR and also when the scan met no line break at all.
    Convention from = Convention::Macintosh;
    if (sawCR && sawLF)
        from = Convention::Windows;
    else if (sawLF)
        from = Convention::Unix;
    // Written before target is read, so the two arguments must not be the same string.
    detected = QLatin1String(from == Convention::Windows ? kWindowsLineEndings
                             : from == Convention::Unix  ? kUnixLineEndings
                                                         : kMacintoshLineEndings);

    const Convention to = conventionNamed(target);
    // Returning here leaves each case below with just two possible targets, which is why a single
    // condition decides between them.
    if (to == from || to == Convention::Other)
        return text;
    switch (from) {
    case Convention::Macintosh:
        return to == Convention::Unix ? ChangeCRtoLF(text) : InsertLF(text);
    case Convention::Unix:
        return to == Convention::Macintosh ? ChangeLFtoCR(text) : InsertCR(text);
    case Convention::Windows:
        // The LFs must go first: changing CR to LF beforehand would turn each CR LF into two LFs,
        // and removing LFs afterwards would drop every line break.
        return to == Convention::Macintosh ? RemoveLF(text) : ChangeCRtoLF(RemoveLF(text));
    case Convention::Other:
        break;
    }
    return text;
}

template <typename Text>
Text ConvertFromCR(const Text &text, const QString &lineEndingName)
{
    switch (conventionNamed(lineEndingName)) {
    case Convention::Windows:
        return InsertLF(text);
    case Convention::Unix:
        return ChangeCRtoLF(text);
    default:
        return text;
    }
}

template <typename Text>
Text ConvertToCR(const Text &text, const QString &lineEndingName)
{
    switch (conventionNamed(lineEndingName)) {
    case Convention::Windows:
        return RemoveLF(text);
    case Convention::Unix:
        return ChangeLFtoCR(text);
    default:
        return text;
    }
}

template <typename Text>
Text ConvertToCRDetecting(const Text &text, bool detect, const QString &configuredName, QString &convention)
{
    if (detect)
        return HandleLineEndings(text, QString::fromLatin1(kMacintoshLineEndings), convention);
    // Reports the program's own spelling whatever case the setting used, so "unix" comes back as
    // "Unix"; an unknown name is reported as Macintosh, matching ConvertToCR, which leaves such
    // text unchanged.
    switch (conventionNamed(configuredName)) {
    case Convention::Windows:
        convention = QString::fromLatin1(kWindowsLineEndings);
        break;
    case Convention::Unix:
        convention = QString::fromLatin1(kUnixLineEndings);
        break;
    default:
        convention = QString::fromLatin1(kMacintoshLineEndings);
        break;
    }
    return ConvertToCR(text, configuredName);
}

// The template bodies are visible only here, so a function missing from this list would fail to
// link when called from elsewhere.
#define INSTANTIATE_LINE_ENDINGS(Text)                                                       \
    template Text RemoveLF<Text>(const Text &);                                              \
    template Text ChangeCRtoLF<Text>(const Text &);                                          \
    template Text ChangeLFtoCR<Text>(const Text &);                                          \
    template Text InsertLF<Text>(const Text &);                                              \
    template Text InsertCR<Text>(const Text &);                                              \
    template Text HandleLineEndings<Text>(const Text &, const QString &, QString &);         \
    template Text ConvertFromCR<Text>(const Text &, const QString &);                        \
    template Text ConvertToCR<Text>(const Text &, const QString &);                          \
    template Text ConvertToCRDetecting<Text>(const Text &, bool, const QString &, QString &);

INSTANTIATE_LINE_ENDINGS(QByteArray)
INSTANTIATE_LINE_ENDINGS(QString)

#undef INSTANTIATE_LINE_ENDINGS

} // namespace GeneralLib
