// A first document that is a FIFO, through the real start-up: as the preferences' last
// document and as the document named on the command line. Opening it would wait for a writer
// before the event channel is served; it is reported unreadable instead, and the window opens.
#include "app/application_start.h"
#include "app/veltorine_form.h"
#include "document/preferences.h"
#include "foundation/app_string.h"
#include "foundation/option_name.h"
#include "foundation/path_helpers.h"
#include "foundation/strings.h"
#include "platform/app_exit.h"
#include "platform/app_folders.h"
#include "platform/event_channel.h"
#include "tests/app/topic_documents.h"
#include "tests/support/answered_boxes.h"
#include "tests/support/special_files.h"
#include "tests/support/temp_volume.h"
#include "tests/support/wait_for.h"

#include <gtest/gtest.h>

namespace {

struct FirstDocumentCase
{
    const char *name;
    bool named; // on the command line; else the preferences' last document
};

void PrintTo(const FirstDocumentCase &c, std::ostream *os) { *os << c.name; }

class StartOnAFifo : public ::testing::TestWithParam<FirstDocumentCase>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_volume.mkpath(QStringLiteral("Disk/App")));
        writeDocument(m_volume.item(QStringLiteral("Disk/App/Veltorine.vtrn")).pathText(),
                      {{QStringLiteral("Default Contents"), {}, {}, QStringLiteral("Contents")}});
        ASSERT_TRUE(m_volume.mkpath(QStringLiteral("Disk/Docs")));
        ASSERT_TRUE(m_volume.mkpath(QStringLiteral("Runtime")));
        ASSERT_TRUE(makeSpecialFile(m_fifo, SpecialFile::Fifo));

        platform::setApplicationFolder(m_volume.posix(QStringLiteral("Disk/App")));
        platform::setEventChannelFolder(m_volume.posix(QStringLiteral("Runtime")));
        platform::setPreferencesFolder(m_volume.posix(QStringLiteral("Disk/Preferences")));
        GeneralConst::gOptionName = ViewConst::GetOptionName();
        SetFirstRunOptions(AppString::gAppOptions);
        AppString::gAppOptions.LastHelpFileName = m_volume.item(QStringLiteral("Disk/Docs/Last")).pathText();
        WriteOptions();
    }
    void TearDown() override
    {
        platform::setPreferencesFolder(QString());
        platform::setEventChannelFolder(QString());
        platform::setApplicationFolder(m_ownAppFolder);
    }

    TempVolume m_volume;
    QString m_fifo = m_volume.posix(QStringLiteral("Disk/Docs/Last.vtrn"));
    QString m_ownAppFolder = platform::applicationFolder();
};

TEST_P(StartOnAFifo, StartUpReachesTheWindowWithTheBox)
{
    if (GetParam().named) {
        // The usual first document, which the start goes on to once the FIFO is refused.
        writeDocument(m_volume.item(QStringLiteral("Disk/Docs/Other.vtrn")).pathText(),
                      {{QStringLiteral("Other Contents"), {}, {}, QStringLiteral("Contents")}});
        AppString::gAppOptions.LastHelpFileName = m_volume.item(QStringLiteral("Disk/Docs/Other")).pathText();
        WriteOptions();
    }
    AnsweredBoxes boxes;
    const FifoReaderWatch watch({m_fifo});
    VeltorineForm *window = nullptr;
    StartedVeltorine started =
        StartVeltorine(GetParam().named ? QStringList{m_fifo} : QStringList{}, [&window] {
            auto made = std::make_unique<VeltorineForm>();
            window = made.get();
            return made;
        });
    ASSERT_FALSE(started.exitCode);
    ASSERT_TRUE(window);
    EXPECT_EQ(watch.opened(), 0) << "the FIFO was opened";
    // A named document's box waits for the start-up, and its read, to be done.
    waitFor([&boxes] { return !boxes.texts.isEmpty(); });
    EXPECT_EQ(boxes.texts, QStringList{Strings::MyGetString(10029) + m_fifo});

    std::optional<int> ended;
    {
        const platform::ProgramEndScope end([&ended](int code) { ended = code; });
        window->closeAsUser();
    }
    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(isStillSpecial(m_fifo, SpecialFile::Fifo));
    started.app->setMainWindow(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Start, StartOnAFifo,
                         ::testing::Values(FirstDocumentCase{"LastDocument", false},
                                           FirstDocumentCase{"NamedDocument", true}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
