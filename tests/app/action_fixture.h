#pragma once

#include "form_fixture.h"
#include "topic_documents.h"

#include "platform/event_channel.h"
#include "tests/actions/action_setup.h"
#include "view/tree_view.h"

#include <QTemporaryDir>

// The window on the document "Main" (topics Contents, Start, and Secret, which a conditional
// hides), with the document "Other" (Welcome, Start) beside it, the files of ActionFiles, and
// the event channels in a folder of the test's own.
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
        m_files.write();

        VeltorineForm &form = open();
        ASSERT_TRUE(form.owner().switchDocument(DocumentRoad::Open, pathText(QStringLiteral("Main")), QString()));
        doc().fParameterFile = QStringLiteral("Veltorine.prm");
        form.ReadParameterFile();
        doc().fConditionalCount = 1;
        doc().fConditionalName[1] = QStringLiteral("$$Pro$$");
        doc().fConditionalState[1] = false;
        form.RebuildTree(*form.contents().fContentsTreeView);
    }

    void TearDown() override
    {
        FormFixture::TearDown();
        platform::setEventChannelFolder(QString());
    }

    QString expand(const QString &text) const { return m_files.expand(text); }

    void setAction(std::int32_t n, std::int32_t kind, const QString &e1, const QString &e2 = {}, const QString &e3 = {},
                   const QString &e4 = {})
    {
        ::setAction(doc(), n, kind, e1, e2, e3, e4);
    }

    QTemporaryDir m_channels;
    ActionFiles m_files{m_folder.path()};
};
