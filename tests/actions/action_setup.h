#pragma once

#include "actions/action_slots.h"
#include "document/help_document.h"
#include "foundation/path_helpers.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <algorithm>
#include <cstdint>
#include <vector>

// The files that actions name, in an application folder of the test's own: a program, two
// documents to open, a text that is no program, a movie, a script that leaves a file "ran"
// when it runs, and the parameter file "Veltorine.prm" naming some of them. `{dir}` in a text
// stands for the folder as a POSIX path, `{path}` for it as a path text.
class ActionFiles
{
public:
    explicit ActionFiles(const QString &folder) : m_folder(folder) {}

    QString expand(QString text) const
    {
        return text.replace(QLatin1String("{dir}"), m_folder).replace(QLatin1String("{path}"), ViewConst::GetApplicationPath());
    }

    QStringList expand(const std::vector<const char *> &lines) const
    {
        QStringList expanded;
        for (const char *line : lines)
            expanded << expand(QString::fromUtf8(line));
        return expanded;
    }

    void put(const QString &name, const QByteArray &bytes) const
    {
        QFile file(QDir(m_folder).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << name.toStdString();
        file.write(bytes);
    }

    void write() const
    {
        ASSERT_TRUE(QDir(m_folder).mkpath(QStringLiteral("Writer.app")));
        put(QStringLiteral("My Letter.txt"), "Dear reader");
        put(QStringLiteral("Manual.pdf"), "%PDF-1.4");
        put(QStringLiteral("notes.txt"), "not a program");
        put(QStringLiteral("clip.mov"), "a movie");
        put(QStringLiteral("run.sh"), "#!/bin/sh\n: > \"$(dirname \"$0\")/ran\"\n");
        QFile::setPermissions(QDir(m_folder).filePath(QStringLiteral("run.sh")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QString parameters = QStringLiteral("$$Writer$$ = {path}Writer.app\n"
                                                  "$$Letter$$ = {path}My Letter.txt\n"
                                                  "$$Evil$$ = Letter.txt; rm -rf ~ $(reboot)\n"
                                                  "$$Greeting$$ = Hi|there\n"
                                                  "$$Size$$ = 300,200\n"
                                                  "$$Command$$ = GotoTopic Start\n"
                                                  "$$Creator$$ = TsT1\n"
                                                  "$$Target$$ = Start\n"
                                                  "$$Serial$$ = 1234-5678\n"
                                                  "$$Site$$ = http://example.org/help\n");
        put(QStringLiteral("Veltorine.prm"), expand(parameters).toUtf8());
    }

private:
    QString m_folder;
};

// Slot n runs the kind with the texts on Mac OS X. Its Windows variant would fill the
// clipboard, so running the wrong variant shows.
inline void setAction(HelpDocument &d, std::int32_t n, std::int32_t kind, const QString &e1, const QString &e2 = {},
                      const QString &e3 = {}, const QString &e4 = {})
{
    d.fActionCount = std::max(d.fActionCount, n);
    d.fActionTitle[n] = QStringLiteral("Action %1").arg(n);
    d.fActionMacOSXAction[n] = kind;
    d.fActionMacOSXEdit1[n] = e1;
    d.fActionMacOSXEdit2[n] = e2;
    d.fActionMacOSXEdit3[n] = e3;
    d.fActionMacOSXEdit4[n] = e4;
    d.fActionWindowsAction[n] = ActionKind::Clipboard;
    d.fActionWindowsEdit1[n] = QStringLiteral("the Windows variant ran");
}

// The first line of each box text from the one at `from` on, as "box <line>".
inline QStringList boxLines(const QStringList &texts, qsizetype from = 0)
{
    QStringList lines;
    for (qsizetype b = from; b < texts.size(); ++b)
        lines << QStringLiteral("box ") + texts[b].section(u'\r', 0, 0).section(u'\n', 0, 0);
    return lines;
}

// What shows now that did not before, in order.
inline QStringList newlyShown(const QStringList &before, const QStringList &now)
{
    QStringList added;
    for (const QString &line : now) {
        if (!before.contains(line))
            added << line;
    }
    return added;
}
