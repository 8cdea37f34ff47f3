#include "actions/parameter_file_lines.h"

#include "platform/yield.h"

#include <algorithm>

namespace {

constexpr char kCR = 13;
constexpr char kLF = 10;
constexpr char kNUL = 0;

// Large enough that reading costs few calls; the pieces are dropped once split.
constexpr qsizetype kPiece = 64 * 1024;

class LineSplitter
{
public:
    LineSplitter(const std::function<bool(const QByteArray &)> &take, qsizetype longestLine)
        : m_take(take), m_longest(longestLine)
    {
    }

    // False once no more lines are wanted or the text has ended.
    bool feed(const QByteArray &piece)
    {
        for (const char c : piece) {
            if (!step(c))
                return false;
        }
        return true;
    }

    // The text has ended: its last line, when it holds anything. With no break at all the
    // text is one line, NULs and all.
    void finish()
    {
        // A first line that a CR ended, with nothing after it to tell the line ends.
        if (m_crPending || (!m_tooLong && !m_line.isEmpty()))
            endLine();
    }

private:
    enum class Ends { Unknown, CR, CRLF, LF };

    bool step(char c)
    {
        switch (m_ends) {
        case Ends::Unknown:
            return firstLine(c);
        case Ends::CR:
            return c == kCR ? endLine() : append(c);
        case Ends::CRLF:
            if (c == kLF)
                return true;
            return c == kCR ? endLine() : append(c);
        case Ends::LF:
            if (c == kNUL) {
                finish();
                return false;
            }
            return c == kCR || c == kLF ? endLine() : append(c);
        }
        return false;
    }

    // Until the first line break, which decides how every line ends.
    bool firstLine(char c)
    {
        if (m_crPending) {
            m_crPending = false;
            m_ends = c == kLF ? Ends::CRLF : Ends::CR;
            if (!endLine())
                return false;
            return m_ends == Ends::CRLF || step(c);
        }
        if (c == kCR) {
            m_crPending = true;
            return true;
        }
        if (c == kLF) {
            m_ends = Ends::LF;
            if (m_nulAt < 0)
                return endLine();
            // The text ends before its first NUL, which is on this line.
            if (m_nulAt <= m_longest) {
                m_line = m_tooLong ? m_beforeNul : m_line.left(m_nulAt);
                m_tooLong = false;
            }
            finish();
            return false;
        }
        if (c == kNUL && m_nulAt < 0)
            m_nulAt = m_firstLength;
        ++m_firstLength;
        return append(c);
    }

    bool append(char c)
    {
        if (m_tooLong)
            return true;
        if (m_line.size() >= m_longest) {
            if (m_ends == Ends::Unknown && m_nulAt >= 0)
                m_beforeNul = m_line.left(m_nulAt);
            m_tooLong = true;
            m_line = QByteArray();
            return true;
        }
        m_line += c;
        return true;
    }

    bool endLine()
    {
        const bool more = m_tooLong || m_take(m_line);
        m_line.clear();
        m_tooLong = false;
        m_nulAt = -1;
        m_beforeNul.clear();
        return more;
    }

    const std::function<bool(const QByteArray &)> &m_take;
    const qsizetype m_longest;
    Ends m_ends = Ends::Unknown;
    QByteArray m_line;
    bool m_tooLong = false;
    bool m_crPending = false;
    // The first line's length so far, where its first NUL stands, and the bytes before that
    // once the line has grown too long to be kept: what remains of the text if its first
    // break is an LF.
    qsizetype m_firstLength = 0;
    qsizetype m_nulAt = -1;
    QByteArray m_beforeNul;
};

} // namespace

void ReadParameterLines(const std::function<QByteArray(qsizetype)> &read,
                        const std::function<bool(const QByteArray &)> &take, qsizetype longestLine)
{
    LineSplitter lines(take, std::max<qsizetype>(0, longestLine));
    for (;;) {
        const QByteArray piece = read(kPiece);
        if (piece.isEmpty()) {
            lines.finish();
            return;
        }
        platform::yieldSteps(std::uint32_t(piece.size()));
        if (!lines.feed(piece))
            return;
    }
}
