#include "app/veltorine_form.h"

#include "document/help_document.h"
#include "document/links.h"
#include "foundation/error_report.h"
#include "foundation/line_break.h"
#include "foundation/report_boxes.h"
#include "platform/text_compare.h"
#include "platform/yield.h"
#include "view/link_validity.h"
#include "view/tree_view.h"

#include <QStringList>
#include <utility>

namespace {

constexpr std::int32_t kLinkRows = HelpDocument::MaxTopicCells;
constexpr std::int32_t kTooManyKeywords = 10008;
constexpr std::int32_t kContentsPageOfEditor = 0;
constexpr std::int32_t kGeneralPageOfEditor = 3;

QString withoutTrailingBlanks(QString text)
{
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}

} // namespace

// Code fills the title field with the stored title; only what the author types is a rename.
VeltorineForm::FillingEditor::FillingEditor(VeltorineForm &form) : m_form(form), m_was(form.m_fillingEditor)
{
    form.m_fillingEditor = true;
}

VeltorineForm::FillingEditor::~FillingEditor() { m_form.m_fillingEditor = m_was; }

std::int32_t VeltorineForm::SelectedTopicIndex() const
{
    const TTreeView &tree = PageControl.value() == kContentsPageOfEditor ? *m_contents->fContentsTreeView : *fTopicTreeView;
    if (tree.fSelected <= 0 || tree.fSelected >= std::int32_t(tree.fList.size()))
        return 0;
    return tree.fList[std::size_t(tree.fSelected)];
}

std::int32_t VeltorineForm::GetTopicIndex(const QString &title) const
{
    return LinkValidity::topicIndexByTitle(*m_doc, title);
}

void VeltorineForm::LoadTopic()
{
    if (!fTopicTreeView || fTopicTreeView->fSelected == 0 || !fEnableChangeTopic)
        return;
    const std::int32_t n = SelectedTopicIndex();
    if (n <= 0 || n > m_doc->fTopicCount)
        return;
    const HelpDocument &doc = *m_doc;
    FillingEditor filling(*this);
    NameEdit.setFocus();
    SetEditState(true);

    NameEdit.setText(doc.fTopicTitle[n]);
    ConditionEdit.setText(doc.fTopicCondition[n]);
    fOriginalTitle = doc.fTopicTitle[n];
    BodyMemo.setText(doc.fTopicBody[n].text());

    emptyLinkGrid();
    for (std::int32_t k = 1; k <= kLinkRows && !doc.fTopicLinksMatchingWord[n][k].isEmpty(); ++k) {
        StringGrid.setCell(k - 1, 0, doc.fTopicLinksMatchingWord[n][k]);
        StringGrid.setCell(k - 1, 1, doc.fTopicLinksTopicTitle[n][k]);
        platform::yield();
    }

    QStringList keywords;
    for (std::int32_t k = 1; k <= HelpDocument::MaxTopicCells && !doc.fTopicKeywords[n][k].isEmpty(); ++k) {
        keywords << doc.fTopicKeywords[n][k];
        platform::yield();
    }
    KeywordMemo.setText(keywords.join(ViewConst::gCR));

    IDEdit.setText(doc.fTopicID[n]);
    IDEdit.setSelStart(0);
}

void VeltorineForm::SaveTopic()
{
    if (!fTopicTreeView || fTopicTreeView->fSelected == 0 || !fEnableChangeTopic)
        return;
    const std::int32_t selected = fTopicTreeView->fSelected;
    if (selected >= std::int32_t(fTopicTreeView->fList.size()))
        return;
    const std::int32_t n = fTopicTreeView->fList[std::size_t(selected)];
    if (n <= 0 || n > m_doc->fTopicCount)
        return;
    HelpDocument &doc = *m_doc;

    doc.fTopicTitle[n] = NameEdit.text();
    doc.fTopicCondition[n] = ConditionEdit.text();
    doc.fTopicBody[n] = BodyMemo.text();
    storeLinkGrid(n);
    storeKeywords(n);
    doc.fTopicID[n] = IDEdit.text();

    if (!platform::equalsIgnoringCase(doc.fTopicTitle[n], fOriginalTitle))
        renameReferences(fOriginalTitle, doc.fTopicTitle[n]);
}

// Rows without matching words are passed over; an empty word after the last pair ends the
// list, and the cells beyond it are never read.
void VeltorineForm::storeLinkGrid(std::int32_t n)
{
    HelpDocument &doc = *m_doc;
    std::int32_t count = 0;
    for (std::int32_t row = 0; row < kLinkRows; ++row) {
        const QString words = StringGrid.cell(row, 0);
        if (!words.isEmpty()) {
            ++count;
            doc.fTopicLinksMatchingWord[n][count] = words;
            doc.fTopicLinksTopicTitle[n][count] = StringGrid.cell(row, 1);
        }
        platform::yield();
    }
    if (++count <= kLinkRows)
        doc.fTopicLinksMatchingWord[n][count].clear();
}

// One keyword a line, trailing blanks removed, empty lines dropped; past the 50th the rest
// is dropped and the author told once.
void VeltorineForm::storeKeywords(std::int32_t n)
{
    HelpDocument &doc = *m_doc;
    GeneralConst::gConflictType = 0;
    std::int32_t stored = 0;
    for (const QString &line : KeywordMemo.text().split(ViewConst::gCR)) {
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

// Every link and topic action that named the old title names the new one. The global grid
// is refilled from the model by the rename, so while it is the working copy (the General
// page) it is stored first; the link grid shown here follows the model too. The new title
// becomes the one to rename from, so a second rename before the topic is left still finds
// the references.
void VeltorineForm::renameReferences(const QString &oldTitle, const QString &newTitle)
{
    if (PageControl.value() == kGeneralPageOfEditor)
        SaveGlobalTopicLinks(*m_doc);
    RenameTopicReferences(*m_doc, oldTitle, newTitle, *this);
    for (std::int32_t row = 0; row < kLinkRows; ++row) {
        if (!StringGrid.cell(row, 0).isEmpty() && platform::equalsIgnoringCase(StringGrid.cell(row, 1), oldTitle))
            StringGrid.setCell(row, 1, newTitle);
    }
    fOriginalTitle = newTitle;
}

void VeltorineForm::emptyLinkGrid()
{
    for (std::int32_t row = 0; row < kLinkRows && row < StringGrid.listCount(); ++row) {
        StringGrid.setCell(row, 0, QString());
        StringGrid.setCell(row, 1, QString());
        platform::yield();
    }
}

void VeltorineForm::SetEditState(bool editable)
{
    const auto fields = {&NameEdit, &ConditionEdit, &BodyMemo, &KeywordMemo, &IDEdit};
    for (platform::EditField *field : fields)
        field->setReadOnly(!editable);
    if (!editable) {
        FillingEditor filling(*this);
        for (platform::EditField *field : fields)
            field->setText(QString());
        emptyLinkGrid();
    }

    const bool topicsExist = m_doc->fTopicCount > 0;
    const bool bodyOnly = BodyLabelCheckBox.value();
    MoveBtn.setEnabled(topicsExist && editable && !bodyOnly);
    GroupBtn.setEnabled(topicsExist);
    DeleteBtn.setEnabled(editable);
    DeleteBtn.setVisible(!bodyOnly);
    NewBtn.setVisible(!bodyOnly);

    EditPalette.setVisible(!bodyOnly);
    if (!bodyOnly) {
        for (std::int32_t tool = 1; tool <= 4; ++tool)
            EditPalette.SetEnable(tool, editable);
        EditPalette.SetEnable(5, topicsExist);
    }
    TagsBtn.setVisible(editable && fBodyHasFocus);
    StringGrid.setEnabled(editable);
    SetBtnState();
}
