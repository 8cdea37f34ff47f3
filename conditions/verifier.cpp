// One verification run: the topic pass, the table pass, then the unused items and the
// global link definitions, each finding one line of the report.
#include "conditions/verifier.h"

#include "actions/parameter_references.h"
#include "actions/parameters.h"
#include "conditions/condition_language.h"
#include "conditions/conditional_blocks.h"
#include "document/document_host.h"
#include "document/help_document.h"
#include "foundation/attribute_string.h"
#include "foundation/str_list.h"
#include "images/hot_spot_list.h"
#include "platform/text_compare.h"
#include "platform/yield.h"
#include "view/markup_scanner.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <vector>

namespace {

constexpr QChar kCR(13);
// Characters that may stand between "%" and "[" in an opening tag, in either letter case. X is
// absent because the escape tag is recognised separately.
const QString kTagCharacters = QStringLiteral("HIUB@PGRY$ATL123456789");

bool isTagLetter(QChar c)
{
    return kTagCharacters.contains(c, Qt::CaseInsensitive);
}

// The scanner's table holds 1000 entries, two for each tag, so a long body is scanned in
// pieces of at most this many opening tags; each piece begins at an opening tag, where the
// scanner's state is the same as at the start of a body.
constexpr std::int32_t kOpeningsPerPiece = 400;

// Where the pieces of a body begin: positions of opening tags, found as the scanner finds
// them (an opening tag is taken before an escape tag; both skip their own characters).
std::vector<qsizetype> pieceStarts(const QString &body)
{
    // The first piece begins at 0 even when the body is empty or has no tag, so the caller gets at
    // least one piece. With 900 opening tags the others begin at the 401st and the 801st.
    std::vector<qsizetype> starts{0};
    std::int32_t openings = 0;
    const qsizetype length = body.size();
    for (qsizetype i = body.indexOf(u'%'); i >= 0 && i < length; i = body.indexOf(u'%', i + 1)) {
        if (i + 2 < length && body[i + 2] == u'[' && isTagLetter(body[i + 1])) {
            if (++openings > kOpeningsPerPiece) {
                starts.push_back(i);
                // The tag that starts the new piece is already its first opening.
                openings = 1;
            }
            i += 2;
        } else if (i + 4 < length && (body[i + 1] == u'X' || body[i + 1] == u'x') && body[i + 2] == u'['
                   && body[i + 4] == u']') {
            // An escape tag is five characters long; the search goes on behind its "]" and it does
            // not count as an opening.
            i += 4;
        }
    }
    return starts;
}

// The document's topic titles, folded: the first topic of each title, as GetTopicIndex finds
// it. Titles do not change while a run goes on.
class TopicTitles
{
public:
    explicit TopicTitles(const HelpDocument &doc)
    {
        const std::int32_t count = std::clamp(doc.fTopicCount, 0, HelpDocument::MaxTopics);
        // Runs downwards so that the lowest number is written last and stays: a title held by
        // topics 3 and 7 maps to 3.
        for (std::int32_t i = count; i >= 1; --i)
            m_first[doc.fTopicTitle[i].toCaseFolded()] = i;
    }
    bool exists(const QString &title) const { return m_first.count(title.toCaseFolded()) != 0; }

private:
    std::map<QString, std::int32_t> m_first;
};

// Holds the report and the "used" marks of a single run. The passes over topics and tables set
// marks and the later checks read them. Neither marks nor report are reset, so an object serves
// for one call of run.
class Run
{
public:
    Run(HelpDocument &doc, const VerifyOptions &options, DocumentHost &host)
        : m_doc(doc), m_options(options), m_host(host)
    {
    }

    VerifyOutcome run();

private:
    void line(const QString &text)
    {
        m_report += text;
        m_report += kCR;
    }
    // An action exists only if its slot has a title; a number within the count whose title is
    // empty is an undefined reference.
    bool actionDefined(std::int32_t n) const
    {
        return n >= 1 && n <= actionCount() && !m_doc.fActionTitle[n].isEmpty();
    }
    // The record is tested before its title, because a slot within the count may hold no record.
    bool tableDefined(std::int32_t n) const
    {
        return n >= 1 && n <= tableCount() && m_doc.fTable[n] && !m_doc.fTable[n]->fTitle.isEmpty();
    }
    QString tableTitle(std::int32_t n) const { return m_doc.fTable[n] ? m_doc.fTable[n]->fTitle : QString(); }
    // The counts are clamped wherever they are used, so a negative or oversized count in the
    // document cannot lead an index outside the slot arrays or the mark vectors.
    std::int32_t actionCount() const { return std::clamp(m_doc.fActionCount, 0, ActionSlots::MaxAction); }
    std::int32_t tableCount() const { return std::clamp(m_doc.fTableCount, 0, HelpDocument::MaxTables); }
    std::int32_t imageCount() const { return std::clamp(m_doc.fImageCount, 0, HelpDocument::MaxImages); }
    std::int32_t parameterCount() const { return std::clamp(m_doc.fParameterCount, 0, HelpDocument::MaxParameters); }
    std::int32_t globalLinkCount() const { return std::clamp(m_doc.fGlobalLinkCount, 0, HelpDocument::MaxGlobalLinks); }

    void visitTopic(std::int32_t i);
    void checkTagSyntax(const QString &title, const QString &body);
    void collectParameters(const QString &title, const QString &body);
    void markParameters(const QString &body);
    void markConditionals(std::int32_t i, const QString &body);
    void checkLinkTags(std::int32_t i, const QString &title, const QString &body);
    void checkTopicLinkDefinitions(std::int32_t i, const QString &title);
    void checkReferenceTags(std::int32_t i, const QString &title, const QString &body);
    void checkImageTag(std::int32_t i, const QString &title, const QString &content);
    void visitTable(std::int32_t t);
    void checkImages();
    void checkActions();
    void checkParameters();
    void checkConditionals();
    void reportUndefinedParameters();
    void checkGlobalLinks();

    HelpDocument &m_doc;
    const VerifyOptions &m_options;
    DocumentHost &m_host;
    QString m_report;
    // Titles as written, compared with letter case, unlike TopicTitles: "Intro" and "intro" are no
    // duplicates here, although a link finds either of them.
    std::set<QString> m_titleList;
    // Collected by several passes and printed together by reportUndefinedParameters.
    StrList m_undefinedParamRefs;
    TopicMarkup m_scanView;
    // The marks are indexed by the document's own numbers, which start at 1; element 0 is unused,
    // hence the extra one.
    std::vector<bool> m_imageUsed = std::vector<bool>(HelpDocument::MaxImages + 1);
    std::vector<bool> m_actionUsed = std::vector<bool>(ActionSlots::MaxAction + 1);
    std::vector<bool> m_tableUsed = std::vector<bool>(HelpDocument::MaxTables + 1);
    std::vector<bool> m_condUsed = std::vector<bool>(HelpDocument::MaxConditionals + 1);
    std::vector<bool> m_paramUsed = std::vector<bool>(HelpDocument::MaxParameters + 1);
    // Starts at 0, unlike the document's arrays: parameter j is element j - 1.
    std::vector<QString> m_foldedParameterNames;
    // Concerns the topic being visited: checkReferenceTags clears it, checkImageTag sets it and
    // visitTopic reads it.
    bool m_firstTopicBackgroundImage = false;
    std::unique_ptr<TopicTitles> m_titles;
    // Topics whose link lists were shortened, in ascending order and each once; handed to the
    // caller with the report.
    std::vector<std::int32_t> m_topicsWithRemovedLinks;
};

// The order matters: an item may be called unused, and deleted, only after every pass that can
// mark it. Topics mark tables, images, actions and links; tables mark further images and actions;
// so both passes come before the checks on those items.
VerifyOutcome Run::run()
{
    // Must come before the parameter names are folded and before any parameter value is looked up.
    if (m_options.VerifyUnusedParameter || m_options.VerifyUndefinedParameterReference)
        ReadParameterFile(m_doc);
    // Both saves precede all reading, so that whatever they write into the document is what gets
    // verified.
    m_host.SaveGlobalTopicLinks(m_doc);
    m_host.SaveTopic(m_doc);
    // The link tags only ever set these flags, so leftovers of an earlier run would hide unused
    // definitions. The flags of a topic's own links are cleared in visitTopic.
    for (std::int32_t n = 1; n <= globalLinkCount(); ++n) {
        m_doc.fGlobalLinksIsused[n] = false;
        platform::yield();
    }
    // Built after the saves, so that a title changed by them is indexed in its new form.
    m_titles = std::make_unique<TopicTitles>(m_doc);
    for (std::int32_t j = 1; j <= parameterCount(); ++j)
        m_foldedParameterNames.push_back(m_doc.fParameterNames[j].toCaseFolded());

    for (std::int32_t i = 1; i <= std::min(m_doc.fTopicCount, HelpDocument::MaxTopics); ++i) {
        visitTopic(i);
        platform::yield();
    }
    // Needs the table marks of all topics, and sets image and action marks that the next two
    // checks rely on.
    for (std::int32_t t = 1; t <= tableCount(); ++t)
        visitTable(t);
    checkImages();
    checkActions();
    // Follows checkActions, so the search for parameters in actions sees the actions as they are
    // after deletion.
    checkParameters();
    checkConditionals();
    reportUndefinedParameters();
    checkGlobalLinks();

    // Comes after checkGlobalLinks has closed up the list, so the host is given the shortened one.
    if (m_options.VerifyDeleteUnusedLinkDefinition)
        m_host.LoadGlobalTopicLinks(m_doc);
    // An empty report means that no line was written, not that nothing changed: a run that deletes
    // items without reporting them ends with this text too.
    if (m_report.isEmpty())
        m_report = QString::fromLatin1(kVerifySuccess);
    return VerifyOutcome{m_report, m_topicsWithRemovedLinks};
}

// Runs all checks on one topic. They read the full body, conditional blocks included, so a
// reference inside a block that is dropped on this platform still counts as a use.
void Run::visitTopic(std::int32_t i)
{
    const QString title = m_doc.fTopicTitle[i];
    const QString body = m_doc.fTopicBody[i];

    if (m_options.VerifyDuplicateTopicTitle) {
        // The first topic with a title is recorded and each further one reported: three equal
        // titles give two lines.
        if (m_titleList.count(title) != 0)
            line(QStringLiteral("Duplicate topic title '") + title + u'\'');
        else
            m_titleList.insert(title);
    }
    if (m_options.VerifyInvalidTopicCondition) {
        if (!ConditionParse(m_doc, m_doc.fTopicCondition[i]))
            line(QStringLiteral("Invalid topic condition in topic '") + title + u'\'');
        // The blocks are resolved in a copy, because StripConditionalText edits its argument and
        // only its result is wanted. That result covers the whole body, so several bad blocks give
        // one line.
        QString stripped = body;
        if (StripConditionalText(m_doc, stripped))
            line(QStringLiteral("Invalid conditional text in topic '") + title + u'\'');
    }
    // A topic's definitions fill the slots from 1 without gaps; the first empty matching word ends
    // the list. The flags must be cleared before checkLinkTags sets them again.
    for (std::int32_t j = 1; j <= HelpDocument::MaxTopicCells && !m_doc.fTopicLinksMatchingWord[i][j].isEmpty(); ++j) {
        m_doc.fTopicLinksIsUsed[i][j] = false;
        platform::yield();
    }
    checkTagSyntax(title, body);
    if (m_options.VerifyUndefinedParameterReference)
        collectParameters(title, body);
    if (m_options.VerifyUnusedParameter)
        markParameters(body);
    if (m_options.VerifyUnusedCondition)
        markConditionals(i, body);
    checkLinkTags(i, title, body);
    // Reads the flags just set by checkLinkTags and may delete by them, so the two calls cannot
    // change places.
    checkTopicLinkDefinitions(i, title);
    if (m_options.VerifyTopicWithoutIndexWords && m_doc.fTopicKeywords[i][1].isEmpty())
        line(QStringLiteral("Topic '") + title + QStringLiteral("' has no index words."));
    checkReferenceTags(i, title, body);
    // Depends on no option. Only topic 1 can set the flag, so the line appears at most once in a
    // report.
    if (m_firstTopicBackgroundImage)
        line(QStringLiteral("WARNING.  The first topic may be displayed first and contains a background loaded "
                            "image which is processed last."));
}

void Run::checkTagSyntax(const QString &title, const QString &body)
{
    // Positions 1 to length - 4: a "%" among the last four characters is never looked at.
    const qsizetype last = body.size() - 5;
    // The bound also keeps the two characters read behind the "%" inside the body. A body shorter
    // than five characters makes it negative and nothing is examined.
    for (qsizetype p = body.indexOf(u'%'); p >= 0 && p <= last; p = body.indexOf(u'%', p + 1)) {
        const QChar c = body[p + 1];
        // Anything but a tag letter or X before the "[" is reported, even in ordinary prose: "50%
        // [net]" gives a line for "% [".
        if (body[p + 2] == u'[' && !isTagLetter(c) && c != u'X' && c != u'x' && m_options.VerifyInvalidTagSyntax)
            line(QStringLiteral("Topic '") + title + QStringLiteral("' has an invalid tag of the form %") + c + u'[');
        platform::yield();
    }
}

void Run::collectParameters(const QString &title, const QString &body)
{
    // Positions count from 1 here; EachParameterReference moves pos forward and returns false when
    // no reference is left.
    std::int32_t pos = 1;
    QString token;
    while (EachParameterReference(pos, body, token)) {
        QString value;
        if (!GetParameterValue(m_doc, token, value)) {
            // The topic is part of the entry, so a token repeated within one topic is listed once,
            // but again for another topic.
            const QString entry = token + QStringLiteral(" in topic ") + title;
            if (!m_undefinedParamRefs.HasStr(entry, true))
                m_undefinedParamRefs.AddStr(entry);
        }
        platform::yield();
    }
}

void Run::markParameters(const QString &body)
{
    // A parameter once found needs no further search: the mark is only ever set.
    QString folded;
    for (std::int32_t j = 1; j <= parameterCount(); ++j) {
        if (!m_paramUsed[j]) {
            // Folding a long body is costly, so it waits until some parameter still lacks a mark.
            if (folded.isNull())
                folded = body.toCaseFolded();
            // A plain substring search: a parameter named "Ver" counts as used where the body says
            // "version".
            if (folded.contains(m_foldedParameterNames[std::size_t(j - 1)]))
                m_paramUsed[j] = true;
        }
        platform::yield();
    }
}

void Run::markConditionals(std::int32_t i, const QString &body)
{
    for (std::int32_t j = 1; j <= HelpDocument::MaxConditionals; ++j) {
        const QString &name = m_doc.fConditionalName[j];
        // The mark is tested first, to spare the search through the body for names already found.
        // The search also resets fConditionTermCount, so no parsed condition can be carried across
        // this call.
        if (!name.isEmpty() && !m_condUsed[j] && ConditionalUsedInTopic(m_doc, name, m_doc.fTopicCondition[i], body))
            m_condUsed[j] = true;
        platform::yield();
    }
}

// Resolves each link tag, first among the topic's own definitions and then among the global ones,
// and marks the definition that was found. Those marks decide later which definitions are unused.
void Run::checkLinkTags(std::int32_t i, const QString &title, const QString &body)
{
    const QLatin1StringView opening("%@[");
    qsizetype from = 0;
    for (qsizetype at = body.indexOf(opening); at >= 0; at = body.indexOf(opening, from)) {
        // Moved past the opening before the "]" is looked for, so an unterminated tag is not found
        // again forever. In "See %@[Setup] now" the tag is at 4, the text runs from 7 to 11 and
        // the search resumes at 13.
        from = at + opening.size();
        const qsizetype close = body.indexOf(u']', from);
        if (close < 0) {
            if (m_options.VerifyInvalidTagSyntax)
                line(QStringLiteral("Topic '") + title + QStringLiteral("' has an unterminated link tag."));
        } else {
            const QString tagged = body.mid(from, close - from);
            from = close + 1;
            QString target;
            if (const std::int32_t k = m_doc.HasLocalTopicLink(i, tagged, target); k > 0)
                m_doc.fTopicLinksIsUsed[i][k] = true;
            // The global list is asked only while the target is still empty. A local definition
            // with a target therefore hides a global one with the same words, and this tag does
            // not mark the global one.
            if (target.isEmpty()) {
                if (const std::int32_t k = m_doc.HasGlobalTopicLink(tagged, target); k > 0)
                    m_doc.fGlobalLinksIsused[k] = true;
            }
            if (target.isEmpty() && m_options.VerifyInvalidLink)
                line(QStringLiteral("Topic '") + title + QStringLiteral("' has tagged text '") + tagged +
                     QStringLiteral("' with no local or global link defined."));
        }
        platform::yield();
    }
}

// Works in two steps: the first examines every definition and notes which are to go, the second
// closes the gaps. Removing at once would put an empty word in the list, and the scan ends at the
// first empty word.
void Run::checkTopicLinkDefinitions(std::int32_t i, const QString &title)
{
    auto &words = m_doc.fTopicLinksMatchingWord[i];
    auto &targets = m_doc.fTopicLinksTopicTitle[i];
    auto &used = m_doc.fTopicLinksIsUsed[i];
    std::int32_t end = 0;
    bool removed = false;
    std::array<bool, HelpDocument::MaxTopicCells + 1> gone{};
    for (std::int32_t j = 1; j <= HelpDocument::MaxTopicCells && !words[j].isEmpty(); ++j) {
        end = j;
        const QString target = targets[j];
        // A target that begins with "[" is not looked up as a topic title.
        if (m_options.VerifyInvalidLinkDefinition && !target.startsWith(u'[') && !m_titles->exists(target))
            line(QStringLiteral("Topic '") + title + QStringLiteral("' has link definition with undefined topic reference '") +
                 target + QStringLiteral("'."));
        if (!used[j]) {
            if (m_options.VerifyUnusedLinkDefinition)
                line(QStringLiteral("Topic '") + title + QStringLiteral("' has unused link definition with matching words '") +
                     words[j] + QStringLiteral("'."));
            // Emptied when the list is closed up, so the definitions after it are still
            // examined.
            if (m_options.VerifyDeleteUnusedLinkDefinition)
                removed = gone[std::size_t(j)] = true;
        }
        platform::yield();
    }
    if (!removed)
        return;
    std::int32_t to = 1;
    // The write position never passes the read position, so no definition is overwritten before it
    // is moved. Of A, B, C, D with B and D gone, C moves to slot 2 and slots 3 and 4 are left to
    // clear.
    for (std::int32_t j = 1; j <= end; ++j) {
        if (gone[std::size_t(j)])
            continue;
        if (to != j) {
            words[to] = words[j];
            targets[to] = targets[j];
            used[to] = used[j];
        }
        ++to;
    }
    // The old tail has to be emptied, or the moved definitions would appear twice in the list.
    for (; to <= end; ++to) {
        words[to] = QString();
        targets[to] = QString();
        used[to] = false;
    }
    m_topicsWithRemovedLinks.push_back(i);
}

// Scans the body piece by piece and follows its image, action and table tags; other tag codes are
// passed over. Marks are kept for the whole run, so it does not matter which piece a tag falls in.
void Run::checkReferenceTags(std::int32_t i, const QString &title, const QString &body)
{
    m_firstTopicBackgroundImage = false;
    const std::vector<qsizetype> starts = pieceStarts(body);
    for (std::size_t piece = 0; piece < starts.size(); ++piece) {
        const qsizetype from = starts[piece];
        // A piece ends where the next begins, and the last one at the end of the body, so together
        // they cover the text without overlap.
        const qsizetype to = piece + 1 < starts.size() ? starts[piece + 1] : body.size();
        // An undivided body is passed as it is, which spares copying its text.
        m_scanView.ScanTags(piece == 0 && starts.size() == 1 ? body : body.mid(from, to - from), true);
        for (std::int32_t k = 1; k <= m_scanView.fTagCount; ++k) {
            const std::int32_t code = m_scanView.fTagCodes[k];
            // Refers into m_scanView, whose tables the next scan fills again, so nothing called
            // from this loop may scan with the same object.
            const QString &content = m_scanView.fTagProperties[k];
            if (code == TagCode::Image) {
                checkImageTag(i, title, content);
            } else if (code == TagCode::Action) {
                // The mark needs only a number within the count, while the report also asks for a
                // title. A tag with number 0 is reported too, unlike an empty table cell in
                // visitTable.
                const std::int32_t n = platform::leadingNumber(content);
                if (n >= 1 && n <= actionCount())
                    m_actionUsed[std::size_t(n)] = true;
                if (m_options.VerifyUndefinedActionReference && !actionDefined(n))
                    line(QStringLiteral("Topic '") + title +
                         QStringLiteral("' has an action tag that references an undefined action."));
            } else if (code == TagCode::Table) {
                const std::int32_t n = platform::leadingNumber(content);
                if (n >= 1 && n <= tableCount())
                    m_tableUsed[std::size_t(n)] = true;
                if (m_options.VerifyUndefinedTableReference && !tableDefined(n))
                    line(QStringLiteral("Topic '") + title +
                         QStringLiteral("' has an table tag that references an undefined table."));
            }
            platform::yield();
        }
    }
}

// Checks the image itself and then each of its hotspots, since an action may be reachable through
// a hotspot alone and would otherwise look unused.
void Run::checkImageTag(std::int32_t i, const QString &title, const QString &content)
{
    AttributeCollection attributes;
    AppConst::ImageCaptionParse(content, attributes);
    const std::int32_t id = attributes.number(QStringLiteral("ImageID"));
    const bool inSlots = id >= 1 && id <= HelpDocument::MaxImages;
    // An image exists if its pixel string is not empty; the range test comes first because the
    // number is taken from the topic's text.
    if (inSlots && !m_doc.fImagePixelString[id].isEmpty())
        m_imageUsed[std::size_t(id)] = true;
    else if (m_options.VerifyUndefinedImageReference)
        line(QStringLiteral("Topic '") + title + QStringLiteral("' references undefined image ID = '") +
             QString::number(id) + QStringLiteral("'."));
    if (i == 1 && inSlots && m_doc.fImageLoading[id])
        m_firstTopicBackgroundImage = true;
    HotspotList::Reader reader(attributes.text(QStringLiteral("Hotspots")));
    Hotspot spot;
    while (reader.next(spot)) {
        // This test is the only bound before the number is used as an index, so it must refuse
        // anything outside 1 to actionCount().
        if (spot.refersToAction(actionCount()))
            m_actionUsed[std::size_t(spot.action)] = true;
        if (m_options.VerifyUndefinedActionReference && !actionDefined(spot.action))
            line(QStringLiteral("Topic '") + title +
                 QStringLiteral("' has an image with a hotspot that references an undefined action."));
        platform::yield();
    }
}

// A slot without a record is a deleted table: no title, no rows.
void Run::visitTable(std::int32_t t)
{
    const TableRec *table = m_doc.fTable[t].get();
    const QString title = tableTitle(t);
    // Zero rows without a record, so the loop body never touches the null pointer.
    const std::int32_t rows = table ? std::clamp(table->fRowCount, 0, TableRec::MaxRows) : 0;
    for (std::int32_t r = 1; r <= rows; ++r) {
        const std::int32_t cells = std::clamp(table->fRowColumnCount[r], 0, TableRec::MaxColumns);
        for (std::int32_t c = 1; c <= cells; ++c) {
            const std::int32_t p = table->fRowColImageID(r, c);
            if (p >= 1 && p <= imageCount())
                m_imageUsed[std::size_t(p)] = true;
            // Numbers below 1 mean no image and are passed over. With 12 images, a cell holding 15
            // is reported without reading slot 15, because the count is compared first.
            if (m_options.VerifyUndefinedImageReference && p >= 1 &&
                (p > imageCount() || m_doc.fImagePixelString[p].isEmpty()))
                line(QStringLiteral("Table '") + title + QStringLiteral("' references an undefined image in row ") +
                     QString::number(r) + QStringLiteral(" column ") + QString::number(c) + u'.');
            const std::int32_t a = table->fRowColActionID(r, c);
            if (a >= 1 && a <= actionCount())
                m_actionUsed[std::size_t(a)] = true;
            if (m_options.VerifyUndefinedActionReference && a >= 1 && !actionDefined(a))
                line(QStringLiteral("Table '") + title + QStringLiteral("' references an undefined action in row ") +
                     QString::number(r) + QStringLiteral(" column ") + QString::number(c) + u'.');
            platform::yield();
        }
        platform::yield();
    }
    // A title implies a record, so the slot can be dereferenced below. The cells have been marked
    // by now: an image or action that only this table uses still counts as used in this run, even
    // if the table is deleted.
    if (!title.isEmpty() && !m_tableUsed[std::size_t(t)]) {
        if (m_options.VerifyUnusedTable)
            line(QStringLiteral("Unused table titled '") + title + QStringLiteral("'."));
        if (m_options.VerifyDeleteUnusedTable) {
            // The slot is reset, not taken out, so the numbers of the later tables stay valid in
            // the tags. The empty title is what makes tableDefined refuse it from here on.
            m_doc.fTable[t]->Init(t, 1, 1, m_doc.fOldVersion);
            m_doc.fTable[t]->fTitle = QString();
        }
    }
    platform::yield();
}

void Run::checkImages()
{
    for (std::int32_t n = 1; n <= imageCount(); ++n) {
        if (!m_doc.fImagePixelString[n].isEmpty() && !m_imageUsed[std::size_t(n)]) {
            if (m_options.VerifyUnusedImage)
                line(QStringLiteral("Unused image with ID of '") + QString::number(n) + QStringLiteral("'."));
            if (m_options.VerifyDeleteUnusedImage) {
                // Emptying the string makes the image undefined for later checks. The slot and the
                // count stay, so other image numbers do not shift.
                m_doc.fImagePixelString[n].clear();
                m_doc.fImage[n] = QImage();
            }
        }
        platform::yield();
    }
}

void Run::checkActions()
{
    // Callbacks for InvalidActionTopic, which thereby works with this run's title index instead of
    // searching the topics for each action.
    const auto replaceParameters = [this](QString &text) { ParameterReplacement(m_doc, text); };
    const auto topicExists = [this](const QString &title) { return m_titles->exists(title); };
    for (std::int32_t n = 1; n <= actionCount(); ++n) {
        // A copy, because InitAction below may change the slot while the text is still needed for
        // the report.
        const QString title = m_doc.fActionTitle[n];
        if (!title.isEmpty() && !m_actionUsed[std::size_t(n)]) {
            if (m_options.VerifyUnusedAction)
                line(QStringLiteral("Unused action titled '") + title + QStringLiteral("'."));
            if (m_options.VerifyDeleteUnusedAction)
                m_doc.InitAction(n);
        }
        // Asks the document again instead of the copy, so an action whose title was just emptied
        // is not examined for its topics. Both platforms are examined whichever one is running,
        // and one action can give two lines.
        if (m_options.VerifyUndefinedActionTopic && !m_doc.fActionTitle[n].isEmpty()) {
            if (m_doc.fActionMacOSXAction[n] == ActionKind::Topic &&
                ActionSlots::InvalidActionTopic(m_doc.fActionMacOSXEdit1[n], replaceParameters, topicExists))
                line(QStringLiteral("Undefined Mac OS X action topic in action titled '") + title + QStringLiteral("'."));
            if (m_doc.fActionWindowsAction[n] == ActionKind::Topic &&
                ActionSlots::InvalidActionTopic(m_doc.fActionWindowsEdit1[n], replaceParameters, topicExists))
                line(QStringLiteral("Undefined Windows action topic in action titled '") + title + QStringLiteral("'."));
        }
        platform::yield();
    }
}

void Run::checkParameters()
{
    // Without this option markParameters never ran, and every parameter would look unused.
    if (!m_options.VerifyUnusedParameter)
        return;
    for (std::int32_t i = 1; i <= parameterCount(); ++i) {
        const QString name = m_doc.fParameterNames[i];
        // Bodies were searched in the topic pass; the actions are searched only for parameters
        // that had no hit there.
        if (!m_paramUsed[std::size_t(i)] && ParameterUsedInAction(m_doc, name))
            m_paramUsed[std::size_t(i)] = true;
        for (std::int32_t j = 1; j <= HelpDocument::MaxConditionals; ++j) {
            // A parameter that shares its name with a conditional counts as used, letter case
            // ignored.
            if (platform::equalsIgnoringCase(name, m_doc.fConditionalName[j]))
                m_paramUsed[std::size_t(i)] = true;
            platform::yield();
        }
        if (!m_paramUsed[std::size_t(i)])
            line(QStringLiteral("Unused parameter named '") + name + QStringLiteral("'."));
        platform::yield();
    }
}

void Run::checkConditionals()
{
    // The marks are gathered under the same option; without it they are all false and say nothing.
    if (!m_options.VerifyUnusedCondition)
        return;
    for (std::int32_t n = 1; n <= HelpDocument::MaxConditionals; ++n) {
        if (!m_doc.fConditionalName[n].isEmpty() && !m_condUsed[std::size_t(n)])
            line(QStringLiteral("Unused conditional named '") + m_doc.fConditionalName[n] + QStringLiteral("'."));
        platform::yield();
    }
}

void Run::reportUndefinedParameters()
{
    if (!m_options.VerifyUndefinedParameterReference)
        return;
    for (std::int32_t n = 1; n <= HelpDocument::MaxConditionals; ++n) {
        const QString name = m_doc.fConditionalName[n];
        std::int32_t pos = 1;
        QString token;
        QString value;
        // Called once for each name, so a conditional adds at most one entry.
        if (!name.isEmpty() && EachParameterReference(pos, name, token) && !GetParameterValue(m_doc, token, value)) {
            const QString entry = token + QStringLiteral(" in conditional ") + name;
            if (!m_undefinedParamRefs.HasStr(entry, true))
                m_undefinedParamRefs.AddStr(entry);
        }
        platform::yield();
    }
    // Both get the list already filled by the topics and conditionals, and run after unused tables
    // and actions have been reset.
    UndefinedParameterUsedInAction(m_doc, m_undefinedParamRefs);
    UndefinedParameterUsedInTable(m_doc, m_undefinedParamRefs);
    for (std::int32_t i = 1; i <= m_undefinedParamRefs.CountStr(); ++i) {
        line(QStringLiteral("Undefined parameter reference ") + m_undefinedParamRefs.GetStr(i) + u'.');
        platform::yield();
    }
}

// Relies on the flags set by the link tags of all topics. Unlike the other unused items, deleted
// definitions are closed up, since links find them by their words and not by number.
void Run::checkGlobalLinks()
{
    const std::int32_t count = globalLinkCount();
    // Matching words compare as the lookup compares them: letter case ignored.
    std::map<QString, std::int32_t> sameWords;
    if (m_options.DuplicateGlobalLinkDefinition) {
        // Counted before the main loop, which may empty words as it goes and would then miss
        // duplicates.
        for (std::int32_t i = 1; i <= count; ++i)
            ++sameWords[m_doc.fGlobalLinksMatchingWord[i].toCaseFolded()];
    }
    bool removed = false;
    for (std::int32_t i = 1; i <= count; ++i) {
        const QString words = m_doc.fGlobalLinksMatchingWord[i];
        const QString target = m_doc.fGlobalLinksTopicTitle[i];
        if (m_options.VerifyInvalidLinkDefinition && !target.startsWith(u'[') && !m_titles->exists(target))
            line(QStringLiteral("Global link definition with undefined topic reference '") + target + QStringLiteral("'."));
        if (m_options.DuplicateGlobalLinkDefinition) {
            // Every definition reports each of the others: three with the same words have two
            // others each and give six lines.
            const std::int32_t others = sameWords[words.toCaseFolded()] - 1;
            for (std::int32_t k = 0; k < others; ++k)
                line(QStringLiteral("Duplicate global link definition with matching words '") + words + QStringLiteral("'."));
        }
        if (!m_doc.fGlobalLinksIsused[i]) {
            if (m_options.VerifyUnusedLinkDefinition)
                line(QStringLiteral("Unused global link definition with matching words '") + words + QStringLiteral("'."));
            if (m_options.VerifyDeleteUnusedLinkDefinition) {
                // The empty word is the sign by which the loop below recognises a slot to drop.
                m_doc.fGlobalLinksMatchingWord[i] = QString();
                m_doc.fGlobalLinksTopicTitle[i] = QString();
                removed = true;
            }
        }
        platform::yield();
    }
    if (!removed)
        return;
    // Closed up at once, as the next store of the grid would: the remaining definitions keep
    // their order and all resolve.
    std::int32_t to = 1;
    // Of five definitions with the second and fourth emptied, the third and fifth move to slots 2
    // and 3; to ends at 4, the count becomes 3 and slots 4 and 5 are cleared.
    for (std::int32_t i = 1; i <= count; ++i) {
        if (m_doc.fGlobalLinksMatchingWord[i].isEmpty())
            continue;
        if (to != i) {
            m_doc.fGlobalLinksMatchingWord[to] = m_doc.fGlobalLinksMatchingWord[i];
            m_doc.fGlobalLinksTopicTitle[to] = m_doc.fGlobalLinksTopicTitle[i];
            m_doc.fGlobalLinksIsused[to] = m_doc.fGlobalLinksIsused[i];
        }
        ++to;
    }
    m_doc.fGlobalLinkCount = to - 1;
    // Uses the count taken at the start, because globalLinkCount() now returns the smaller one.
    for (; to <= count; ++to) {
        m_doc.fGlobalLinksMatchingWord[to] = QString();
        m_doc.fGlobalLinksTopicTitle[to] = QString();
        m_doc.fGlobalLinksIsused[to] = false;
    }
}

} // namespace

// Not a read-only operation: it resets the link flags and, with the delete options, removes items
// from doc. The options and the host are held by reference, only for the length of the call.
VerifyOutcome VerifyDocument(HelpDocument &doc, const VerifyOptions &options, DocumentHost &host)
{
    return Run(doc, options, host).run();
}
