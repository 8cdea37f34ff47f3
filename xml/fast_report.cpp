/*
 * Text is encoded to MacRoman and appended to one block, of which only the first fLen bytes are
 * content.
 */
#include "xml/fast_report.h"

#include "platform/mac_roman.h"

#include <cstring>

void TFastReport::Start()
{
    fBlock = QByteArray(BlockStep, Qt::Uninitialized);
    fLen = 0;
}

void TFastReport::AppendString(const QString &text, bool addLineEnd)
{
    const QByteArray bytes = platform::toMacRoman(text);
    const qsizetype n = bytes.size();
    // The extra byte is room for a line end, counted even when none is added: at fLen 9,999,990,
    // ten more bytes need 10,000,001, so the block grows to 20,000,000.
    if (fBlock.size() < fLen + n + 1) {
        qsizetype size = fBlock.size();
        while (size < fLen + n + 1)
            size += BlockStep;
        QByteArray bigger(size, Qt::Uninitialized);
        std::memcpy(bigger.data(), fBlock.constData(), static_cast<size_t>(fLen));
        fBlock = std::move(bigger);
    }
    std::memcpy(fBlock.data() + fLen, bytes.constData(), static_cast<size_t>(n));
    fLen += n;
    if (addLineEnd)
        fBlock[fLen++] = '\r';
}

QString TFastReport::FinishAndGetStr() const
{
    return platform::fromMacRoman(fBlock.left(fLen));
}
