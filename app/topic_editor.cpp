#include "app/topic_editor.h"

#include "app/edit_page.h"
#include "document/help_document.h"
#include "foundation/error_report.h"
#include "foundation/line_break.h"
#include "foundation/report_boxes.h"
#include "platform/edit_field.h"
#include "platform/list_box.h"
#include "platform/text_compare.h"
#include "platform/yield.h"
#include "view/t_view.h"

#include <QStringList>
#include <algorithm>

namespace {

constexpr std::int32_t kLinkRows = HelpDocument::MaxTopicCells;
constexpr std::int32_t kTooManyKeywords = 10008;

QString withoutTrailingBlanks(QString text)
{
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}

// The row of the link grid that takes a new definition: the first the author has left
// wholly empty, else the first without matching words (storing the topic drops such a row
// anyway); -1 when every row holds a definition.
int freeLinkRow(const platform::ListBox &grid)
{
    const int rows = std::min(grid.listCount(), int(HelpDocument::MaxTopicCells));
    for (int row = 0; row < rows; ++row) {
        if (grid.cell(row, 0).isEmpty() && grid.cell(row, 1).isEmpty())
            return row;
    }
    for (int row = 0; row < rows; ++row) {
        if (grid.cell(row, 0).isEmpty())
            return row;
    }
    return -1;
}

} // namespace

TopicEditor::TopicEditor(const Fields &fields, HelpDocument &doc, EditPageHost &host)
    : m_fields(fields), m_doc(doc), m_host(host)
{
}

// Code fills the title field with the stored title; only what the author types is a rename.
TopicEditor::FillingEditor::FillingEditor(TopicEditor &editor) : m_editor(editor), m_was(editor.m_fillingEditor)
{
    editor.m_fillingEditor = true;
}

TopicEditor::FillingEditor::~FillingEditor() { m_editor.m_fillingEditor = m_was; }

void TopicEditor::load(std::int32_t n)
{
    const HelpDocument &doc = m_doc;
    m_fields.title.setText(doc.fTopicTitle[n]);
    m_fields.condition.setText(doc.fTopicCondition[n]);
    fOriginalTitle = doc.fTopicTitle[n];
    m_fields.body.setText(doc.fTopicBody[n].text());

    emptyLinkGrid();
    for (std::int32_t k = 1; k <= kLinkRows && !doc.fTopicLinksMatchingWord[n][k].isEmpty(); ++k) {
        m_fields.links.setCell(k - 1, 0, doc.fTopicLinksMatchingWord[n][k]);
        m_fields.links.setCell(k - 1, 1, doc.fTopicLinksTopicTitle[n][k]);
        platform::yield();
    }

    QStringList keywords;
    for (std::int32_t k = 1; k <= HelpDocument::MaxTopicCells && !doc.fTopicKeywords[n][k].isEmpty(); ++k) {
        keywords << doc.fTopicKeywords[n][k];
        platform::yield();
    }
    m_fields.keywords.setText(keywords.join(ViewConst::gCR));

    m_fields.id.setText(doc.fTopicID[n]);
    m_fields.id.setSelStart(0);
}

void TopicEditor::store(std::int32_t n)
{
    HelpDocument &doc = m_doc;
    doc.fTopicTitle[n] = m_fields.title.text();
    doc.fTopicCondition[n] = m_fields.condition.text();
    doc.fTopicBody[n] = m_fields.body.text();
    storeLinkGrid(n);
    storeKeywords(n);
    doc.fTopicID[n] = m_fields.id.text();

    if (!platform::equalsIgnoringCase(doc.fTopicTitle[n], fOriginalTitle))
        renameReferences(fOriginalTitle, doc.fTopicTitle[n]);
}

// Rows without matching words are passed over; an empty word after the last pair ends the
// list, and the cells beyond it are never read.
void TopicEditor::storeLinkGrid(std::int32_t n)
{
    HelpDocument &doc = m_doc;
    std::int32_t count = 0;
    for (std::int32_t row = 0; row < kLinkRows; ++row) {
        const QString words = m_fields.links.cell(row, 0);
        if (!words.isEmpty()) {
            ++count;
            doc.fTopicLinksMatchingWord[n][count] = words;
            doc.fTopicLinksTopicTitle[n][count] = m_fields.links.cell(row, 1);
        }
        platform::yield();
    }
    if (++count <= kLinkRows)
        doc.fTopicLinksMatchingWord[n][count].clear();
}

// One keyword a line, trailing blanks removed, empty lines dropped; past the 50th the rest
// is dropped and the author told once.
void TopicEditor::storeKeywords(std::int32_t n)
{
    HelpDocument &doc = m_doc;
    GeneralConst::gConflictType = 0;
    std::int32_t stored = 0;
    for (const QString &line : m_fields.keywords.text().split(ViewConst::gCR)) {
        const QString keyword = withoutTrailingBlanks(line);
        if (!keyword.isEmpty()) {
            if (stored < HelpDocument::MaxTopicCells)
                doc.fTopicKeywords[n][++stored] = keyword;
            else
                GeneralConst::gConflictType = kTooManyKeywords;
        }
        platform::yield();
    }
    GeneralLib::PoseConflictDialog();
    if (++stored <= HelpDocument::MaxTopicCells)
        doc.fTopicKeywords[n][stored].clear();
}

// The link grid shown here follows the model too. The new title becomes the one to rename
// from, so a second rename before the topic is left still finds the references.
void TopicEditor::renameReferences(const QString &oldTitle, const QString &newTitle)
{
    m_host.renameTopicReferences(oldTitle, newTitle);
    for (std::int32_t row = 0; row < kLinkRows; ++row) {
        if (!m_fields.links.cell(row, 0).isEmpty() && platform::equalsIgnoringCase(m_fields.links.cell(row, 1), oldTitle))
            m_fields.links.setCell(row, 1, newTitle);
    }
    fOriginalTitle = newTitle;
}

void TopicEditor::empty()
{
    FillingEditor filling(*this);
    for (platform::EditField *field :
         {&m_fields.title, &m_fields.body, &m_fields.keywords, &m_fields.condition, &m_fields.id})
        field->setText(QString());
    emptyLinkGrid();
}

void TopicEditor::emptyLinkGrid()
{
    for (std::int32_t row = 0; row < kLinkRows && row < m_fields.links.listCount(); ++row) {
        m_fields.links.setCell(row, 0, QString());
        m_fields.links.setCell(row, 1, QString());
        platform::yield();
    }
}

void TopicEditor::setReadOnly(bool readOnly)
{
    for (platform::EditField *field :
         {&m_fields.title, &m_fields.condition, &m_fields.body, &m_fields.keywords, &m_fields.id})
        field->setReadOnly(readOnly);
}

// The grid the author sees, not the stored topic: rows typed since the topic was stored are
// kept.
bool TopicEditor::addLocalLink(const QString &words, const QString &target)
{
    const int row = freeLinkRow(m_fields.links);
    if (row < 0)
        return false;
    m_fields.links.setCell(row, 0, words);
    m_fields.links.setCell(row, 1, target);
    return true;
}

QString TopicEditor::body() const { return m_fields.body.text(); }
void TopicEditor::setBody(const QString &text) { m_fields.body.setText(text); }
QString TopicEditor::keywords() const { return m_fields.keywords.text(); }
void TopicEditor::setKeywords(const QString &text) { m_fields.keywords.setText(text); }
QString TopicEditor::id() const { return m_fields.id.text(); }
void TopicEditor::setId(const QString &text) { m_fields.id.setText(text); }
