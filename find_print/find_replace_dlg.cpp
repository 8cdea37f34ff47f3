/*
 * Searches topic bodies or titles for a text and replaces hits in bodies, one at a time or all at
 * once. fFindTopicIndex is the topic the search stands on and fMemo the editor holding its body;
 * bringUp sets both together. A body search looks in the editor behind the selection first, then
 * scans the stored bodies of later topics and loads the next one with a hit. Because stored bodies
 * are read, the edited topic is saved before each search or replacement. The search options live
 * in AppString::gAppOptions, and the controls write to them through ToggleOptions.
 */
#include "find_print/find_replace_dlg.h"

#include "document/help_document.h"
#include "find_print/find_host.h"
#include "find_print/text_search.h"
#include "foundation/app_string.h"
#include "foundation/edit_field_helpers.h"
#include "foundation/error_report.h"
#include "foundation/report_boxes.h"
#include "foundation/strings.h"
#include "platform/text_compare.h"
#include "platform/yield.h"

namespace {

// Index of the string that follows the count in ReplaceAll's closing message.
constexpr std::int32_t kReplacementsMade = 258;

// Shows the wait cursor on the window for the life of the scope.
class WaitCursor
{
public:
    explicit WaitCursor(platform::Window &window) : m_window(window) { window.setCursor(platform::Window::Cursor::Wait); }
    ~WaitCursor() { m_window.setCursor(platform::Window::Cursor::Arrow); }
    // A copy would set the arrow back when it went, while the first object's work was still
    // running.
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;

private:
    platform::Window &m_window;
};

} // namespace

FindReplaceDlg::FindReplaceDlg(FindHost &host)
    : platform::Window(platform::Window::Frame::MovableModal, QStringLiteral("Find  & Replace"), 431, 173),
      FindEdit(add<platform::EditField>(QStringLiteral("FindEdit"), 107, 14, 307, 21)),
      ReplaceEdit(add<platform::EditField>(QStringLiteral("ReplaceEdit"), 107, 98, 307, 22)),
      StaticText1(add<platform::StaticText>(QStringLiteral("StaticText1"), 14, 14, 81, 20)),
      WholeMatchCheckBox(add<platform::CheckBox>(QStringLiteral("WholeMatchCheckBox"), 107, 40, 214, 20)),
      ReplaceLabel(add<platform::StaticText>(QStringLiteral("ReplaceLabel"), 14, 99, 92, 20)),
      CloseBtn(add<platform::PushButton>(QStringLiteral("CloseBtn"), 252, 132, 69, 20)),
      ReplaceFindBtn(add<platform::PushButton>(QStringLiteral("ReplaceFindBtn"), 333, 132, 81, 20)),
      ReplaceAllBtn(add<platform::PushButton>(QStringLiteral("ReplaceAllBtn"), 107, 132, 86, 20)),
      ReplaceBtn(add<platform::PushButton>(QStringLiteral("ReplaceBtn"), 14, 132, 69, 20)),
      StaticText2(add<platform::StaticText>(QStringLiteral("StaticText2"), 107, 66, 110, 20)),
      TitleBtn(add<platform::RadioButton>(QStringLiteral("TitleBtn"), 219, 66, 59, 20)),
      BodyBtn(add<platform::RadioButton>(QStringLiteral("BodyBtn"), 279, 66, 62, 20)),
      m_host(host)
{
    for (const auto &c : controls())
        c->setTextFont(QStringLiteral("System"), 12);
    StaticText1.setText(QStringLiteral("Find what:"));
    WholeMatchCheckBox.setCaption(QStringLiteral("Find Whole Words Only"));
    ReplaceLabel.setText(QStringLiteral("Replace with:"));
    CloseBtn.setCaption(QStringLiteral("Close"));
    CloseBtn.setCancel(true);
    ReplaceFindBtn.setCaption(QStringLiteral("Find Next"));
    ReplaceFindBtn.setDefault(true);
    ReplaceAllBtn.setCaption(QStringLiteral("Replace All"));
    ReplaceAllBtn.setEnabled(false);
    ReplaceBtn.setCaption(QStringLiteral("Replace"));
    ReplaceBtn.setEnabled(false);
    StaticText2.setText(QStringLiteral("Search in topics:"));
    TitleBtn.setCaption(QStringLiteral("Title"));
    BodyBtn.setCaption(QStringLiteral("Body"));
    BodyBtn.setValue(true);

    // The handlers are attached after the starting values are set, so building the window cannot
    // reach ToggleOptions and overwrite the stored options.
    ReplaceEdit.onTextChange = [this] { ReplaceEdit_TextChange(); };
    WholeMatchCheckBox.onAction = [this] { WholeMatchCheckBox_Action(); };
    CloseBtn.onAction = [this] { CloseBtn_Action(); };
    ReplaceFindBtn.onAction = [this] { ReplaceFindBtn_Action(); };
    ReplaceAllBtn.onAction = [this] { ReplaceAllBtn_Action(); };
    ReplaceBtn.onAction = [this] { ReplaceBtn_Action(); };
    TitleBtn.onAction = [this] { TitleBtn_Action(); };
    BodyBtn.onAction = [this] { BodyBtn_Action(); };
}

void FindReplaceDlg::Init()
{
    const AppOptions &options = AppString::gAppOptions;
    // While this is set, ToggleOptions does nothing. Otherwise a handler run by one of the
    // setValue calls could store the controls half set; the explicit call below stores them once
    // all three agree.
    m_settingOptions = true;
    const bool whole = options.FindWholeWords;
    const bool inName = options.SearchInName;
    WholeMatchCheckBox.setValue(whole);
    TitleBtn.setValue(inName);
    BodyBtn.setValue(!inName);
    m_settingOptions = false;
    ToggleOptions();
    // The edited topic has to be stored before topic 1 takes its place in the editor.
    m_host.saveEditedTopic();
    fFindTopicIndex = 1;
    m_host.bringUpTopic(1);
    fMemo = &m_host.bodyEditor();
}

void FindReplaceDlg::ToggleOptions()
{
    if (m_settingOptions)
        return;
    AppString::gAppOptions.FindWholeWords = WholeMatchCheckBox.value();
    AppString::gAppOptions.SearchInName = TitleBtn.value();
    setReplaceButtons();
}

// Replacing works on bodies alone and needs a replacement text: with an empty one, or with titles
// searched, both buttons are off.
void FindReplaceDlg::setReplaceButtons()
{
    const bool on = BodyBtn.value() && !ReplaceEdit.text().isEmpty();
    ReplaceBtn.setEnabled(on);
    ReplaceAllBtn.setEnabled(on);
}

void FindReplaceDlg::FindNextBtnClick()
{
    const WaitCursor wait(*this);
    FindNext(true);
}

void FindReplaceDlg::reportEnd(bool show)
{
    if (!show)
        return;
    GeneralConst::gErrorString = QStringLiteral("Search string '") + FindEdit.text() + QStringLiteral("' not found.");
    GeneralConst::gConflictType = -1;
    GeneralLib::PoseInfoDialog();
}

// Does not save what the editor holds; FindNext and ReplaceAll call saveEditedTopic before they
// get here.
void FindReplaceDlg::bringUp(std::int32_t t)
{
    fFindTopicIndex = t;
    m_host.bringUpTopic(t);
    fMemo = &m_host.bodyEditor();
}

// Expects s already lowered, as FindNext passes it. The current topic is left out because FindSame
// has just searched the rest of it in the editor.
std::int32_t FindReplaceDlg::nextTopicWithHit(const QString &s) const
{
    HelpDocument &doc = m_host.findDocument();
    const bool whole = AppString::gAppOptions.FindWholeWords;
    for (std::int32_t t = fFindTopicIndex + 1; t <= doc.fTopicCount; ++t) {
        platform::yield();
        if (FindPrint::findOccurrence(FindPrint::lowered(doc.fTopicBody[t].text()), s, 0, whole) >= 0)
            return t;
    }
    return 0;
}

// Moves on from the current place to the next hit. If there is none, show decides whether a
// message appears, and topic 1 is brought up so that the next search starts from the top.
bool FindReplaceDlg::FindNext(bool show)
{
    m_host.saveEditedTopic();
    if (fMemo == nullptr)
        fMemo = &m_host.bodyEditor();
    const QString s = FindPrint::lowered(FindEdit.text());
    HelpDocument &doc = m_host.findDocument();
    bool result = true;

    if (!AppString::gAppOptions.SearchInName) {
        // Say the hits are in topics 2 and 5 and the last one in 2 is selected: FindSame fails,
        // nextTopicWithHit gives 5, and the second round selects the hit there from the start of
        // the body. The loop ends because each round moves to a higher topic.
        for (;;) {
            if (FindSame(s))
                return true;
            // The topics after this one are scanned as stored; only one with a hit comes up.
            const std::int32_t next = nextTopicWithHit(s);
            if (next == 0)
                break;
            bringUp(next);
        }
        reportEnd(show);
        bringUp(1);
        return false;
    }

    // A current topic whose title matches is stepped over, so that repeated searches advance. If
    // it is the last topic, the end is reported and the search wraps to topic 1; the loop below
    // then shows a match again, but the result stays false.
    if (FindInName(s)) {
        if (fFindTopicIndex < doc.fTopicCount) {
            ++fFindTopicIndex;
        } else {
            result = false;
            reportEnd(show);
            bringUp(1);
        }
    }
    for (;;) {
        platform::yield();
        if (FindInName(s)) {
            // The loop moves fFindTopicIndex without loading topics, so the match is brought up
            // here, unless the Edit page already has it.
            if (m_host.editedTopic() != fFindTopicIndex)
                bringUp(fFindTopicIndex);
            return result;
        }
        if (fFindTopicIndex < doc.fTopicCount) {
            ++fFindTopicIndex;
            continue;
        }
        reportEnd(show);
        bringUp(1);
        return false;
    }
}

bool FindReplaceDlg::FindSame(const QString &s)
{
    platform::EditField &memo = *fMemo;
    const QString text = FindPrint::lowered(memo.text());
    // Starting behind the selection skips the previous hit: one at 10 with 4 characters makes the
    // search go on at 14, so hits that overlap are not found.
    const qsizetype start = std::max(0, memo.selStart() + memo.selLength());
    const qsizetype p = FindPrint::findOccurrence(text, s, start, AppString::gAppOptions.FindWholeWords);
    if (p < 0)
        return false;
    // The position comes from the lowered text but is applied to the editor's own, so lowering
    // must leave every character at its place.
    memo.setSelStart(int(p));
    memo.setSelLength(int(s.size()));
    GeneralLib::ScrollSelectionIntoView(memo);
    memo.setFocus();
    return true;
}

// With whole words on, the search text must equal the entire title apart from case: "print" finds
// "Print" but not "Print a page". Otherwise any part of the title will do, and an empty search
// text finds nothing.
bool FindReplaceDlg::FindInName(const QString &s) const
{
    const HelpDocument &doc = m_host.findDocument();
    if (fFindTopicIndex < 1 || fFindTopicIndex > doc.fTopicCount)
        return false;
    const QString t = FindPrint::lowered(doc.fTopicTitle[fFindTopicIndex]);
    if (AppString::gAppOptions.FindWholeWords)
        return platform::equalsIgnoringCase(t, s);
    return !s.isEmpty() && t.contains(s);
}

void FindReplaceDlg::ReplaceNext()
{
    const WaitCursor wait(*this);
    if (fMemo == nullptr)
        fMemo = &m_host.bodyEditor();
    // Collapses the selection to its start, so a hit that Find Next has just selected is found
    // again and replaced. With a hit at 10 of 4 characters the search starts at 10 instead of 14.
    fMemo->setSelLength(0);
    if (FindNext(true)) {
        // The selection is the hit only in a body search, which setReplaceButtons ensures by
        // disabling the button for titles. Saving at once keeps the stored body in step with the
        // editor.
        fMemo->setSelText(ReplaceEdit.text());
        m_host.saveEditedTopic();
    }
}

void FindReplaceDlg::ReplaceAll()
{
    std::int32_t count = 0;
    {
        const WaitCursor wait(*this);
        m_host.saveEditedTopic();
        HelpDocument &doc = m_host.findDocument();
        const QString s = FindPrint::lowered(FindEdit.text());
        const QString replacement = ReplaceEdit.text();
        const bool whole = AppString::gAppOptions.FindWholeWords;
        for (std::int32_t t = 1; t <= doc.fTopicCount; ++t) {
            platform::yield();
            const std::int32_t before = count;
            const QString body = doc.fTopicBody[t].text();
            // count is passed by reference and runs on over all topics; comparing it with its
            // former value tells whether this body changed and must be stored.
            QString replaced = FindPrint::replaceAllIn(body, s, replacement, whole, count);
            if (count != before)
                doc.fTopicBody[t] = replaced;
        }
        // Loads topic 1 from the stored bodies, so the editor does not go on with a text from
        // before the replacement.
        bringUp(1);
    }
    GeneralConst::gErrorString = QString::number(count) + Strings::MyGetString(kReplacementsMade);
    GeneralConst::gConflictType = -1;
    GeneralLib::PoseInfoDialog();
}
