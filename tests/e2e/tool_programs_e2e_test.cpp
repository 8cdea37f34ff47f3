// Each tool as the built program a user starts: its window shows on the X display, and its
// Quit item, chosen by the key the File menu gives it, ends the program with code 0.
#include "tests/e2e/program_folders.h"
#include "tests/e2e/x_display.h"
#include "tests/support/wait_for.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>

namespace {

constexpr int kShowMs = 30000;
constexpr int kEndMs = 10000;

struct ToolProgram
{
    const char *name;
    const char *program;
    const char *title;
    int width;
};

void PrintTo(const ToolProgram &tool, std::ostream *os) { *os << tool.name; }

// The program runs on the display under test with runtime, preferences and application
// folders of its own, so that nothing of the user's, and no other copy's channel, is met.
class ToolProgramE2E : public ::testing::TestWithParam<ToolProgram>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_root.isValid());
        QDir root(m_root.path());
        ASSERT_TRUE(makeProgramFolders(root));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The test's own QPA default is offscreen, which the X display never sees.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), root.filePath(QStringLiteral("runtime")));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), root.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("VELTORINE_APP_FOLDER"), root.filePath(QStringLiteral("app")));
        m_process.setProcessEnvironment(environment);
        m_process.setProcessChannelMode(QProcess::ForwardedChannels);
    }

    void TearDown() override
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(kEndMs);
        }
    }

    QTemporaryDir m_root;
    QProcess m_process;
};

TEST_P(ToolProgramE2E, ShowsItsWindowAndEndsByItsQuitItem)
{
    ASSERT_TRUE(XDisplay::available()) << "xdotool is missing (scripts/setup installs it)";
    const ToolProgram &tool = GetParam();
    const QString title = QString::fromUtf8(tool.title);
    ASSERT_TRUE(XDisplay::windowsTitled(title).isEmpty()) << "a window titled so is already there";

    m_process.start(QString::fromUtf8(tool.program), {});
    ASSERT_TRUE(m_process.waitForStarted(kEndMs)) << m_process.errorString().toStdString();
    QList<XDisplay::WindowId> shown;
    ASSERT_TRUE(waitFor([&] { return (shown = XDisplay::windowsTitled(title, true)).size() == 1; }, kShowMs))
        << shown.size() << " mapped window(s) titled \"" << tool.title << "\"";
    const std::optional<QRect> place = XDisplay::geometry(shown.first());
    ASSERT_TRUE(place.has_value());
    EXPECT_EQ(place->width(), tool.width);
    ASSERT_EQ(m_process.state(), QProcess::Running);

    ASSERT_TRUE(XDisplay::pressKeys(shown.first(), QStringLiteral("ctrl+q")));
    ASSERT_TRUE(m_process.waitForFinished(kEndMs)) << "still running " << kEndMs << " ms after its Quit key";
    EXPECT_EQ(m_process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(m_process.exitCode(), 0);
    EXPECT_TRUE(XDisplay::windowsTitled(title, true).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Tools, ToolProgramE2E,
    ::testing::Values(ToolProgram{"Glossmere", GLOSSMERE_PROGRAM, "Glossmere", 727},
                      ToolProgram{"Fusewick", FUSEWICK_PROGRAM, "Fusewick", 727},
                      ToolProgram{"Probelark", PROBELARK_PROGRAM, "VeltorineRT.app Tester", 703}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
