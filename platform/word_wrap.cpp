#include "platform/word_wrap.h"

#include <QTextLayout>
#include <QTextOption>

namespace platform {

void WordWrap::setText(const QString &text)
{
    m_lines.clear();
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    const qreal width = std::max(1, m_width);
    for (const QString &paragraph : text.split(u'\r')) {
        if (paragraph.isEmpty()) {
            m_lines.append(QString());
            continue;
        }
        QTextLayout layout(paragraph, m_font);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
            line.setLineWidth(width);
        layout.endLayout();
        for (int i = 0; i < layout.lineCount(); ++i) {
            const QTextLine line = layout.lineAt(i);
            m_lines.append(paragraph.mid(line.textStart(), line.textLength()));
        }
    }
}

} // namespace platform
