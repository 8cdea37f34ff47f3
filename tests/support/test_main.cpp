// Shared main of every test executable: an offscreen application, test-mode standard
// paths, an application folder and a preferences folder of its own so no test touches the real
// ones or another test program's, a responder that fails any modal run a test did not answer,
// the modules' globals put back after each test, and the suite's fonts at the scale its pictures
// were drawn at, whatever the desktop that started the program has set.
#include "platform/app_folders.h"
#include "platform/modal.h"
#include "tests/support/module_globals.h"

#include <QApplication>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

namespace {

// Each test leaves the modules' globals as it found them: what a fixture or a test sets
// there needs no undoing by hand.
class ModuleGlobalsPerTest : public ::testing::EmptyTestEventListener
{
    void OnTestStart(const ::testing::TestInfo &) override { m_scope.emplace(); }
    void OnTestEnd(const ::testing::TestInfo &) override { m_scope.reset(); }

    std::optional<ModuleGlobalsScope> m_scope;
};

} // namespace

int main(int argc, char **argv)
{
    // ctest sets these for each test; this holds for a test program started by hand as well.
    if (qEnvironmentVariableIsEmpty("FONTCONFIG_FILE"))
        qputenv("FONTCONFIG_FILE", VELTORINE_TEST_FONTS);
    for (const char *scale : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI",
                              "QT_ENABLE_HIGHDPI_SCALING"})
        qunsetenv(scale);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // A runtime folder of our own: without one Qt complains on every start, test listing too.
    std::optional<QTemporaryDir> runtimeFolder;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        runtimeFolder.emplace();
        if (runtimeFolder->isValid())
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeFolder->path()));
    }
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ModuleGlobalsPerTest);

    QTemporaryDir appFolder;
    if (!appFolder.isValid())
        return 2;
    platform::setApplicationFolder(appFolder.path());
    // Test programs run side by side: each keeps its preferences file to itself.
    QTemporaryDir preferencesFolder;
    if (!preferencesFolder.isValid())
        return 2;
    platform::setPreferencesFolder(preferencesFolder.path());

    // A test that forgets to answer a box fails with the box's title instead of hanging.
    platform::ResponderScope unanswered([](platform::ModalRun &run) {
        ADD_FAILURE() << "Unanswered modal window \"" << run.title().toStdString() << "\": "
                      << run.text().toStdString();
        run.cancel();
    });
    return RUN_ALL_TESTS();
}
