#pragma once

#include <QFont>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QTextBoundaryFinder>
#include <memory>

namespace platform {

// Word-wraps a text at a width in a font, the way a multi-line edit field of that width
// shows it: lines break at CR and, where the text meets the width, at the last place Unicode
// allows a line break (after blanks and hyphens, between CJK characters; never inside a word
// of a script written with spaces). A word wider than the line is cut where the width ends.
// Blanks at a line's end hang past it. Each line comes without its ending CR and keeps every
// other character, so the lines joined give the text without its CRs. An empty text (or an
// empty paragraph) is one empty line. Widths come from platform::textWidth, as the drawing's
// do.
//
// The wrap can run a piece at a time (start, then wrapMore until it reports the end), so a
// long text shows its first lines before the rest is wrapped; the lines are the same either way.
class WordWrap
{
public:
    void setFont(const QFont &font) { m_font = font; }
    void setWidth(int width) { m_width = width; }
    int width() const { return m_width; }
    const QFont &font() const { return m_font; }

    // Wraps the whole text; lines() then holds the result.
    void setText(const QString &text);
    // Starts wrapping the text: no line yet.
    void start(const QString &text);
    // Wraps further lines until at least `characters` more characters of the text (CRs
    // included) are in lines, or the text ends. True once every line is there.
    bool wrapMore(qsizetype characters);
    bool isComplete() const { return m_complete; }

    // The lines wrapped so far.
    const QStringList &lines() const { return m_lines; }
    int lineCount() const { return int(m_lines.size()); }
    // Line n counted from 1; empty outside 1 to lineCount().
    QString line(int n) const { return n >= 1 && n <= lineCount() ? m_lines[n - 1] : QString(); }

private:
    double widthOf(QStringView piece);
    qsizetype cutToWidth(qsizetype from, qsizetype to, int width) const;
    void openParagraph();
    void endLine(qsizetype at);
    void placeSegment(qsizetype segmentEnd, int width);

    QFont m_font;
    int m_width = 100;
    QString m_text;
    QStringList m_lines;
    bool m_complete = true;
    // The paragraph being wrapped: [m_paragraphStart, m_paragraphEnd) of m_text, its line
    // break opportunities, where its current line starts, how far it is placed, and the width
    // placed on the line (up to the end of the last piece's blanks).
    qsizetype m_paragraphStart = 0;
    qsizetype m_paragraphEnd = -1;
    std::unique_ptr<QTextBoundaryFinder> m_breaks;
    qsizetype m_lineStart = 0;
    qsizetype m_placed = 0;
    // Exact advances: whole pixels per word would lose up to one a word, and a line of them
    // would run past the width when drawn whole.
    double m_lineWidth = 0;
    double m_blank = 0;
    // Topics repeat their words: each distinct piece is measured once per text.
    QHash<QStringView, double> m_widths;
    QFont m_measuredFont;
};

} // namespace platform
