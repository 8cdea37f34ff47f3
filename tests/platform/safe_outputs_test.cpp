// Exported pictures and printed PDFs are saved as every file is: into a new file beside the old
// one, which takes its place only once it is complete; only a regular file or none is replaced,
// and only one this user may write.
#include "platform/binary_stream.h"
#include "platform/modal.h"
#include "platform/picture_files.h"
#include "platform/printing.h"
#include "tests/support/file_kinds.h"
#include "tests/support/pdf_pages.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>

namespace {

using platform::SafeWriteResult;

// A reader on a FIFO for as long as it lives: a writer that opens the FIFO would otherwise wait
// for one for ever. It counts the bytes written into it, which for code that never opens the
// FIFO stay 0.
class FifoDrain
{
public:
    explicit FifoDrain(const QString &fifo)
        : m_fd(::open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC))
    {
        m_thread = std::thread([this] {
            char buffer[4096];
            while (!m_stop) {
                const ssize_t n = m_fd >= 0 ? ::read(m_fd, buffer, sizeof buffer) : 0;
                if (n > 0)
                    m_bytes += n;
                else
                    std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        });
    }
    ~FifoDrain()
    {
        m_stop = true;
        m_thread.join();
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FifoDrain(const FifoDrain &) = delete;
    FifoDrain &operator=(const FifoDrain &) = delete;

    bool isOpen() const { return m_fd >= 0; }
    long long bytes() const { return m_bytes; }

private:
    int m_fd;
    std::atomic<bool> m_stop = false;
    std::atomic<long long> m_bytes = 0;
    std::thread m_thread;
};

// A picture that no encoder makes small.
QImage noise(int side)
{
    QImage picture(side, side, QImage::Format_ARGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < side; ++y) {
        auto *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < side; ++x)
            line[x] = random.generate() | 0xff000000u;
    }
    return picture;
}

// The two outputs, each to a POSIX path: what came of it (Written, or the failure told) and
// the paths it told of.
struct Output
{
    SafeWriteResult result = SafeWriteResult::Written;
    QStringList told;
};

Output exportPicture(const QString &path, int side = 40)
{
    Output out;
    out.result = platform::writePictureFile(noise(side), path);
    return out;
}

// A PDF of `pages` pages, each with a picture, printed through the printer dialog answered
// with the path.
Output printPdf(const QString &path, int pages = 2)
{
    Output out;
    platform::ResponderScope answer([&](platform::ModalRun &run) { run.answer(path); });
    {
        auto job = platform::showPrinterDialog(platform::PrinterSetup(), platform::Copies::ByProgram,
                                               [&](SafeWriteResult result, const QString &posixPath) {
                                                   out.result = result;
                                                   out.told << posixPath;
                                               });
        for (int page = 0; job && page < pages; ++page) {
            if (page > 0)
                job->nextPage();
            if (platform::Graphics *sheet = job->sheetGraphics())
                sheet->painter().drawImage(QRect(0, 0, 300, 300), noise(300));
        }
    }
    return out;
}

enum class Target { Fifo, WriteProtectedFile, FaultWhileWriting };
enum class Kind { Picture, Pdf };

struct OutputCase
{
    const char *name;
    Kind kind;
    Target target;
    SafeWriteResult expected;
};

void PrintTo(const OutputCase &c, std::ostream *os) { *os << c.name; }

class SafeOutputs : public ::testing::TestWithParam<OutputCase>
{
protected:
    QString path() const { return m_dir.filePath(GetParam().kind == Kind::Picture ? "out.png" : "out.pdf"); }
    Output write() const { return GetParam().kind == Kind::Picture ? exportPicture(path()) : printPdf(path()); }
    QStringList entries() const
    {
        return QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }
    void putOld() const
    {
        QFile old(path());
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("the complete old file");
    }
    QByteArray content() const
    {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
    }

    QTemporaryDir m_dir;
};

TEST_P(SafeOutputs, LeaveWhatIsThereAndSayWhy)
{
    const OutputCase &c = GetParam();
    Output out;
    if (c.target == Target::Fifo) {
        ASSERT_TRUE(file_kinds::makeFifo(path()));
        const FifoDrain drain(path());
        ASSERT_TRUE(drain.isOpen());
        out = write();
        EXPECT_EQ(drain.bytes(), 0) << "written into the FIFO";
        struct stat info;
        ASSERT_EQ(::lstat(QFile::encodeName(path()).constData(), &info), 0);
        EXPECT_TRUE(S_ISFIFO(info.st_mode));
    } else {
        putOld();
        if (c.target == Target::WriteProtectedFile) {
            ASSERT_TRUE(file_kinds::setMode(path(), 0444));
        }
        const platform::StreamFaultScope faults(c.target == Target::FaultWhileWriting ? platform::StreamFault::Write
                                                                                      : platform::StreamFault::None);
        out = write();
        EXPECT_EQ(content(), "the complete old file");
    }
    EXPECT_EQ(out.result, c.expected);
    if (c.kind == Kind::Pdf) {
        EXPECT_EQ(out.told, QStringList{path()});
    }
    EXPECT_EQ(entries(), QStringList{path().section(u'/', -1)}) << "nothing left beside it";
}

INSTANTIATE_TEST_SUITE_P(
    Outputs, SafeOutputs,
    ::testing::Values(
        OutputCase{"PictureIntoAFifo", Kind::Picture, Target::Fifo, SafeWriteResult::Refused},
        OutputCase{"PictureOverAWriteProtectedFile", Kind::Picture, Target::WriteProtectedFile,
                   SafeWriteResult::NotPermitted},
        OutputCase{"PictureWithAFaultWhileWriting", Kind::Picture, Target::FaultWhileWriting, SafeWriteResult::NotWritten},
        OutputCase{"PdfIntoAFifo", Kind::Pdf, Target::Fifo, SafeWriteResult::Refused},
        OutputCase{"PdfOverAWriteProtectedFile", Kind::Pdf, Target::WriteProtectedFile, SafeWriteResult::NotPermitted},
        OutputCase{"PdfWithAFaultWhileWriting", Kind::Pdf, Target::FaultWhileWriting, SafeWriteResult::NotWritten}),
    [](const ::testing::TestParamInfo<OutputCase> &info) { return std::string(info.param.name); });

class KilledOutputs : public ::testing::TestWithParam<Kind>
{
};

// Killed halfway, as by a crash or a power cut (the file size limit ends the process in the
// middle of its write), an output leaves the complete file that was there.
TEST_P(KilledOutputs, LeaveTheOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(GetParam() == Kind::Picture ? "out.png" : "out.pdf");
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("the complete old file");
    }
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto writeBeyondTheSizeLimit = [&] {
        struct rlimit limit{32 * 1024, 32 * 1024};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        if (GetParam() == Kind::Picture)
            exportPicture(path, 400);
        else
            printPdf(path, 6);
        std::_Exit(0);
    };
    EXPECT_EXIT(writeBeyondTheSizeLimit(), ::testing::KilledBySignal(SIGXFSZ), "");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "the complete old file");
}

INSTANTIATE_TEST_SUITE_P(Outputs, KilledOutputs, ::testing::Values(Kind::Picture, Kind::Pdf),
                         [](const ::testing::TestParamInfo<Kind> &info) {
                             return std::string(info.param == Kind::Picture ? "Picture" : "Pdf");
                         });

// A complete PDF replaces the one there, keeps its mode bits, and leaves nothing beside it; a
// job that printed nothing leaves the file alone.
TEST(SafePdf, ReplacesTheOldFileOnlyWhenComplete)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("book.pdf");
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    ASSERT_TRUE(file_kinds::setMode(path, 0640));
    EXPECT_EQ(printPdf(path, 0).told, QStringList());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "old");
    file.close();

    const Output out = printPdf(path, 3);
    EXPECT_EQ(out.told, QStringList());
    EXPECT_EQ(pdfPageCount(path), 3);
    struct stat info;
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"book.pdf"});
}

} // namespace
