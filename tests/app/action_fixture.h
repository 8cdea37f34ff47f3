#pragma once

#include "form_fixture.h"
#include "topic_documents.h"

#include "actions/action_slots.h"
#include "platform/event_channel.h"
#include "view/tree_view.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// The window on the document "Main" (topics Contents, Start, and Secret, which a conditional
// hides), with the document "Other" (Welcome, Start) beside it, a parameter file, files for
// actions to name, and the event channels in a folder of the test's own. `{dir}` in a text
// stands for the application folder as a POSIX path, `{path}` for it as a path text.
class ActionForm : public FormFixture
{
protected:
    void SetUp() override
    {
        FormFixture::SetUp();
        ASSERT_TRUE(m_channels.isValid());
        platform::setEventChannelFolder(m_channels.path());

        writeDocument(pathText(QStringLiteral("Main.vtrn")),
                      {{QStringLiteral("Contents"), {}, {}, QStringLiteral("Contents")},
                       {QStringLiteral("Start"), {}, {}, {}},
                       {QStringLiteral("Secret"), {}, QStringLiteral("$$Pro$$"), {}}});
        writeDocument(pathText(QStringLiteral("Other.vtrn")),
                      {{QStringLiteral("Welcome"), {}, {}, QStringLiteral("Contents")}, {QStringLiteral("Start"), {}, {}, {}}});
        ASSERT_TRUE(QDir(m_folder.path()).mkpath(QStringLiteral("Writer.app")));
        put(QStringLiteral("My Letter.txt"), "Dear reader");
        put(QStringLiteral("Manual.pdf"), "%PDF-1.4");
        put(QStringLiteral("notes.txt"), "not a program");
        put(QStringLiteral("clip.mov"), "a movie");
        put(QStringLiteral("run.sh"), "#!/bin/sh\n: > \"$(dirname \"$0\")/ran\"\n");
        QFile::setPermissions(posix(QStringLiteral("run.sh")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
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

        VeltorineForm &form = open();
        ASSERT_TRUE(form.owner().switchDocument(DocumentRoad::Open, pathText(QStringLiteral("Main")), QString()));
        doc().fParameterFile = QStringLiteral("Veltorine.prm");
        form.ReadParameterFile();
        doc().fConditionalCount = 1;
        doc().fConditionalName[1] = QStringLiteral("$$Pro$$");
        doc().fConditionalState[1] = false;
        form.RebuildTree(*form.fContentsTreeView);
    }

    void TearDown() override
    {
        FormFixture::TearDown();
        platform::setEventChannelFolder(QString());
    }

    QString expand(QString text) const
    {
        return text.replace(QLatin1String("{dir}"), m_folder.path())
            .replace(QLatin1String("{path}"), ViewConst::GetApplicationPath());
    }

    void put(const QString &name, const QByteArray &bytes) const
    {
        QFile file(posix(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << name.toStdString();
        file.write(bytes);
    }

    // Slot n runs the kind with the texts on Mac OS X. Its Windows variant would fill the
    // clipboard, so running the wrong variant shows.
    void setAction(std::int32_t n, std::int32_t kind, const QString &e1, const QString &e2 = {}, const QString &e3 = {},
                   const QString &e4 = {})
    {
        HelpDocument &d = doc();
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

    QTemporaryDir m_channels;
};
