#pragma once

#include "form_fixture.h"
#include "topic_documents.h"

#include "platform/modal.h"
#include "view/tree_view.h"

#include <functional>

// The main window on the Edit page over a document of the given topics, with one handler
// for the dialog a test is about (the run's window, cast by the test) and every other box
// recorded: its title and text kept, then answered with the next of `answers` (by caption;
// "OK" when none is left).
class LinksFormFixture : public FormFixture
{
protected:
    // Form: VeltorineForm or a test's subclass of it.
    template <class Form = VeltorineForm>
    Form &openOn(const std::vector<TestTopic> &topics)
    {
        m_form = std::make_unique<Form>();
        m_form->FormCreate();
        Form &form = static_cast<Form &>(*m_form);
        fillTopics(doc(), topics);
        doc().fGlobalLinkCount = 0;
        form.documentHost().LoadGlobalTopicLinks(doc());
        form.SetPageControl(2);
        return form;
    }

    // Selects the topic in the Edit outline as a click on its row would, loading it.
    void edit(const QString &title) { m_form->edit().fTopicTreeView->SelectByTitle(title); }

    // An outline written as "title:level" words ("Intro:0 Setup:1"); titles hold no blanks.
    static std::vector<TestTopic> outlineTopics(const QString &outline)
    {
        std::vector<TestTopic> topics;
        for (const QString &word : outline.split(u' ', Qt::SkipEmptyParts))
            topics.push_back({word.section(u':', 0, 0), {}, {}, {}});
        return topics;
    }
    void setLevels(const QString &outline)
    {
        std::int32_t i = 0;
        for (const QString &word : outline.split(u' ', Qt::SkipEmptyParts))
            doc().fTopicLevel[++i] = word.section(u':', 1).toInt();
        m_form->RebuildTree(*m_form->edit().fTopicTreeView);
    }
    QString outline()
    {
        QStringList words;
        for (std::int32_t i = 1; i <= doc().fTopicCount; ++i)
            words << doc().fTopicTitle[i] + u':' + QString::number(doc().fTopicLevel[i]);
        return words.join(u' ');
    }

    std::function<void(platform::ModalRun &)> onDialog;
    QStringList boxTitles;
    QStringList boxTexts;

    platform::ResponderScope dialogResponder{[this](platform::ModalRun &run) {
        if (run.kind() == platform::ModalRun::Kind::Window && onDialog && isTestedDialog(run.window())) {
            onDialog(run);
            return;
        }
        boxTitles << run.title();
        boxTexts << (run.kind() == platform::ModalRun::Kind::Window ? run.text() : QString());
        const QString answer = answers.isEmpty() ? QStringLiteral("OK") : answers.takeFirst();
        if (answer.startsWith(QLatin1String("path:")))
            run.answer(answer.mid(5));
        else if (!run.press(answer))
            run.cancel();
    }};

    // Whether the run's window is the one onDialog answers.
    std::function<bool(platform::Window &)> isTestedDialog = [](platform::Window &) { return false; };
};
