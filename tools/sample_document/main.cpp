// veltorine_sample_document: writes the sample help document, a guide to Veltorine itself,
// through the program's own model and writer.
//
//   veltorine_sample_document <output.vtrn>
#include "document/echo_document_host.h"
#include "document/help_document.h"
#include "foundation/app_string.h"
#include "foundation/attribute_string.h"
#include "foundation/line_break.h"
#include "foundation/pixel_string.h"
#include "platform/folder_item.h"
#include "platform/modal.h"
#include "platform/program.h"
#include "platform/text_compare.h"
#include "tables/table_rec.h"
#include "tools/sample_document/sample_blocks.h"
#include "tools/sample_document/topics.h"

#include <cstdio>
#include <memory>

namespace {

std::int32_t topicNamed(const HelpDocument &d, const QString &title)
{
    for (std::int32_t t = 1; t <= d.fTopicCount; ++t) {
        if (platform::equalsIgnoringCase(d.fTopicTitle[t], title))
            return t;
    }
    return 0;
}

bool isGlobalLink(const QString &words)
{
    for (const auto &[matching, target] : sampleGlobalLinks()) {
        if (platform::equalsIgnoringCase(words, QLatin1String(matching)))
            return true;
    }
    return false;
}

// Every "%@[words]" of a body that no global definition serves gets a local one: the
// topic's explicit links first, else the topic whose title the words are.
void linkBody(HelpDocument &d, std::int32_t t, const SampleTopic &topic)
{
    const QString body = d.fTopicBody[t];
    std::int32_t cell = 0;
    for (qsizetype at = body.indexOf(QLatin1String("%@[")); at >= 0; at = body.indexOf(QLatin1String("%@["), at + 3)) {
        const qsizetype end = body.indexOf(u']', at);
        const QString words = body.mid(at + 3, end - at - 3);
        if (isGlobalLink(words))
            continue;
        QString target = words;
        for (const auto &[matching, title] : topic.links) {
            if (words == QLatin1String(matching))
                target = QLatin1String(title);
        }
        if (topicNamed(d, target) == 0)
            qFatal("link \"%s\" of \"%s\" leads nowhere", qPrintable(words), topic.title);
        ++cell;
        d.fTopicLinksMatchingWord[t][cell] = words;
        d.fTopicLinksTopicTitle[t][cell] = target;
    }
}

void fill(HelpDocument &d)
{
    d.fConditionalCount = 1;
    d.fConditionalName[1] = QStringLiteral("Advanced");
    d.fConditionalState[1] = true;

    const auto &globals = sampleGlobalLinks();
    d.fGlobalLinkCount = std::int32_t(globals.size());
    for (std::int32_t g = 1; g <= d.fGlobalLinkCount; ++g) {
        d.fGlobalLinksMatchingWord[g] = QLatin1String(globals[g - 1].first);
        d.fGlobalLinksTopicTitle[g] = QLatin1String(globals[g - 1].second);
    }

    // Headings stand out from the text: bold, in a colour of their own.
    d.fCustomTagColor[0] = QStringLiteral("Dark Blue");
    d.fCustomTagBold[0] = true;

    addSamplePictures(d);
    addSampleActions(d);
    addSampleTable(d);

    const auto &topics = sampleTopics();
    d.fTopicCount = std::int32_t(topics.size());
    for (std::int32_t t = 1; t <= d.fTopicCount; ++t) {
        const SampleTopic &topic = topics[t - 1];
        d.fTopicTitle[t] = QLatin1String(topic.title);
        d.fTopicID[t] = QLatin1String(topic.id);
        d.fTopicLevel[t] = topic.level;
        d.fTopicExpanded[t] = topic.level == 1;
        d.fTopicCondition[t] = QLatin1String(topic.condition);
        d.fTopicBody[t] = fillBlocks(QString::fromUtf8(topic.body));
        for (std::size_t k = 0; k < topic.keywords.size(); ++k)
            d.fTopicKeywords[t][std::int32_t(k) + 1] = QLatin1String(topic.keywords[k]);
    }
    for (std::int32_t t = 1; t <= d.fTopicCount; ++t)
        linkBody(d, t, topics[t - 1]);
}

} // namespace

int main(int argc, char **argv)
{
    const platform::Program program(argc, argv, platform::Program::Display::Offscreen);
    const QStringList args = program.arguments();
    if (args.size() != 1) {
        std::fprintf(stderr, "usage: veltorine_sample_document <output.vtrn>\n");
        return 2;
    }
    int messages = 0;
    platform::ResponderScope toStderr([&messages](platform::ModalRun &run) {
        ++messages;
        std::fprintf(stderr, "%s: %s\n", qPrintable(run.title()), qPrintable(run.text()));
        run.cancel();
    });
    ViewConst::gCR = QStringLiteral("\r");
    // One line a line in the repository; the viewer writes it back in its own convention.
    AppString::gAppOptions.XMLLineEndings = QStringLiteral("Unix");

    EchoDocumentHost host;
    auto doc = std::make_unique<HelpDocument>();
    doc->SetOpeningDefaults(host);
    doc->fHelpFileName = platform::FolderItem::fromArgument(args[0]).pathText();
    doc->InitHelpFile(host);
    fill(*doc);
    doc->WriteHelpFile(host);
    return messages == 0 ? 0 : 1;
}
