#include "platform/word_wrap.h"

#include "platform/text_metrics.h"

#include <QHash>

namespace platform {

void WordWrap::setText(const QString &text)
{
    m_lines.clear();
    const int width = std::max(1, m_width);
    const int blank = textWidth(m_font, QStringLiteral(" "));
    // Topics repeat their words: each distinct word is measured once.
    QHash<QStringView, int> widths;
    const auto widthOf = [&](QStringView word) {
        const auto it = widths.constFind(word);
        if (it != widths.constEnd())
            return *it;
        const int w = textWidth(m_font, word.toString());
        widths.insert(word, w);
        return w;
    };
    const QStringList paragraphs = text.split(u'\r');
    for (const QString &paragraph : paragraphs) {
        const qsizetype n = paragraph.size();
        if (n == 0) {
            m_lines.append(QString());
            continue;
        }
        // Greedy: whole words (with the blanks after them) while they fit; blanks at a line's
        // end hang past the edge. A word wider than the line is cut where the width ends, at
        // least one character a line. Each word is measured once.
        qsizetype lineStart = 0;
        int lineWidth = 0; // up to the end of the last word's blanks
        qsizetype pos = 0;
        while (pos < n) {
            qsizetype wordEnd = pos;
            while (wordEnd < n && paragraph.at(wordEnd) != u' ')
                ++wordEnd;
            qsizetype end = wordEnd;
            while (end < n && paragraph.at(end) == u' ')
                ++end;
            const int wordWidth = widthOf(QStringView(paragraph).mid(pos, wordEnd - pos));
            if (lineWidth + wordWidth <= width) {
                lineWidth += wordWidth + blank * int(end - wordEnd);
                pos = end;
                continue;
            }
            if (pos > lineStart) {
                m_lines.append(paragraph.mid(lineStart, pos - lineStart));
                lineStart = pos;
                lineWidth = 0;
                continue;
            }
            qsizetype fit = 1;
            while (fit < wordEnd - pos && textWidth(m_font, paragraph.mid(pos, fit + 1)) <= width)
                ++fit;
            m_lines.append(paragraph.mid(pos, fit));
            pos += fit;
            lineStart = pos;
        }
        if (pos > lineStart)
            m_lines.append(paragraph.mid(lineStart, pos - lineStart));
    }
}

} // namespace platform
