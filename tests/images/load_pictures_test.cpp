#include "tests/support/answered_boxes.h"
#include "images/load_pictures.h"

#include "document/echo_document_host.h"
#include "document/help_document.h"
#include "foundation/error_report.h"
#include "foundation/line_break.h"
#include "platform/background_task.h"
#include "platform/modal.h"
#include "platform/yield.h"
#include "tests/support/temp_volume.h"

#include <QCoreApplication>
#include <QImage>
#include <QTimer>
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <vector>

namespace {

// The host without a window, but with the real loader; counts its refreshes.
class LoaderHost : public EchoDocumentHost
{
public:
    void startPictureLoader(HelpDocument &doc) override
    {
        EchoDocumentHost::startPictureLoader(doc);
        LoadPictures::start(doc, [this] { ++refreshes; });
    }
    int refreshes = 0;
};

QByteArray image(int id, int x, int y, const char *background, const QByteArray &pixels)
{
    return "<Image ID=\"" + QByteArray::number(id) + "\" X=\"" + QByteArray::number(x) + "\" Y=\""
           + QByteArray::number(y) + "\" Background=\"" + background + "\">" + pixels + "</Image>\r";
}

QByteArray images(const QByteArray &children) { return "<Images Count=\"1\">\r" + children + "</Images>\r"; }

// A 300 x 2 picture: its decoding crosses the yield counter's turn boundary in every row.
const QByteArray kLarge = QByteArray("102030").repeated(600);

class LoadPicturesTest : public ::testing::Test
{
protected:
    void SetUp() override { ViewConst::gCR = QStringLiteral("\r"); }
    void TearDown() override
    {
        // What closing the document does: its loader must not outlive it.
        if (m_doc)
            platform::cancelBackgroundTasks(m_doc.get());
        m_doc.reset();
        platform::cancelBackgroundTasks(nullptr); // the test's own, bound to its locals
        QCoreApplication::processEvents();
    }

    // Opens Disk:Help.vtrn holding these children of General, the way the main window does.
    HelpDocument &open(const QByteArray &general)
    {
        if (m_doc)
            platform::cancelBackgroundTasks(m_doc.get());
        m_volume.put("Disk/Help.vtrn", "\r<Veltorine>\r\r<General>\r" + general + "</General>\r</Veltorine>\r");
        m_host = LoaderHost{};
        m_doc = std::make_unique<HelpDocument>();
        m_doc->SetOpeningDefaults(m_host);
        m_doc->fHelpFileName = QStringLiteral("Disk:Help.vtrn");
        m_doc->InitHelpFile(m_host);
        m_doc->ReadHelpFile(m_host);
        return *m_doc;
    }

    TempVolume m_volume;
    LoaderHost m_host;
    std::unique_ptr<HelpDocument> m_doc;
};

TEST_F(LoadPicturesTest, MarkedPicturesAreDecodedAfterTheReaderReturns)
{
    HelpDocument &doc = open(images(image(3, 2, 1, "true", "FF000000FF00") + image(5, 1, 1, "false", "0000FF")
                                    + image(7, 1, 1, "TRUE", "") + image(9, 1, 1, "true", "FFFFFF")));
    ASSERT_EQ(m_host.pictureLoaderStarts, 1);
    EXPECT_TRUE(doc.fImage[5].isNull()); // not marked: left to the loader too, or to its first drawing
    EXPECT_TRUE(doc.fImage[3].isNull());
    EXPECT_TRUE(doc.fImage[9].isNull());

    // Slots beyond the picture count are examined too; a picture present is kept.
    doc.fImageX[480] = doc.fImageY[480] = 1;
    doc.fImagePixelString[480] = QStringLiteral("00FF00");
    doc.fImageLoading[480] = true;
    doc.fImageX[11] = doc.fImageY[11] = 1;
    doc.fImagePixelString[11] = QStringLiteral("FFFFFF");
    doc.fImageLoading[11] = true;
    doc.fImage[11] = QImage(4, 4, QImage::Format_RGB32);
    ASSERT_EQ(doc.fImageCount, 9);

    platform::runBackgroundTasksToCompletion();
    ASSERT_EQ(doc.fImage[3].size(), QSize(2, 1));
    EXPECT_EQ(doc.fImage[3].pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(doc.fImage[3].pixel(1, 0), qRgb(0, 255, 0));
    EXPECT_EQ(doc.fImage[9].pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(doc.fImage[480].pixel(0, 0), qRgb(0, 255, 0));
    EXPECT_TRUE(doc.fImage[7].isNull()); // marked but empty: no picture
    EXPECT_EQ(doc.fImage[11].size(), QSize(4, 4));
    EXPECT_EQ(doc.fImage[5].pixel(0, 0), qRgb(0, 0, 255));
    // The marks and the stored pictures stay as read: the writer sees no change.
    EXPECT_TRUE(doc.fImageLoading[3] && doc.fImageLoading[7] && doc.fImageLoading[9]);
    EXPECT_EQ(doc.fImagePixelString[3], "FF000000FF00");
    EXPECT_EQ(doc.fImageCount, 9);
    EXPECT_FALSE(doc.fModified);

    EXPECT_EQ(m_host.refreshes, 1);
    platform::runBackgroundTasksToCompletion();
    EXPECT_EQ(m_host.refreshes, 1); // once, and the loader is gone
    EXPECT_EQ(platform::backgroundTaskCount(), 0);
}

TEST_F(LoadPicturesTest, ALoaderRunsOncePerImagesElement)
{
    struct Case { const char *name; QByteArray general; int starts; };
    const std::vector<Case> cases = {
        {"no Images element", "<Version>4</Version>\r", 0},
        {"empty Images element", images(""), 1},
        {"all pictures unmarked", images(image(1, 1, 1, "false", "FF0000") + image(2, 1, 1, "no", "00FF00")), 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        HelpDocument &doc = open(c.general);
        EXPECT_EQ(m_host.pictureLoaderStarts, c.starts);
        EXPECT_EQ(platform::backgroundTaskCount(), c.starts);
        platform::runBackgroundTasksToCompletion();
        EXPECT_EQ(m_host.refreshes, c.starts); // the refresh comes even when nothing was decoded
        for (std::int32_t id = 1; id <= 2; ++id)
            EXPECT_EQ(doc.fImage[id].isNull(), doc.fImagePixelString[id].isEmpty()) << id;
    }
}

// While the loader decodes slot 1, an event changes the model. The loader must never leave a
// picture in a slot that does not match the slot's pixel string, nor store into another
// document.
TEST_F(LoadPicturesTest, APictureDecodedForAChangedSlotIsNotStored)
{
    struct Case
    {
        const char *name;
        std::function<void(std::unique_ptr<HelpDocument> &, LoaderHost &)> change;
        QSize size; // of slot 1 afterwards; empty for none
        QRgb pixel;
        int refreshes;
    };
    const std::vector<Case> cases = {
        {"nothing changes", [](auto &, auto &) {}, QSize(300, 2), qRgb(0x10, 0x20, 0x30), 1},
        {"another document opened",
         [](std::unique_ptr<HelpDocument> &doc, LoaderHost &host) {
             // The next document holds the very same pending picture; its own loader is not
             // started here, so only the first one could store it.
             doc->InitHelpFile(host);
             doc->fImageCount = 1;
             doc->fImageX[1] = 300;
             doc->fImageY[1] = 2;
             doc->fImagePixelString[1] = QString::fromLatin1(kLarge);
             doc->fImageLoading[1] = true;
         },
         QSize(), 0, 0},
        {"picture replaced by a pending one",
         [](std::unique_ptr<HelpDocument> &doc, LoaderHost &) {
             doc->fImageX[1] = doc->fImageY[1] = 1;
             doc->fImagePixelString[1] = QStringLiteral("ABCDEF");
         },
         QSize(1, 1), qRgb(0xAB, 0xCD, 0xEF), 1},
        {"same pixels, other size",
         [](std::unique_ptr<HelpDocument> &doc, LoaderHost &) {
             doc->fImageX[1] = 2;
             doc->fImageY[1] = 300;
         },
         QSize(2, 300), qRgb(0x10, 0x20, 0x30), 1},
        {"picture deleted", [](std::unique_ptr<HelpDocument> &doc, LoaderHost &) { doc->fImagePixelString[1].clear(); }, QSize(), 0, 1},
        {"picture stored meanwhile",
         [](std::unique_ptr<HelpDocument> &doc, LoaderHost &) {
             doc->fImage[1] = QImage(5, 5, QImage::Format_RGB32);
             doc->fImage[1].fill(Qt::black);
         },
         QSize(5, 5), qRgb(0, 0, 0), 1},
        {"document closed",
         [](std::unique_ptr<HelpDocument> &doc, LoaderHost &) {
             platform::cancelBackgroundTasks(doc.get());
             doc.reset();
         },
         QSize(), 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        open(images(image(1, 300, 2, "true", kLarge)));
        bool changed = false;
        QTimer::singleShot(0, [&] {
            c.change(m_doc, m_host);
            changed = true;
        });
        // The decoder's first turn of the yield counter then runs events, whatever the load.
        platform::YieldClockScope clock;
        clock.advance(15);
        platform::runBackgroundTasksToCompletion();
        ASSERT_TRUE(changed) << "the change did not come while the picture was decoded";
        EXPECT_EQ(m_host.refreshes, c.refreshes);
        EXPECT_EQ(platform::backgroundTaskCount(), 0);
        if (!m_doc)
            continue;
        const QImage &picture = m_doc->fImage[1];
        if (c.size.isEmpty()) {
            EXPECT_TRUE(picture.isNull());
        } else {
            ASSERT_EQ(picture.size(), c.size);
            EXPECT_EQ(picture.pixel(0, 0), c.pixel);
        }
    }
}

// A picture that cannot be decoded shows its error box from inside the loader's step. While
// the box waits, events run but no step starts: not the loader's next one, not another task's.
TEST_F(LoadPicturesTest, NoStepStartsWhileTheLoaderWaitsOnABox)
{
    open(images(image(1, 2, 2, "true", "FF") + image(2, 2, 2, "true", "00")));
    int otherSteps = 0;
    platform::startBackgroundTask([&otherSteps] {
        ++otherSteps;
        return otherSteps < 3;
    });
    int boxes = 0;
    int depth = 0;
    int maxDepth = 0;
    bool eventRan = false;
    platform::YieldClockScope clock;
    platform::ResponderScope answer([&](platform::ModalRun &run) {
        ++boxes;
        maxDepth = std::max(maxDepth, ++depth);
        const int stepsBefore = otherSteps;
        QTimer::singleShot(0, [&eventRan] { eventRan = true; });
        // A while of waiting: events, and yields enough for several turns.
        for (int turn = 0; turn < 4; ++turn) {
            QCoreApplication::processEvents();
            clock.advance(15);
            for (int i = 0; i < 256; ++i)
                platform::yield();
        }
        platform::runBackgroundTasksToCompletion();
        EXPECT_EQ(otherSteps, stepsBefore);
        --depth;
        run.press(QStringLiteral("OK"));
    });
    platform::runBackgroundTasksToCompletion();
    EXPECT_EQ(boxes, 2);
    EXPECT_EQ(maxDepth, 1);
    EXPECT_TRUE(eventRan);
    EXPECT_EQ(otherSteps, 3);
    EXPECT_TRUE(m_doc->fImage[1].isNull());
    EXPECT_TRUE(m_doc->fImage[2].isNull());
    EXPECT_EQ(m_host.refreshes, 1);
}

} // namespace

namespace {

// A picture not marked waits for the loader or its first drawing; one whose pixel string does
// not fit its size says so once, however often it is drawn, until the slot holds another.
TEST_F(LoadPicturesTest, APictureNotMarkedIsDecodedOnceByWhicheverComesFirst)
{
    HelpDocument &doc = open(images(image(2, 1, 1, "false", "00FF00") + image(4, 2, 1, "false", "FFFFFF")));
    EXPECT_TRUE(doc.fImage[2].isNull());
    AnsweredBoxes boxes;
    EXPECT_EQ(doc.picture(2).pixel(0, 0), qRgb(0, 255, 0)); // drawn before the loader came
    for (int draw = 0; draw < 3; ++draw)
        EXPECT_TRUE(doc.picture(4).isNull());
    platform::runBackgroundTasksToCompletion();
    EXPECT_TRUE(doc.picture(4).isNull());
    EXPECT_EQ(boxes.titles.size(), 1);

    doc.fImagePixelString[4] = QStringLiteral("0000FF000000"); // the library gives it another
    EXPECT_EQ(doc.picture(4).pixel(0, 0), qRgb(0, 0, 255));
    EXPECT_EQ(boxes.titles.size(), 1);
    EXPECT_TRUE(doc.picture(0).isNull());
    EXPECT_TRUE(doc.picture(HelpDocument::MaxImages + 1).isNull());
}

} // namespace
