/*
 * Builds a help document filled to its topic and picture limits, writes it once to a temporary
 * volume, and hands out fresh copies read back from that file. The constructor does the filling
 * and writing, so read and fileBytes find the file in place. largest keeps the single instance for
 * the whole process, and its doc member stays in memory for benchmarks that write. Two further
 * functions read and reset the peak memory the Linux kernel records for this process.
 */
#include "largest_document.h"

#include "bench/bench_application.h"
#include "foundation/line_break.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <fstream>
#include <string>

LargestDocument::LargestDocument()
{
    ViewConst::gCR = QStringLiteral("\r");
    // This folder is the volume that "Disk:" in fileName refers to, so it must exist before
    // WriteHelpFile.
    QDir(root.path()).mkpath("Disk");
    doc->SetOpeningDefaults(host);
    doc->fHelpFileName = fileName;
    doc->InitHelpFile(host);
    const QString body = QString("Some %B[bold] text with a %@[link] and more words. ").repeated(40);
    doc->fTopicCount = HelpDocument::MaxTopics;
    for (std::int32_t i = 1; i <= HelpDocument::MaxTopics; ++i) {
        doc->fTopicTitle[i] = QString("Topic number %1").arg(i);
        doc->fTopicID[i] = QString("T%1").arg(i);
        // Levels run from 1 to 4 in turn: topic 3 gets 4, topic 4 gets 1.
        doc->fTopicLevel[i] = 1 + i % 4;
        doc->fTopicBody[i] = body;
        for (std::int32_t j = 1; j <= 5; ++j) {
            doc->fTopicKeywords[i][j] = QString("keyword %1").arg((i + j) % 300);
            doc->fTopicLinksMatchingWord[i][j] = QString("link %1").arg(j);
            // The remainder keeps targets within 1 to 2500: topic 2500 with j = 5 links to topic
            // 6.
            doc->fTopicLinksTopicTitle[i][j] = QString("Topic number %1").arg((i + j) % 2500 + 1);
        }
    }
    // The topic a launch shows first: what the reader sees before anything else is built.
    doc->fTopicTitle[1] = QString::fromLatin1(kStartTitle);
    doc->fTopicID[1] = QStringLiteral("Contents");
    doc->fTopicLevel[1] = 1;
    doc->fTopicBody[1] = QStringLiteral("%H[Welcome]\rThe start topic, with a picture:\r")
                         + QStringLiteral("%$[Picture one//1//0//Dark Blue//Default//0//1//0//0//Dark Gray//Default//11//0//1//0//"
                                          "Center//10//0//10//0//10//]\r")
                         + QStringLiteral("and a %@[link] to another topic.");
    // Six characters for each of 64 x 64 pixels, 24,576 characters per picture.
    const QString pixels = QString("A0B0C0").repeated(64 * 64);
    doc->fImageCount = HelpDocument::MaxImages;
    for (std::int32_t k = 1; k <= HelpDocument::MaxImages; ++k) {
        doc->fImageX[k] = 64;
        doc->fImageY[k] = 64;
        doc->fImagePixelString[k] = pixels;
        doc->fImageLoading[k] = false; // not marked: decoded by the loader or when first drawn
    }
    doc->WriteHelpFile(host);
}

std::unique_ptr<HelpDocument> LargestDocument::read() const
{
    auto read = std::make_unique<HelpDocument>();
    read->SetOpeningDefaults(host);
    read->fHelpFileName = fileName;
    read->InitHelpFile(host);
    read->ReadHelpFile(host);
    return read;
}

QByteArray LargestDocument::fileBytes() const
{
    QFile file(root.path() + "/Disk/Largest.vtrn");
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

LargestDocument &largest()
{
    // The application object has to exist before the constructor runs, so this stays ahead of the
    // static.
    ensureCoreApplication();
    static LargestDocument document;
    return document;
}

double peakResidentMiB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // stod skips the blanks after the label and stops at the unit: 2048 kB gives 2.0. Without
        // such a line the result is 0.
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0; // kB
    }
    return 0;
}

void resetPeakResident()
{
    // The write makes the kernel start VmHWM again from the memory now resident.
    std::ofstream("/proc/self/clear_refs") << "5";
}
