#pragma once

#include "tests/app/form_control.h"
#include "form_fixture.h"
#include "topic_documents.h"

#include "view/tree_view.h"

#include <QStringList>
#include <functional>

// The Edit page's host whose authoring steps that other work owns answer from the test: each
// records its call, and the dialog steps return what the test says (content replaced when set).
class ScriptedEditHost : public FormEditPageHost
{
public:
    using FormEditPageHost::FormEditPageHost;

    struct Answer
    {
        bool confirm = false;
        QString content; // the content after a confirmed dialog; null leaves it as it was
    };

    QStringList calls;
    Answer linkAnswer;
    Answer imageAnswer;
    Answer actionAnswer;
    Answer tableAnswer;
    Answer listAnswer;
    bool scriptImage = true; // false: the real image dialog runs
    QString uniqueName = QStringLiteral("Untitled-1");

    void NameEditChange() override { calls << QStringLiteral("NameEditChange ") + formControl<platform::EditField>(form(), "NameEdit").text(); }
    QString GetUniqueTopicName() override
    {
        calls << QStringLiteral("GetUniqueTopicName");
        return uniqueName;
    }
    bool DoLinkDefinition(QString &words) override { return answer("DoLinkDefinition", linkAnswer, words); }
    bool DoImageDefinition(QString &attributes) override
    {
        if (!scriptImage)
            return FormEditPageHost::DoImageDefinition(attributes);
        return answer("DoImageDefinition", imageAnswer, attributes);
    }
    bool DoActionReference(QString &content) override { return answer("DoActionReference", actionAnswer, content); }
    bool DoTableReference(QString &content) override { return answer("DoTableReference", tableAnswer, content); }
    bool DoListDefinition(QString &content) override { return answer("DoListDefinition", listAnswer, content); }

private:
    bool answer(const char *name, const Answer &a, QString &content)
    {
        calls << QString::fromLatin1(name) + QStringLiteral(" ") + content;
        if (a.confirm && !a.content.isNull())
            content = a.content;
        return a.confirm;
    }
};

// The window with that host on its Edit page; the script is reached through the window.
class ScriptedForm : public VeltorineForm
{
public:
    using Answer = ScriptedEditHost::Answer;

    ScriptedForm()
        : VeltorineForm([](VeltorineForm &form) -> std::unique_ptr<FormEditPageHost> {
              return std::make_unique<ScriptedEditHost>(form);
          })
    {
    }

    ScriptedEditHost &script = static_cast<ScriptedEditHost &>(editPageHost());
    QStringList &calls = script.calls;
    Answer &linkAnswer = script.linkAnswer;
    Answer &imageAnswer = script.imageAnswer;
    Answer &actionAnswer = script.actionAnswer;
    Answer &tableAnswer = script.tableAnswer;
    Answer &listAnswer = script.listAnswer;
    bool &scriptImage = script.scriptImage;
    QString &uniqueName = script.uniqueName;
};

// The window on a document of a few topics, on the Edit page with the first topic loaded.
class EditorFixture : public FormFixture
{
protected:
    void SetUp() override
    {
        FormFixture::SetUp();
        writeDocument(pathText(QStringLiteral("Veltorine.vtrn")), topics());
        auto form = std::make_unique<ScriptedForm>();
        m_scripted = form.get();
        m_form = std::move(form);
        m_form->FormCreate();
        m_form->SetPageControl(2);
        select(QStringLiteral("Intro"));
        titles.clear();
        texts.clear();
    }

    virtual std::vector<TestTopic> topics() const
    {
        return {{QStringLiteral("Intro"), {}, {}, QStringLiteral("Contents")},
                {QStringLiteral("Setup"), {}, {}, {}},
                {QStringLiteral("Usage"), {}, {}, {}}};
    }

    // Selects the topic's outline row, storing the topic left and loading this one.
    void select(const QString &title)
    {
        form().edit().SaveTopic();
        form().edit().fTopicTreeView->SelectByTitle(title);
    }

    ScriptedForm &form() { return *m_scripted; }
    std::int32_t topic(const QString &title) { return form().edit().GetTopicIndex(title); }

    ScriptedForm *m_scripted = nullptr;
};
