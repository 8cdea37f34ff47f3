#pragma once

#include <QByteArray>
#include <QString>

// An append-only MacRoman text buffer that grows in large steps, so that a long text is
// not copied again for every piece added to it.
class TFastReport
{
public:
    static constexpr qsizetype BlockStep = 10'000'000;

    void Start();
    void AppendString(const QString &text, bool addLineEnd);
    QString FinishAndGetStr() const;
    void Restart() { fLen = 0; }

    QByteArray fBlock;
    qsizetype fLen = 0;
};
