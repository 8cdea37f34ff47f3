#pragma once

#include "app/veltorine_form.h"
#include "document/help_document.h"
#include "foundation/path_helpers.h"
#include "platform/app_exit.h"
#include "platform/app_folders.h"
#include "platform/folder_item.h"
#include "platform/modal.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

// A main window opened on its own application folder, with every box and file dialog
// answered from a script: for each run the next answer is taken (a button caption, or
// for a file dialog "path:<POSIX path>"), and titles and texts are kept.
class FormFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        platform::setApplicationFolder(m_folder.path());
    }

    void TearDown() override
    {
        m_form.reset();
        platform::setApplicationFolder(QString());
    }

    QString posix(const QString &name) const { return m_folder.filePath(name); }
    QString pathText(const QString &name) const { return ViewConst::GetApplicationPath() + name; }

    void copySample(const QString &name) const
    {
        QFile::remove(posix(name));
        ASSERT_TRUE(QFile::copy(QStringLiteral(VELTORINE_SAMPLE_DOCUMENT), posix(name)));
        QFile::setPermissions(posix(name), QFile::ReadOwner | QFile::WriteOwner);
    }

    // Opens the window (offscreen, not shown) on the application folder's default document.
    VeltorineForm &open()
    {
        m_form = std::make_unique<VeltorineForm>();
        m_form->FormCreate();
        return *m_form;
    }

    HelpDocument &doc() { return m_form->doc(); }

    // The window on a copy of the sample, showing the page.
    VeltorineForm &openSampleOn(std::int32_t page)
    {
        copySample(QStringLiteral("Veltorine.vtrn"));
        VeltorineForm &form = open();
        form.SetPageControl(page);
        return form;
    }

    // The window on a default document that is no document: its read failed, and its box
    // was answered and forgotten.
    VeltorineForm &openUnreadable()
    {
        QFile bad(posix(QStringLiteral("Veltorine.vtrn")));
        EXPECT_TRUE(bad.open(QIODevice::WriteOnly));
        bad.write("garbage");
        bad.close();
        answers << QStringLiteral("OK");
        VeltorineForm &form = open();
        titles.clear();
        texts.clear();
        return form;
    }

    QStringList answers;
    QStringList titles;
    QStringList texts;
    std::vector<int> exitCodes;

    platform::ResponderScope responder{[this](platform::ModalRun &run) {
        titles << run.title();
        texts << (run.kind() == platform::ModalRun::Kind::Window ? run.text() : QString());
        const QString answer = answers.isEmpty() ? QString() : answers.takeFirst();
        if (answer.startsWith(QLatin1String("path:")))
            run.answer(answer.mid(5));
        else if (answer.isEmpty() || !run.press(answer))
            run.cancel();
    }};
    platform::ProgramEndScope programEnd{[this](int code) { exitCodes.push_back(code); }};

    QTemporaryDir m_folder;
    std::unique_ptr<VeltorineForm> m_form;
};
