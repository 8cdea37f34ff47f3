#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// Page objects in a PDF file (-1 when it cannot be read); the page tree's "/Type /Pages" does
// not count.
inline int pdfPageCount(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray bytes = file.readAll();
    const QByteArray key = "/Type /Page";
    int pages = 0;
    for (qsizetype at = bytes.indexOf(key); at >= 0; at = bytes.indexOf(key, at + 1)) {
        const qsizetype next = at + key.size();
        if (next >= bytes.size() || bytes[next] != 's')
            ++pages;
    }
    return pages;
}
