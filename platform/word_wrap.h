#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

namespace platform {

// Word-wraps a text at a width in a font, the way a multi-line edit field of that width
// shows it: lines break at CR and between words where the text meets the width (blanks at
// a line's end hang past it); each line comes without its ending CR and keeps every other
// character, so the lines joined give the text without its CRs. An empty text (or an empty
// paragraph) is one empty line. Widths come from platform::textWidth, as the drawing's do.
class WordWrap
{
public:
    void setFont(const QFont &font) { m_font = font; }
    void setWidth(int width) { m_width = width; }
    int width() const { return m_width; }
    const QFont &font() const { return m_font; }

    // Wraps the text; lines() then holds the result.
    void setText(const QString &text);
    const QStringList &lines() const { return m_lines; }
    int lineCount() const { return int(m_lines.size()); }
    // Line n counted from 1; empty outside 1 to lineCount().
    QString line(int n) const { return n >= 1 && n <= lineCount() ? m_lines[n - 1] : QString(); }

private:
    QFont m_font;
    int m_width = 100;
    QStringList m_lines;
};

} // namespace platform
