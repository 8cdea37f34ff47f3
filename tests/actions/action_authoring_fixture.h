#pragma once

#include "actions/action_slots.h"
#include "document/help_document.h"
#include "platform/app_folders.h"
#include "platform/modal.h"
#include "tests/support/temp_volume.h"

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

// An open document "Disk:Help.vtrn" with the topics Alpha, Beta, Gamma, the application
// folder Disk/App, and modal runs answered in order by the steps a test queues; each run's
// title (and a box's text) is kept. A run with no step left fails the test and is cancelled.
class ActionAuthoring : public ::testing::Test
{
public:
    using Step = std::function<void(platform::ModalRun &)>;

    template <class W>
    static W &windowOf(platform::ModalRun &run)
    {
        auto *w = dynamic_cast<W *>(&run.window());
        if (!w)
            throw std::runtime_error("unexpected window " + run.title().toStdString());
        return *w;
    }

protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_volume.mkpath(QStringLiteral("Disk/App")));
        m_previousFolder = platform::applicationFolder();
        platform::setApplicationFolder(m_volume.posix(QStringLiteral("Disk/App")));
        doc->fHelpFileName = QStringLiteral("Disk:Help.vtrn");
        doc->fTopicCount = 3;
        doc->fTopicTitle[1] = QStringLiteral("Alpha");
        doc->fTopicTitle[2] = QStringLiteral("Beta");
        doc->fTopicTitle[3] = QStringLiteral("Gamma");
    }
    void TearDown() override
    {
        platform::setApplicationFolder(m_previousFolder);
        EXPECT_TRUE(steps.empty()) << steps.size() << " modal runs expected but not seen";
    }

    // Titles of slots 1..count, "" for a free one.
    void setTitles(const QStringList &titles)
    {
        doc->fActionCount = std::int32_t(titles.size());
        for (std::int32_t n = 1; n <= doc->fActionCount; ++n)
            doc->fActionTitle[n] = titles[n - 1];
    }
    QStringList titles() const
    {
        QStringList out;
        for (std::int32_t n = 1; n <= doc->fActionCount; ++n)
            out << doc->fActionTitle[n];
        return out;
    }

    void queue(std::initializer_list<Step> more) { steps.insert(steps.end(), more); }

    std::unique_ptr<HelpDocument> doc = std::make_unique<HelpDocument>();
    TempVolume m_volume;
    std::deque<Step> steps;
    QStringList seen; // run titles, with a box's text after ": "
    platform::ResponderScope m_responder{[this](platform::ModalRun &run) {
        const bool box = run.kind() == platform::ModalRun::Kind::Window &&
                         (run.title().endsWith(QLatin1String("Message")) || run.title() == QLatin1String("Confirmation"));
        seen << (box ? run.title() + QStringLiteral(": ") + run.text() : run.title());
        if (steps.empty()) {
            ADD_FAILURE() << "unexpected modal run " << run.title().toStdString();
            run.cancel();
            return;
        }
        const Step step = steps.front();
        steps.pop_front();
        try {
            step(run);
        } catch (const std::exception &e) {
            ADD_FAILURE() << e.what();
            run.cancel();
        }
    }};

private:
    QString m_previousFolder;
};

inline ActionAuthoring::Step press(const char *name)
{
    return [name](platform::ModalRun &run) { EXPECT_TRUE(run.press(QString::fromLatin1(name))) << name; };
}
