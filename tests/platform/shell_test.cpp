#include "platform/launch.h"
#include "platform/shell.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

namespace {

TEST(Shell, ArgumentsReachTheProgramAsTheyAre)
{
    platform::Shell shell;
    // Before any command has run, the code already reads as success.
    EXPECT_EQ(shell.errorCode(), 0);
    // Nothing here is read by a shell: no variable, no command, no second command.
    shell.execute("printf", {"%s|", "a b", "$HOME", "x; echo hacked", "$(id)", "'q'"});
    EXPECT_EQ(shell.errorCode(), 0);
    // printf repeats its format for each argument, so a bar marks where each one ended. Five
    // arguments give five bars; "a b" split at its space would show one more.
    EXPECT_EQ(shell.result(), "a b|$HOME|x; echo hacked|$(id)|'q'|");
}

TEST(Shell, ErrorCodesOfFailingCommands)
{
    platform::Shell shell;
    shell.execute("sh", {"-c", "echo partial; echo complaint >&2; exit 3"});
    EXPECT_EQ(shell.errorCode(), 3);
    EXPECT_EQ(shell.result(), "partial\n"); // the error channel is not the result

    // The same Shell is used again on purpose: a program that cannot be started must also clear
    // the "partial" left by the command before.
    shell.execute("/no/such/program");
    EXPECT_NE(shell.errorCode(), 0);
    EXPECT_EQ(shell.result(), "");
}

TEST(Shell, ARunnerCanStandInForTheSystem)
{
    QStringList seen;
    // The runner gets the program and its arguments apart, and what it returns becomes the shell's
    // result and code unchanged.
    platform::ShellRunnerScope scope([&](const QString &program, const QStringList &arguments) {
        seen << program << arguments;
        return platform::ShellOutput{"fake", 5};
    });
    platform::Shell shell;
    shell.execute("ps", {"-U", "ann"});
    EXPECT_EQ(seen, (QStringList{"ps", "-U", "ann"}));
    EXPECT_EQ(shell.result(), "fake");
    EXPECT_EQ(shell.errorCode(), 5);
}

TEST(LoginName, FromLognameElseFromTheUserDatabase)
{
    // The name expected whenever logname gives none: that of the effective user, taken from the
    // user database.
    const QString database = QString::fromLocal8Bit(::getpwuid(::geteuid())->pw_name);
    struct Case
    {
        platform::ShellOutput logname;
        QString name;
    };
    // A name is taken only from a command that ended with 0 and printed something besides the line
    // end, which is cut off. So "ann\n" with 0 gives "ann", while "\n" with 0 and "bob\n" with 1
    // both fall back to the database.
    const Case cases[] = {
        {{"ann\n", 0}, "ann"},
        {{"ann", 0}, "ann"},
        {{"", 1}, database},      // no controlling terminal
        {{"\n", 0}, database},
        {{"bob\n", 1}, database}, // a failing command's output is not a name
    };
    for (const Case &c : cases) {
        // Lives for one turn of the loop, so each case has its own answer and the check after the
        // loop asks the system again.
        platform::ShellRunnerScope scope([&](const QString &, const QStringList &) { return c.logname; });
        EXPECT_EQ(platform::loginName(), c.name) << c.logname.result.toStdString();
    }
    EXPECT_FALSE(platform::loginName().isEmpty()); // the real one
}

// Gives each test a temporary folder of its own, removed with the fixture, together with a helper
// that puts runnable scripts into it.
class LaunchTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    // An executable script that writes its arguments, one a line, to `<dir>/ran`.
    void script(const QString &relative)
    {
        QFile f(m_dir.filePath(relative));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The script writes to `ran.tmp` and then renames it to `ran`. A rename within one folder
        // happens in one step, so a test that sees `ran` finds the complete list of arguments and
        // never half of it.
        f.write("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"" + m_dir.filePath("ran.tmp").toUtf8() + "\"\nmv \""
                + m_dir.filePath("ran.tmp").toUtf8() + "\" \"" + m_dir.filePath("ran").toUtf8() + "\"\n");
        f.close();
        // Adds the owner's execute bit to the bits already there; without it the script would be
        // an ordinary file and not count as an application.
        ASSERT_TRUE(f.setPermissions(f.permissions() | QFile::ExeOwner));
    }

    QString p(const QString &relative) const { return m_dir.filePath(relative); }

    QTemporaryDir m_dir;
};

// Three forms count: an executable file, a folder holding an executable with the folder's name
// less its suffix, and a folder holding `AppRun`. Anything else gives an empty path.
TEST_F(LaunchTest, WhatCountsAsAnApplication)
{
    script("tool");
    ASSERT_TRUE(QDir(m_dir.path()).mkpath("Writer.app"));
    script("Writer.app/Writer");
    ASSERT_TRUE(QDir(m_dir.path()).mkpath("Viewer.dir"));
    script("Viewer.dir/AppRun");
    ASSERT_TRUE(QDir(m_dir.path()).mkpath("Empty.app"));
    // Made without execute permission, which is what sets it apart from `tool`.
    QFile plain(p("notes.txt"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));

    EXPECT_EQ(platform::applicationExecutable(p("tool")), p("tool"));
    EXPECT_EQ(platform::applicationExecutable(p("Writer.app")), p("Writer.app/Writer"));
    EXPECT_EQ(platform::applicationExecutable(p("Viewer.dir")), p("Viewer.dir/AppRun"));
    EXPECT_EQ(platform::applicationExecutable(p("Empty.app")), "");
    EXPECT_EQ(platform::applicationExecutable(p("notes.txt")), "");
    EXPECT_EQ(platform::applicationExecutable(p("missing")), "");
    EXPECT_FALSE(platform::launchApplication(p("notes.txt"), {p("notes.txt")}));
}

TEST_F(LaunchTest, TheDocumentsAreTheApplicationsArguments)
{
    ASSERT_TRUE(QDir(m_dir.path()).mkpath("Writer.app"));
    script("Writer.app/Writer");
    // The space, the semicolon and the $(id) would each change the argument if a shell read it on
    // the way.
    const QString document = p("My Letter; $(id).txt");
    ASSERT_TRUE(platform::launchApplication(p("Writer.app"), {document}));

    // The launched program runs on its own: wait for its trace. The cap only keeps a program
    // that never ran from hanging the suite; a loaded machine stays far below it.
    QElapsedTimer clock;
    clock.start();
    while (!QFileInfo::exists(p("ran")) && clock.elapsed() < 90000)
        QThread::msleep(20);
    QFile ran(p("ran"));
    ASSERT_TRUE(ran.open(QIODevice::ReadOnly));
    // A single line with the exact path shows that one argument arrived, not several pieces.
    EXPECT_EQ(ran.readAll(), document.toUtf8() + "\n");
}

} // namespace
