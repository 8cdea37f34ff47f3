#pragma once

#include "form_fixture.h"
#include "tests/app/viewing_pages.h"
#include "topic_documents.h"

#include "platform/application.h"
#include "platform/clipboard.h"

#include <QDateTime>
#include <QFile>

inline const QString kControlFile = QStringLiteral("VeltorineControlFile");
inline const QString kUntouched = QStringLiteral("left by the host");

// The window on a document with topics, the control file written by the test with the
// modification times it chooses.
class ControlFileFixture : public FormFixture
{
protected:
    void SetUp() override
    {
        FormFixture::SetUp();
        writeDocument(pathText(QStringLiteral("Veltorine.vtrn")),
                      {{QStringLiteral("Contents"), {}, {}, QStringLiteral("Contents")},
                       {QStringLiteral("Intro"), {}, {}, QStringLiteral("Intro")},
                       {QStringLiteral("Blank"), {}, {}, QString()},
                       {QStringLiteral("Details"), {}, {}, QStringLiteral("Details")}});
        writeDocument(pathText(QStringLiteral("Manual.vtrn")),
                      {{QStringLiteral("Manual Contents"), {}, {}, QStringLiteral("Contents")},
                       {QStringLiteral("Manual Intro"), {}, {}, QStringLiteral("Intro")}});
        platform::setClipboardText(kUntouched);
    }

    // Writes the file and gives it the modification time `at` milliseconds after a fixed
    // moment: the test, not the file system's clock, decides which writes differ.
    void writeControl(const QByteArray &bytes, std::int64_t at)
    {
        QFile file(posix(kControlFile));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(bytes), bytes.size());
        ASSERT_TRUE(file.flush());
        ASSERT_TRUE(file.setFileTime(QDateTime::fromMSecsSinceEpoch(kMoment + at), QFileDevice::FileModificationTime));
        file.close();
    }

    bool controlFileExists() const { return QFile::exists(posix(kControlFile)); }
    QString shown() const { return contentsTitle(*m_form).text(); }
    void tick() { m_form->Timer1_Action(); }

    static constexpr std::int64_t kMoment = 1700000000000;
    int fronts = 0;
    platform::BringToFrontScope front{[this] { ++fronts; }};
};
