#include "platform/word_wrap.h"

#include "platform/text_metrics.h"

#include <limits>

namespace platform {

namespace {

constexpr QChar kCR(13);

// The characters from `at` that form one character (a surrogate pair is never split).
qsizetype characterLength(const QString &text, qsizetype at)
{
    return at + 1 < text.size() && text.at(at).isHighSurrogate() && text.at(at + 1).isLowSurrogate() ? 2 : 1;
}

} // namespace

void WordWrap::setText(const QString &text)
{
    start(text);
    wrapMore(std::numeric_limits<qsizetype>::max());
}

void WordWrap::start(const QString &text)
{
    m_text = text;
    m_lines.clear();
    m_widths.clear();
    m_breaks.reset();
    m_complete = false;
    m_paragraphStart = 0;
    m_paragraphEnd = -1;
    m_lineStart = 0;
    m_placed = 0;
    m_lineWidth = 0;
    m_blank = textWidthExact(m_font, QStringLiteral(" "));
}

bool WordWrap::wrapMore(qsizetype characters)
{
    const int width = std::max(1, m_width);
    const qsizetype target = characters > std::numeric_limits<qsizetype>::max() - m_lineStart
                                 ? std::numeric_limits<qsizetype>::max()
                                 : m_lineStart + characters;
    while (!m_complete && m_lineStart < target) {
        if (!m_breaks) {
            openParagraph();
            continue;
        }
        const qsizetype next = m_breaks->toNextBoundary();
        placeSegment(next < 0 ? m_paragraphEnd : m_paragraphStart + next, width);
        if (m_placed < m_paragraphEnd)
            continue;
        if (m_placed > m_lineStart)
            endLine(m_placed);
        m_breaks.reset();
        if (m_paragraphEnd >= m_text.size()) {
            m_complete = true;
        } else {
            m_paragraphStart = m_paragraphEnd + 1;
            m_lineStart = m_paragraphStart;
        }
    }
    return m_complete;
}

void WordWrap::openParagraph()
{
    qsizetype end = m_text.indexOf(kCR, m_paragraphStart);
    if (end < 0)
        end = m_text.size();
    m_paragraphEnd = end;
    if (end == m_paragraphStart) {
        m_lines.append(QString());
        if (end >= m_text.size()) {
            m_complete = true;
        } else {
            m_paragraphStart = end + 1;
            m_lineStart = m_paragraphStart;
        }
        return;
    }
    // The finder reads the paragraph in place: m_text stays unchanged until the next start().
    m_breaks = std::make_unique<QTextBoundaryFinder>(QTextBoundaryFinder::Line, m_text.constData() + m_paragraphStart,
                                                     end - m_paragraphStart);
    m_lineStart = m_placed = m_paragraphStart;
    m_lineWidth = 0;
}

void WordWrap::endLine(qsizetype at)
{
    m_lines.append(m_text.mid(m_lineStart, at - m_lineStart));
    m_lineStart = at;
    m_lineWidth = 0;
}

// Places the piece from m_placed to the next break opportunity: its blanks hang past the
// width; what does not fit starts a new line, and a piece wider than a whole line is cut.
void WordWrap::placeSegment(qsizetype segmentEnd, int width)
{
    qsizetype wordEnd = segmentEnd;
    while (wordEnd > m_placed && m_text.at(wordEnd - 1) == u' ')
        --wordEnd;
    for (;;) {
        const double wordWidth = widthOf(QStringView(m_text).mid(m_placed, wordEnd - m_placed));
        if (m_lineWidth + wordWidth <= width) {
            m_lineWidth += wordWidth + m_blank * double(segmentEnd - wordEnd);
            m_placed = segmentEnd;
            return;
        }
        if (m_placed > m_lineStart) {
            endLine(m_placed);
            continue;
        }
        const qsizetype cut = cutToWidth(m_placed, wordEnd, width);
        endLine(cut);
        m_placed = cut;
    }
}

double WordWrap::widthOf(QStringView piece)
{
    if (piece.isEmpty())
        return 0;
    const auto it = m_widths.constFind(piece);
    if (it != m_widths.constEnd())
        return *it;
    const double w = textWidthExact(m_font, piece.toString());
    m_widths.insert(piece, w);
    return w;
}

// The end of the longest start of [from, to) that fits the width, at least one character.
qsizetype WordWrap::cutToWidth(qsizetype from, qsizetype to, int width) const
{
    qsizetype fit = from + characterLength(m_text, from);
    while (fit < to) {
        const qsizetype next = fit + characterLength(m_text, fit);
        if (textWidthExact(m_font, m_text.mid(from, next - from)) > width)
            break;
        fit = next;
    }
    return fit;
}

} // namespace platform
