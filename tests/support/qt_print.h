/*
 * GoogleTest picks these overloads by argument type when it prints a value, so control characters
 * show up in the message.
 */
#pragma once

// Readable Qt values in GoogleTest failure messages; force-included into every test.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <ostream>

inline void PrintTo(const QString &text, std::ostream *os)
{
    QString shown = text;
    shown.replace(u'\r', QLatin1String("\\r")).replace(u'\n', QLatin1String("\\n")).replace(u'\t', QLatin1String("\\t"));
    *os << '"' << shown.toStdString() << '"';
}

// Bytes outside the listed characters, letters and digits appear as percent codes: CR reads "%0D".
inline void PrintTo(const QByteArray &bytes, std::ostream *os)
{
    *os << '"' << bytes.toPercentEncoding(" !#$&'()*+,-./:;<=>?@[]^_`{|}~").toStdString() << '"';
}

inline void PrintTo(const QStringList &list, std::ostream *os)
{
    *os << '[';
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (i)
            *os << ", ";
        // Uses the QString overload, which must therefore be declared above.
        PrintTo(list[i], os);
    }
    *os << ']';
}
