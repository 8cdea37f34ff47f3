/*
 * Holds typed values under text keys and converts them to and from the flat attribute string of an
 * image. ImageCaptionParse splits the string into numbered fields and files their values under
 * keys; ImageCaptionBuild looks the same keys up and joins the values again in the same order. The
 * two must therefore agree on key spelling and field positions, and both form their per-platform
 * and per-style keys with the same small helpers. A key missing from the collection is written as
 * an empty text or 0.
 */
#include "foundation/attribute_string.h"

#include "platform/text_compare.h"
#include "platform/yield.h"

#include <QStringList>
#include <algorithm>
#include <array>
#include <string>
#include <utility>

// Nothing checks for an existing key. A second entry of the same key stays hidden behind the
// first, so adding does not change a value already there.
void AttributeCollection::addText(const QString &key, const QString &value)
{
    m_entries.push_back({key, value});
}

void AttributeCollection::addNumber(const QString &key, std::int32_t value)
{
    m_entries.push_back({key, value});
}

void AttributeCollection::addBoolean(const QString &key, bool value)
{
    m_entries.push_back({key, value});
}

bool AttributeCollection::contains(const QString &key) const
{
    return find(key) != nullptr;
}

// The pointer leads into the vector and must not be used after the next add, which may move the
// entries.
const AttributeCollection::Value *AttributeCollection::find(const QString &key) const
{
    for (const Entry &entry : m_entries) {
        if (platform::equalsIgnoringCase(entry.key, key))
            return &entry.value;
    }
    return nullptr;
}

QString AttributeCollection::text(const QString &key) const
{
    const Value *value = find(key);
    if (!value)
        return QString();
    if (const auto *s = std::get_if<QString>(value))
        return *s;
    if (const auto *n = std::get_if<std::int32_t>(value))
        return QString::number(*n);
    return std::get<bool>(*value) ? QStringLiteral("1") : QStringLiteral("0");
}

std::int32_t AttributeCollection::number(const QString &key) const
{
    const Value *value = find(key);
    if (!value)
        return 0;
    if (const auto *n = std::get_if<std::int32_t>(value))
        return *n;
    if (const auto *b = std::get_if<bool>(value))
        return *b ? 1 : 0;
    return platform::leadingNumber(std::get<QString>(*value));
}

bool AttributeCollection::boolean(const QString &key) const
{
    const Value *value = find(key);
    if (const auto *b = value ? std::get_if<bool>(value) : nullptr)
        return *b;
    // Only exactly 1 counts as true: the number 2 and a missing key, which reads as 0, both give
    // false.
    return number(key) == 1;
}

namespace AppConst {

namespace {

constexpr char16_t kCodeLead[] = u"&#$";
constexpr char16_t kEscaped[] = u"[]/"; // codes 1, 2, 3

constexpr int kFieldCount = 22;
const QString kSeparator = QStringLiteral("//");

// Fields 1 to 22 of an attribute string; missing ones are empty, later ones ignored.
std::array<QString, kFieldCount + 1> splitFields(const QString &attributes)
{
    // Slot 0 stays unused so that indices match the field numbers. "Cap//7" gives field 1 "Cap"
    // and field 2 "7", and the rest stay empty.
    std::array<QString, kFieldCount + 1> fields;
    qsizetype start = 0;
    for (int n = 1; n <= kFieldCount; ++n) {
        const qsizetype at = attributes.indexOf(kSeparator, start);
        if (at < 0) {
            fields[n] = attributes.mid(start);
            break;
        }
        fields[n] = attributes.mid(start, at - start);
        start = at + kSeparator.size();
    }
    return fields;
}

std::int32_t numberOf(const QString &field)
{
    return platform::leadingNumber(field);
}

bool booleanOf(const QString &field)
{
    return numberOf(field) == 1;
}

QString booleanText(bool b)
{
    return b ? QStringLiteral("1") : QStringLiteral("0");
}

// Exactly three parts give Windows, Macintosh, Linux; any other count gives the first to all.
std::array<QString, 3> platformParts(const QString &field)
{
    // split returns at least one part, even for an empty field, so parts[0] exists below.
    // "Arial;Geneva" has two parts and gives "Arial" three times.
    const QStringList parts = field.split(u';');
    if (parts.size() == 3)
        return {parts[0], parts[1], parts[2]};
    return {parts[0], parts[0], parts[0]};
}

// The order matches the parts of platformParts; changing it would assign stored fonts and sizes to
// the wrong platform.
const char *const kPlatforms[] = {"Windows", "Macintosh", "Linux"};

QString platformKey(const char *platform, const char *what, int style)
{
    return QLatin1String(platform) + QLatin1String(what) + QString::number(style);
}

void addFonts(AttributeCollection &c, int style, const std::array<QString, 3> &fonts)
{
    for (int p = 0; p < 3; ++p)
        c.addText(platformKey(kPlatforms[p], "Font", style), fonts[p]);
}

void addSizes(AttributeCollection &c, int style, const QString &field)
{
    const std::array<QString, 3> sizes = platformParts(field);
    for (int p = 0; p < 3; ++p)
        c.addNumber(platformKey(kPlatforms[p], "Size", style), numberOf(sizes[p]));
}

QString fontGroup(const AttributeCollection &c, int style)
{
    QStringList parts;
    for (const char *platform : kPlatforms)
        parts << c.text(platformKey(platform, "Font", style));
    return parts.join(u';');
}

QString sizeGroup(const AttributeCollection &c, int style)
{
    QStringList parts;
    for (const char *platform : kPlatforms)
        parts << QString::number(c.number(platformKey(platform, "Size", style)));
    return parts.join(u';');
}

QString styleName(const char *what, int style)
{
    return QLatin1String(what) + QString::number(style);
}

} // namespace

// One left-to-right scan does what replacing each character in turn would: no code holds
// any of the three characters.
QString AddEscape(const QString &text)
{
    if (text.isEmpty())
        return text;
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        // The count of 3 leaves out the terminating zero, so a zero character in the text is
        // copied as it is.
        const char16_t *hit = std::char_traits<char16_t>::find(kEscaped, 3, c.unicode());
        if (!hit) {
            result += c;
            continue;
        }
        result += QStringView(kCodeLead);
        // The position in kEscaped gives the digit: "/" is at offset 2 and becomes "&#$3".
        result += QChar(u'1' + static_cast<char16_t>(hit - kEscaped));
        platform::yield();
    }
    return result;
}

// Likewise one scan: codes cannot overlap, and no restored character forms one.
QString RemoveEscape(const QString &text)
{
    if (text.isEmpty())
        return text;
    QString result;
    result.reserve(text.size());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        // All four characters must be there. A fourth character outside 1 to 3 leaves the code as
        // ordinary text, so "&#$7" stays unchanged.
        if (i + 3 < n && QStringView(text).sliced(i, 3) == QStringView(kCodeLead)) {
            const char16_t digit = text.at(i + 3).unicode();
            if (digit >= u'1' && digit <= u'3') {
                result += QChar(kEscaped[digit - u'1']);
                // Together with the loop's own ++i this passes the four characters of the code.
                i += 3;
                platform::yield();
                continue;
            }
        }
        result += text.at(i);
    }
    return result;
}

// Fields are numbered by the order of the appends: 1 to 3 first, six for each of the two styles up
// to 15, then alignment 16, margins 17 to 21 and hot spots 22. Inserting one in the middle shifts
// the later ones and breaks ImageCaptionParse. Color1 lands in field 4, which must hold text for
// the string to be read back as the full form.
void ImageCaptionBuild(QString &attributes, const AttributeCollection &c)
{
    QStringList fields;
    fields << AddEscape(c.text("Caption")) << QString::number(c.number("ImageID"))
           << QString::number(c.number("ImageStyle"));
    for (int style = 1; style <= 2; ++style) {
        fields << c.text(styleName("Color", style)) << fontGroup(c, style) << sizeGroup(c, style);
        for (const char *flag : {"B", "I", "U"})
            fields << booleanText(c.boolean(styleName(flag, style)));
    }
    fields << c.text("Alignment");
    for (const char *margin : {"TopMargin", "LeftMargin", "BottomMargin", "RightMargin", "InsideMargin"})
        fields << QString::number(c.number(QLatin1String(margin)));
    fields << c.text("Hotspots");
    attributes = fields.join(kSeparator);
}

void ImageCaptionParse(const QString &attributes, AttributeCollection &collection)
{
    const auto field = splitFields(attributes);
    const bool fullForm = !field[4].isEmpty();

    // Filled apart and moved over at the end, so the old contents of collection are replaced as a
    // whole and no earlier entry can hide a new one.
    AttributeCollection c;
    c.addText("Caption", RemoveEscape(field[1]));
    c.addNumber("ImageID", numberOf(field[2]));
    // A 0 or negative number is raised to 1.
    c.addNumber("ImageStyle", std::max(1, numberOf(field[3])));
    // Style 1 takes fields 4 to 9, style 2 fields 10 to 15.
    for (int style = 1; style <= 2; ++style) {
        const int first = style == 1 ? 4 : 10;
        if (fullForm) {
            c.addText(styleName("Color", style), field[first]);
            addFonts(c, style, platformParts(field[first + 1]));
        } else {
            c.addText(styleName("Color", style), QStringLiteral("Black"));
            addFonts(c, style, {QStringLiteral("Default"), QStringLiteral("Default"), QStringLiteral("Default")});
        }
        // Sizes and flags come from the string in both forms; where a short string ends before
        // them, their fields are empty.
        addSizes(c, style, field[first + 2]);
        c.addBoolean(styleName("B", style), booleanOf(field[first + 3]));
        c.addBoolean(styleName("I", style), booleanOf(field[first + 4]));
        c.addBoolean(styleName("U", style), booleanOf(field[first + 5]));
    }
    if (fullForm) {
        c.addText("Alignment", field[16]);
        c.addNumber("TopMargin", numberOf(field[17]));
        c.addNumber("LeftMargin", numberOf(field[18]));
        c.addNumber("BottomMargin", numberOf(field[19]));
        c.addNumber("RightMargin", numberOf(field[20]));
        c.addNumber("InsideMargin", numberOf(field[21]));
        c.addText("Hotspots", field[22]);
    } else {
        c.addText("Alignment", QStringLiteral("Left"));
        c.addNumber("TopMargin", 10);
        c.addNumber("LeftMargin", 0);
        c.addNumber("BottomMargin", 10);
        c.addNumber("RightMargin", 0);
        c.addNumber("InsideMargin", 10);
        c.addText("Hotspots", QString());
    }
    collection = std::move(c);
}

} // namespace AppConst
