/*
 * Gives the verifier tests an empty help document, a temporary application folder with a parameter
 * file, and builders that fill the document slot by slot. SetUp resets the shared globals and
 * points the platform at the temporary folder, and TearDown puts the earlier folder back. The
 * builders write straight into the model's arrays, whose slots count from 1, and keep the matching
 * counts in step. verify then runs VerifyDocument with a host that records calls, and keeps the
 * outcome for tests that need more than the report.
 */
#pragma once

#include "conditions/verifier.h"
#include "document/echo_document_host.h"
#include "document/help_document.h"
#include "foundation/app_string.h"
#include "foundation/attribute_string.h"
#include "foundation/line_break.h"
#include "platform/app_folders.h"
#include "tests/support/temp_volume.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

// The host's side of a run, remembered as lines ("SaveGlobalTopicLinks", "SaveTopic",
// "LoadGlobalTopicLinks") in order.
class RecordingVerifyDocumentHost : public EchoDocumentHost
{
public:
    // The overrides record the call and do nothing else, so a run changes the model only through
    // the verifier itself.
    void SaveTopic(HelpDocument &) override { calls << QStringLiteral("SaveTopic"); }
    void SaveGlobalTopicLinks(HelpDocument &) override { calls << QStringLiteral("SaveGlobalTopicLinks"); }
    void LoadGlobalTopicLinks(HelpDocument &) override { calls << QStringLiteral("LoadGlobalTopicLinks"); }
    QStringList calls;
};

// An empty document on the volume "Disk" (Disk:Help.vtrn), an application folder whose
// parameter file defines "$$Known$$" only, and builders for the items a check looks at.
class VerifierTest : public ::testing::Test
{
public:
    // The members are public because free functions and the lambdas of the check table call the
    // builders through a VerifierTest reference.
    void SetUp() override
    {
        ViewConst::gCR = QStringLiteral("\r");
        // The preferences are a global that some tests change, so each test starts from default
        // values.
        AppString::gAppOptions = AppOptions{};
        ASSERT_TRUE(QDir(m_volume.posix(QString())).mkpath(QStringLiteral("app")));
        // Has to be read before the next line replaces it, since TearDown restores this value.
        m_previousFolder = platform::applicationFolder();
        platform::setApplicationFolder(m_volume.posix(QStringLiteral("app")));
        writeParameters("$$Known$$ = yes\r");
        doc = newDocument();
        // Making the document also goes through the host. Clearing here leaves only the calls of
        // the run under test.
        host.calls.clear();
    }
    void TearDown() override { platform::setApplicationFolder(m_previousFolder); }

    // Also used by the read-back test, which needs a second document with the same file name and
    // the same starting state.
    std::unique_ptr<HelpDocument> newDocument()
    {
        auto d = std::make_unique<HelpDocument>();
        d->SetOpeningDefaults(host);
        d->fHelpFileName = QStringLiteral("Disk:Help.vtrn");
        d->InitHelpFile(host);
        // Zero counts make the builders start at slot 1, so the first topic a test adds is topic
        // 1.
        d->fTopicCount = 0;
        d->fConditionalCount = 0;
        for (std::int32_t n = 1; n <= HelpDocument::MaxConditionals; ++n)
            d->fConditionalName[n] = QString();
        // Must be the name that writeParameters writes to in the application folder.
        d->fParameterFile = QStringLiteral("Veltorine.prm");
        return d;
    }

    // Replaces the whole file. QFile closes it on return, so the bytes are there before a run
    // reads them. A failed ASSERT leaves this function but not its caller.
    void writeParameters(const QByteArray &bytes)
    {
        QFile file(m_volume.posix(QStringLiteral("app/Veltorine.prm")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    // A topic with one index word unless `keyword` is empty; returns its slot.
    std::int32_t topic(const QString &title, const QString &body = QString(), const QString &condition = QString(),
                       const QString &keyword = QStringLiteral("word"))
    {
        const std::int32_t t = ++doc->fTopicCount;
        doc->fTopicTitle[t] = title;
        doc->fTopicBody[t] = body;
        doc->fTopicCondition[t] = condition;
        // Fills the first index word alone; an empty keyword gives a topic without index words.
        doc->fTopicKeywords[t][1] = keyword;
        return t;
    }
    // Fills the topic's slots from 1 in the order given, so a second call for the same topic
    // overwrites the first.
    void localLinks(std::int32_t t, std::initializer_list<std::pair<QString, QString>> definitions)
    {
        std::int32_t j = 0;
        for (const auto &[words, target] : definitions) {
            ++j;
            doc->fTopicLinksMatchingWord[t][j] = words;
            doc->fTopicLinksTopicTitle[t][j] = target;
        }
    }
    void globalLink(const QString &words, const QString &target)
    {
        const std::int32_t n = ++doc->fGlobalLinkCount;
        doc->fGlobalLinksMatchingWord[n] = words;
        doc->fGlobalLinksTopicTitle[n] = target;
    }
    void picture(std::int32_t id, bool loading = false)
    {
        // Pixels that are not empty are what makes a picture exist for the checks.
        doc->fImagePixelString[id] = QStringLiteral("FF00FF00");
        doc->fImageX[id] = 1;
        doc->fImageY[id] = 1;
        doc->fImageLoading[id] = loading;
        // The count is the highest number in use, not how many pictures there are: picture(7)
        // alone makes it 7. Actions and tables follow the same rule.
        doc->fImageCount = std::max(doc->fImageCount, id);
    }
    void action(std::int32_t n, const QString &title)
    {
        doc->InitAction(n);
        doc->fActionTitle[n] = title;
        doc->fActionCount = std::max(doc->fActionCount, n);
    }
    // A table of one row whose cells hold (picture, action) pairs.
    TableRec &table(std::int32_t n, const QString &title, std::initializer_list<std::pair<int, int>> cells = {{0, 0}})
    {
        auto &t = doc->fTable[n];
        // The document owns the record; building a table in a slot already filled replaces the old
        // one and ends references to it.
        t = std::make_unique<TableRec>();
        t->Init(n, 1, 1, 4);
        t->fTitle = title;
        // One column per pair, so five pairs make one row of five cells. The default is a single
        // cell with neither picture nor action.
        t->fRowColumnCount[1] = std::int32_t(cells.size());
        std::int32_t c = 0;
        for (const auto &[image, act] : cells) {
            ++c;
            t->InitCol(1, c);
            t->fRowColImageID(1, c) = image;
            t->fRowColActionID(1, c) = act;
        }
        doc->fTableCount = std::max(doc->fTableCount, n);
        return *t;
    }
    void conditional(const QString &name, bool state = true)
    {
        const std::int32_t n = ++doc->fConditionalCount;
        doc->fConditionalName[n] = name;
        doc->fConditionalState[n] = state;
    }

    // The mark-up of an image tag showing picture `id`, with a hot-spot list.
    static QString imageTag(std::int32_t id, const QString &hotspots = QString())
    {
        AttributeCollection c;
        // Letting the parser and builder fill in the other fields saves the tests from spelling
        // out the whole tag.
        AppConst::ImageCaptionParse(QStringLiteral("Cap//%1//1").arg(id), c);
        QString full;
        AppConst::ImageCaptionBuild(full, c);
        // Keeps fields 0 to 20 and appends the hot-spots as field 21, replacing whatever the
        // builder put from there on. With no hot-spots the tag ends in an empty field.
        return QStringLiteral("%$[") + full.section(QStringLiteral("//"), 0, 20) + QStringLiteral("//") + hotspots +
               QStringLiteral("]");
    }

    QString verify(const VerifyOptions &options)
    {
        outcome = VerifyDocument(*doc, options, host);
        return outcome.report;
    }
    // All options off but the one named.
    static VerifyOptions only(bool VerifyOptions::*option)
    {
        VerifyOptions options;
        options.*option = true;
        return options;
    }

    // Members are destroyed in reverse order, so the document goes before the host and the volume.
    TempVolume m_volume;
    RecordingVerifyDocumentHost host;
    std::unique_ptr<HelpDocument> doc;
    VerifyOutcome outcome;

private:
    QString m_previousFolder;
};
