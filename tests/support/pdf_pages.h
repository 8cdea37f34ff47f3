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

#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <vector>

// The pages of a PDF file as pictures, one pixel a point (the image plugin for PDF must be
// installed); none when the file cannot be read.
inline std::vector<QImage> pdfPageImages(const QString &path)
{
    std::vector<QImage> pages;
    QImageReader reader(path, "pdf");
    const int count = reader.imageCount();
    for (int i = 0; i < count; ++i) {
        if (i > 0 && !reader.jumpToImage(i))
            break;
        QImage page = reader.read();
        if (page.isNull())
            break;
        // The page is transparent where nothing is drawn: paper is white.
        QImage paper(page.size(), QImage::Format_RGB32);
        paper.fill(Qt::white);
        QPainter painter(&paper);
        painter.drawImage(0, 0, page);
        painter.end();
        pages.push_back(paper);
    }
    return pages;
}
