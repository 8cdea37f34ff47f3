/*
 * Reads a topic body once from left to right and splits it into visible text and the tag table.
 * ScanTags recognises opening tags, endTag handles the "]" that closes one, and AddTag writes the
 * entries. m_position counts visible characters without CR and LF, so table positions do not
 * depend on line breaks. Links and actions are judged at their "]", when their words or number are
 * complete, and a rejected one has its opening entry taken back. At most one tag is open at a
 * time, either recorded (InTag) or not (m_unrecorded).
 */
#include "view/markup_scanner.h"

#include "platform/text_compare.h"
#include "platform/yield.h"
#include "view/link_validity.h"

namespace {

constexpr QChar kCR(13);
constexpr QChar kLF(10);

bool isLineBreak(QChar c)
{
    return c == kCR || c == kLF;
}

// The code a tag letter opens, 0 for a character that is no tag letter.
std::int32_t codeOfLetter(QChar c)
{
    switch (c.unicode()) {
    case 'H': case 'h': return TagCode::Header;
    case 'I': case 'i': return TagCode::Italic;
    case 'U': case 'u': return TagCode::Underline;
    case 'B': case 'b': return TagCode::Bold;
    case '@': return TagCode::Link;
    case 'P': case 'p': return TagCode::Purple;
    case 'G': case 'g': return TagCode::Green;
    case 'R': case 'r': return TagCode::Red;
    case 'Y': case 'y': return TagCode::Yellow;
    case '$': return TagCode::Image;
    case 'A': case 'a': return TagCode::Action;
    case 'T': case 't': return TagCode::Table;
    case 'L': case 'l': return TagCode::ListItem;
    default:
        // The digit picks the custom style: '1' gives 21, '3' gives 23 and '9' gives 29. The
        // letter X gives 0, which leaves "%X[" to the escape branch of ScanTags.
        if (c >= QLatin1Char('1') && c <= QLatin1Char('9'))
            return TagCode::CustomStyle1 + (c.unicode() - '1');
        return 0;
    }
}

// Field n (1-based) of text cut at each "//"; empty when there are fewer fields.
QString slashField(const QString &text, int n)
{
    // For "Open//12", field 1 is "Open" and field 2 starts at index 6; with no further separator,
    // mid gets -1 and takes the rest, "12".
    const QLatin1StringView separator("//");
    qsizetype from = 0;
    for (int k = 1; k < n; ++k) {
        const qsizetype at = text.indexOf(separator, from);
        if (at < 0)
            return {};
        from = at + separator.size();
    }
    const qsizetype to = text.indexOf(separator, from);
    return text.mid(from, to < 0 ? -1 : to - from);
}

} // namespace

TopicMarkup::TopicMarkup(const HelpDocument &doc, std::function<QString()> titleLabel)
    : m_linkCheck([&doc, label = std::move(titleLabel)](const QString &text, std::int32_t start,
                                                        std::int32_t stop) {
          return LinkValidity::ConditionalState(doc, label ? label() : QString(), text, start, stop);
      })
    , m_actionCheck([&doc](std::int32_t actionID) { return LinkValidity::ConditionalAction(doc, actionID); })
{
}

QString TopicMarkup::ScanTags(const QString &text, bool ignoreConditions)
{
    fTagCount = 0;
    InTag = false;
    m_visible.clear();
    m_position = 1;
    m_ignoreConditions = ignoreConditions;
    m_image = m_action = m_list = m_table = false;
    m_unrecorded = 0;
    QChar escape;
    bool hasEscape = false;

    const qsizetype length = text.size();
    for (qsizetype i = 0; i < length; ++i) {
        const QChar c = text[i];
        std::int32_t code = 0;
        if (c == QLatin1Char('%') && i + 2 < length && text[i + 2] == QLatin1Char('[')
            && (code = codeOfLetter(text[i + 1])) != 0) {
            const bool block = code == TagCode::Image || code == TagCode::Action || code == TagCode::ListItem
                               || code == TagCode::Table;
            // Taking CRs out of the visible text leaves m_position right, since it never counted
            // them.
            if (block)
                m_visible = RemovePriorBlanks(m_visible);
            // Room for two entries is required so that the End entry always fits: with 998 entries
            // the tag takes 999 and 1000, with 999 it is not recorded.
            if (fTagCount + 2 <= MaxTags) {
                AddTag(code, m_position);
                m_unrecorded = 0;
            } else {
                m_unrecorded = code;
                InTag = false;
            }
            // A new tag ends the open one, block content included: a block flag left over
            // from the older tag would swallow the rest of the body.
            m_image = code == TagCode::Image;
            m_action = code == TagCode::Action;
            m_list = code == TagCode::ListItem;
            m_table = code == TagCode::Table;
            i += 2;
        } else if (c == QLatin1Char('%') && i + 4 < length
                   && (text[i + 1] == QLatin1Char('X') || text[i + 1] == QLatin1Char('x'))
                   && text[i + 2] == QLatin1Char('[') && text[i + 4] == QLatin1Char(']')) {
            escape = text[i + 3];
            hasEscape = true;
            i += 4;
        } else if (c == QLatin1Char(']') && (InTag || m_unrecorded != 0)) {
            endTag(text, i);
        } else if (m_image || m_action || m_list || m_table) {
            // Block and action content goes to the open tag's property and does not move
            // m_position, so a block's opening and End entries have the same position.
            if (m_unrecorded == 0)
                fTagProperties[fTagCount] += c;
        } else {
            m_visible += c;
            if (!isLineBreak(c))
                ++m_position;
        }
        platform::yield();
    }

    if (hasEscape) {
        // The exchange waits until the scan is over, so the last "%X[c]" holds for the whole
        // visible text, including what stands before it, and in either case of the letter. One
        // character replaces one, so the positions in the table stay right.
        const QChar folded = escape.toCaseFolded();
        for (QChar &ch : m_visible) {
            if (ch.toCaseFolded() == folded)
                ch = QLatin1Char(']');
            platform::yield();
        }
    }
    QString visible = std::move(m_visible);
    m_visible = QString();
    return visible;
}

void TopicMarkup::endTag(const QString &text, qsizetype &i)
{
    if (m_unrecorded != 0) {
        // Nothing of it is in the table, so an action has nothing to show.
        m_unrecorded = 0;
        m_action = false;
    } else {
        const std::int32_t code = fTagCodes[fTagCount];
        bool valid = true;
        if (code == TagCode::Link) {
            // In "See %@[Home]" the opening entry has position 4 and m_position is 9 at the "]",
            // so the check is given 4 and 9 and takes characters 5 to 8, "Home".
            valid = m_ignoreConditions || ConditionalState(m_visible, fTagChPos[fTagCount], m_position);
        } else if (code == TagCode::Action) {
            const std::int32_t actionID = platform::leadingNumber(slashField(fTagProperties[fTagCount], 2));
            valid = m_ignoreConditions || ConditionalAction(actionID);
            if (!valid)
                m_action = false;
        }
        if (valid) {
            AddTag(TagCode::End, m_position);
        } else {
            // Only the opening entry is taken back. A link's words are already in m_visible and
            // stay as plain text; an action's display text has not been added yet, and with
            // m_action cleared it never is.
            --fTagCount;
            InTag = false;
        }
    }

    if (m_image || m_list || m_table) {
        // The line break after a block never makes an empty line.
        while (i + 1 < text.size() && isLineBreak(text[i + 1]))
            ++i;
        m_image = m_list = m_table = false;
    } else if (m_action) {
        // The End entry was just added, so the action's own entry is one before it. With
        // "Open//12" at position 4, "Open" joins the visible text, the property shrinks to "12",
        // and the End entry moves from 4 to 8. The display text has to be read before the property
        // is overwritten.
        QString &property = fTagProperties[fTagCount - 1];
        const QString display = slashField(property, 1);
        m_visible += display;
        property = slashField(property, 2);
        const auto shown = static_cast<std::int32_t>(display.size());
        fTagChPos[fTagCount] += shown;
        m_position += shown;
        m_action = false;
    }
}

void TopicMarkup::AddTag(std::int32_t code, std::int32_t position)
{
    if (fTagCount >= MaxTags)
        return;
    ++fTagCount;
    fTagCodes[fTagCount] = code;
    fTagChPos[fTagCount] = position - 1;
    // ScanTags appends to the property character by character, so text left by an earlier scan or
    // a rejected tag has to go first.
    fTagProperties[fTagCount].clear();
    InTag = code != TagCode::End;
}

QString TopicMarkup::RemovePriorBlanks(const QString &text)
{
    // "a" followed by three CRs becomes "a" and one CR. An LF between them ends the run.
    qsizetype keep = text.size();
    while (keep >= 2 && text[keep - 1] == kCR && text[keep - 2] == kCR)
        --keep;
    return text.left(keep);
}

bool TopicMarkup::ConditionalState(const QString &text, std::int32_t start, std::int32_t stop) const
{
    return m_linkCheck && m_linkCheck(text, start, stop);
}

bool TopicMarkup::ConditionalAction(std::int32_t actionID) const
{
    return m_actionCheck && m_actionCheck(actionID);
}
