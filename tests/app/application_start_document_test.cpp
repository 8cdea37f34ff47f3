// `veltorine X.vtrn`: X is the first document the window opens, through the real start-up;
// the default and the remembered document are neither read nor written, the preferences are
// read and written as always.
#include "app/application_start.h"
#include "tests/app/viewing_pages.h"
#include "app/veltorine_form.h"
#include "document/preferences.h"
#include "foundation/app_string.h"
#include "foundation/option_name.h"
#include "foundation/path_helpers.h"
#include "platform/app_exit.h"
#include "platform/app_folders.h"
#include "platform/deferred_requests.h"
#include "platform/event_channel.h"
#include "tests/app/topic_documents.h"
#include "tests/support/answered_boxes.h"
#include "tests/support/temp_volume.h"
#include "tests/support/wait_for.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

struct StartCase
{
    const char *name;
    bool appFolderWritable; // else it lies under a regular file: nothing can be made there
    bool reopenLast;        // the preferences remember Docs/Last, a copy of the sample
};

void PrintTo(const StartCase &c, std::ostream *os) { *os << c.name; }

class StartWithDocumentTest : public ::testing::TestWithParam<StartCase>
{
protected:
    // Everything lives on a temporary volume, and the application, channel and preferences folders
    // are pointed at it before the program starts.
    void SetUp() override
    {
        const QByteArray sample = sampleBytes();
        ASSERT_FALSE(sample.isEmpty());
        if (GetParam().appFolderWritable) {
            m_volume.put(QStringLiteral("Disk/App/Veltorine.vtrn"), sample);
            m_appFolder = m_volume.posix(QStringLiteral("Disk/App"));
        } else {
            // A regular file stands where a folder would be needed, so "Disk/Blocked/App" cannot
            // be created, whatever rights the test runs with.
            m_volume.put(QStringLiteral("Disk/Blocked"), "a file, not a folder");
            m_appFolder = m_volume.posix(QStringLiteral("Disk/Blocked/App"));
        }
        m_volume.put(QStringLiteral("Disk/Docs/Last.vtrn"), sample);
        ASSERT_TRUE(m_volume.mkpath(QStringLiteral("Runtime")));
        writeDocument(pathText(QStringLiteral("Disk/Docs/Named.vtrn")),
                      {{QStringLiteral("Named Contents"), {}, {}, QStringLiteral("Contents")},
                       {QStringLiteral("Named Second"), {}, {}, QStringLiteral("Second")}});
        // Kept to show at the end that opening and closing left the document byte for byte the
        // same.
        m_namedBytes = m_volume.contentOf(QStringLiteral("Disk/Docs/Named.vtrn"));

        m_ownAppFolder = platform::applicationFolder();
        platform::setApplicationFolder(m_appFolder);
        platform::setEventChannelFolder(m_volume.posix(QStringLiteral("Runtime")));
        platform::setPreferencesFolder(m_volume.posix(QStringLiteral("Disk/Preferences")));
        // Set before WriteOptions() and optionsPosix(), as the place of the preferences file is
        // worked out from this name.
        GeneralConst::gOptionName = ViewConst::GetOptionName();
        if (GetParam().reopenLast) {
            SetFirstRunOptions(AppString::gAppOptions);
            // The remembered document is stored without its ".vtrn" extension, and the check after
            // closing expects the same form.
            AppString::gAppOptions.LastHelpFileName = pathText(QStringLiteral("Disk/Docs/Last"));
            WriteOptions();
            ASSERT_TRUE(QFile::exists(optionsPosix()));
        }
    }
    // The folders are global settings. The application folder goes back to its saved value, the
    // other two to empty.
    void TearDown() override
    {
        platform::setPreferencesFolder(QString());
        platform::setEventChannelFolder(QString());
        platform::setApplicationFolder(m_ownAppFolder);
    }

    // Gives empty bytes when the sample cannot be opened; SetUp() stops on that, so later
    // comparisons cannot pass with nothing on both sides.
    static QByteArray sampleBytes()
    {
        QFile file(QStringLiteral(VELTORINE_SAMPLE_DOCUMENT));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static QString optionsPosix() { return GeneralLib::MyGetFolderItem(GeneralConst::gOptionName).posixPath(); }
    QString pathText(const QString &relative) const { return m_volume.item(relative).pathText(); }

    TempVolume m_volume;
    QString m_appFolder;
    QString m_ownAppFolder;
    QByteArray m_namedBytes;
};

TEST_P(StartWithDocumentTest, TheNamedDocumentIsTheFirstAndNoOtherIsTouched)
{
    AnsweredBoxes boxes;
    VeltorineForm *window = nullptr;
    // The factory keeps a plain pointer to the window it hands over. Ownership passes on with the
    // returned pointer, so the window must not be used after started is gone.
    StartedVeltorine started = StartVeltorine({m_volume.posix(QStringLiteral("Disk/Docs/Named.vtrn"))}, [&window] {
        auto made = std::make_unique<VeltorineForm>();
        window = made.get();
        return made;
    });
    ASSERT_FALSE(started.exitCode);
    ASSERT_TRUE(window);
    // Part of the start-up runs as deferred requests, so the window is not checked until none is
    // left.
    ASSERT_TRUE(waitFor([] { return platform::deferredRequestCount() == 0; }));
    // The condition is never true, so this simply lets 50 ms pass. A late request that opened
    // another document or showed a box would then be seen by the checks below.
    waitFor([] { return false; }, 50);

    VeltorineForm &form = *window;
    EXPECT_EQ(form.doc().fHelpFileName, pathText(QStringLiteral("Disk/Docs/Named.vtrn")));
    EXPECT_EQ(form.title(), QStringLiteral("Named Help"));
    EXPECT_EQ(contentsTitle(form).text(), QStringLiteral("Named Contents"));
    EXPECT_EQ(form.PageControl.value(), 0);
    EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join(QStringLiteral(" | ")).toStdString();
    // Only the named document was read; nothing else was made or written.
    EXPECT_TRUE(m_volume.contentOf(QStringLiteral("Disk/Docs/Last.vtrn")) == sampleBytes()) << "Last.vtrn changed";
    // The full listing also catches a file added beside the documents, which comparing contents
    // would miss.
    EXPECT_EQ(m_volume.entries(QStringLiteral("Disk/Docs")), (QStringList{"Last.vtrn", "Named.vtrn"}));
    // In the other case this folder does not exist, so there is no default document to compare.
    if (GetParam().appFolderWritable) {
        EXPECT_TRUE(m_volume.contentOf(QStringLiteral("Disk/App/Veltorine.vtrn")) == sampleBytes())
            << "the default document changed";
        EXPECT_EQ(m_volume.entries(QStringLiteral("Disk/App")), QStringList{"Veltorine.vtrn"});
    }

    // It counts as the first document: closing remembers it when reopening is on, and the
    // preferences are written as always.
    std::optional<int> ended;
    {
        // Catches the exit code in place of ending the process, as closing the main window ends
        // the program.
        const platform::ProgramEndScope end([&ended](int code) { ended = code; });
        window->closeAsUser();
    }
    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(m_volume.contentOf(QStringLiteral("Disk/Docs/Named.vtrn")) == m_namedBytes) << "Named.vtrn changed";
    ASSERT_TRUE(QFile::exists(optionsPosix()));
    // Puts the options in memory back to their defaults, so the value checked next comes from the
    // file just read and not from the run before.
    AppString::gAppOptions = AppOptions();
    ASSERT_EQ(ReadOptions(), OptionsRead::Read);
    // With reopening on, "Disk/Docs/Last" has been replaced by "Disk/Docs/Named". With it off, the
    // name stays empty although a document was open.
    EXPECT_EQ(AppString::gAppOptions.LastHelpFileName,
              GetParam().reopenLast ? pathText(QStringLiteral("Disk/Docs/Named")) : QString());
    // Takes the window away from the application before started is destroyed, so the application
    // is not left pointing at a window that is already gone.
    started.app->setMainWindow(nullptr);
}

// The second row shows that a named document opens even where no default document can exist. The
// third gives the start a remembered document that it must pass over.
INSTANTIATE_TEST_SUITE_P(Start, StartWithDocumentTest,
                         ::testing::Values(StartCase{"DefaultDocumentBeside", true, false},
                                           StartCase{"ApplicationFolderUnwritable", false, false},
                                           StartCase{"LastDocumentRemembered", true, true}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
