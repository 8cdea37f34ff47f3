#include "body_marks.h"
#include "editor_fixture.h"
#include "tests/app/form_control.h"

#include <ostream>

namespace {

const char *const kBold = "BOLD %B[bold text]";
const char *const kLink = "LINK %@[matching words]";
const char *const kImage = "IMAGE %$[image properties]";
const char *const kAction = "ACTION %A[action text]";
const char *const kTable = "TABLE %T[table text]";
const char *const kList = "LIST %L[list properties]";
const char *const kNote = "Note %2[custom style]"; // the custom style named Note in slot 2

// Which dialog step answers, with what: nothing, a cancel, a confirmation that keeps the
// content, or one that gives a new content.
enum class Dialog { None, Link, Image, Action, Table, List };
struct Step
{
    Dialog dialog = Dialog::None;
    bool confirm = false;
    const char *content = nullptr;
};
constexpr Step kNoStep{};
constexpr Step confirmed(Dialog d, const char *content = nullptr) { return {d, true, content}; }
constexpr Step cancelled(Dialog d) { return {d, false, nullptr}; }

// The body before and after (marks as body_marks.h writes them), the dialog call the step
// received ("" for none) and whether the nested-tag message was shown.
struct InsertionCase
{
    const char *name;
    const char *item;
    const char *before;
    Step step;
    const char *after;
    const char *call;
    bool nested;
};

void PrintTo(const InsertionCase &c, std::ostream *os) { *os << c.name; }

const InsertionCase kInsertions[] = {
    // The nine text kinds with nothing selected: an empty tag, typing goes between its brackets.
    {"HeaderEmpty", "HEADER %H[header style]", "Say ^now", kNoStep, "Say %H[^] now", "", false},
    {"ItalicEmpty", "ITALIC %I[italic text]", "^", kNoStep, "%I[^] ", "", false},
    {"UnderlineEmpty", "UNDERLINE %U[underline text]", "a^", kNoStep, "a%U[^] ", "", false},
    {"BoldEmpty", kBold, "Hello ^world", kNoStep, "Hello %B[^] world", "", false},
    {"LinkEmptyOpensNoDialog", kLink, "^x", kNoStep, "%@[^] x", "", false},
    {"PurpleEmpty", "PURPLE %P[purple text]", "^", kNoStep, "%P[^] ", "", false},
    {"GreenEmpty", "GREEN %G[green text]", "^", kNoStep, "%G[^] ", "", false},
    {"RedEmpty", "RED %R[red text]", "^", kNoStep, "%R[^] ", "", false},
    {"YellowEmpty", "YELLOW %Y[yellow text]", "^", kNoStep, "%Y[^] ", "", false},
    // A selection is wrapped, the caret after the tag.
    {"BoldWrapsTheSelection", kBold, "Hello {world}!", kNoStep, "Hello %B[world]^!", "", false},
    {"BoldWrapsAWholeTagUnchanged", kBold, "{%I[x]} y", kNoStep, "%B[%I[x]]^ y", "", false},
    {"ItemTextIgnoresCase", "bold %b[BOLD TEXT]", "{w}", kNoStep, "%B[w]^", "", false},
    // Links: the words' definition step, which may change the words.
    {"LinkDefinedWords", kLink, "see {the setup}", confirmed(Dialog::Link), "see %@[the setup]^",
     "DoLinkDefinition the setup", false},
    {"LinkWordsEditedInTheDialog", kLink, "see {setup}", confirmed(Dialog::Link, "the setup"),
     "see %@[the setup]^", "DoLinkDefinition setup", false},
    {"LinkCancelled", kLink, "see {setup}", cancelled(Dialog::Link), "see {setup}", "DoLinkDefinition setup", false},
    // Custom styles step back two, whatever they hold.
    {"CustomStyleEmpty", kNote, "^", kNoStep, "%2[^] ", "", false},
    {"CustomStyleWrapsTheSelection", kNote, "{word}", kNoStep, "%2[wor^d]", "", false},
    // New attribute tags: the dialog composes the content.
    {"ImageNew", kImage, "a ^b", confirmed(Dialog::Image, "Cap//3"), "a %$[Cap//3]^b", "DoImageDefinition ", false},
    {"ImageFromTheSelection", kImage, "{Caption}", confirmed(Dialog::Image, "Caption//0"), "%$[Caption//0]^",
     "DoImageDefinition Caption", false},
    {"ActionNew", kAction, "{Next}", confirmed(Dialog::Action, "Next//3"), "%A[Next//^3]", "DoActionReference Next",
     false},
    {"TableNew", kTable, "^", confirmed(Dialog::Table, "4"), "%T[^4]", "DoTableReference ", false},
    {"ListNew", kList, "^", confirmed(Dialog::List, "list//def"), "%L[list//de^f]", "DoListDefinition ", false},
    {"ListItemTextIgnoresCase", "List %L[list properties]", "^", confirmed(Dialog::List, "d"), "%L[^d]",
     "DoListDefinition ", false},
    {"ActionCancelled", kAction, "{Next}", cancelled(Dialog::Action), "{Next}", "DoActionReference Next", false},
    // Inside a tag of the item's own letter, the dialog edits that tag's text in place.
    {"ImageInsideAnImageTag", kImage, "%$[old//1^] x", confirmed(Dialog::Image, "new//2"), "%$[new//2^] x",
     "DoImageDefinition old//1", false},
    {"ActionInsideAnActionTag", kAction, "%a[Go//1^]", confirmed(Dialog::Action, "N//2"), "%a[N/^/2]",
     "DoActionReference Go//1", false},
    {"TableInsideATableTag", kTable, "%T[3^]", confirmed(Dialog::Table, "12"), "%T[^12]", "DoTableReference 3", false},
    {"ListInsideAnEmptyListTag", kList, "%L[^]", confirmed(Dialog::List, "d//e"), "%L[d/^/e]", "DoListDefinition ",
     false},
    {"TableInsideATableTagCancelled", kTable, "%T[3^]", cancelled(Dialog::Table), "%T[{3}]", "DoTableReference 3",
     false},
    // Inside a tag of another letter every item is refused; a link's step has run first.
    {"TableInsideABoldTag", kTable, "%B[wo^rd]", kNoStep, "%B[{word}]", "", true},
    {"ImageInsideAnActionTag", kImage, "%A[Go//1^]", kNoStep, "%A[{Go//1}]", "", true},
    {"ListInsideATableTag", kList, "%T[^3]", kNoStep, "%T[{3}]", "", true},
    {"BoldInsideABoldTag", kBold, "%B[x^]", kNoStep, "%B[{x}]", "", true},
    {"CustomStyleInsideATag", kNote, "%I[^x]", kNoStep, "%I[{x}]", "", true},
    {"LinkInsideABoldTagAfterItsStep", kLink, "%B[wo^rd]", confirmed(Dialog::Link), "%B[{word}]",
     "DoLinkDefinition word", true},
    // A text that is no item inserts nothing; inside a tag it is still refused.
    {"UnknownItem", "SMALL %S[small text]", "a^b", kNoStep, "a^b", "", false},
    {"UnknownItemInsideATag", "SMALL %S[small text]", "%B[a^b]", kNoStep, "%B[{ab}]", "", true},
};

class TagInsertion : public EditorFixture, public ::testing::WithParamInterface<InsertionCase>
{
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        doc().fCustomTagTagName[2] = QStringLiteral("Note");
    }

    ScriptedForm::Answer &answerOf(Dialog d)
    {
        switch (d) {
        case Dialog::Link:
            return form().linkAnswer;
        case Dialog::Image:
            return form().imageAnswer;
        case Dialog::Action:
            return form().actionAnswer;
        case Dialog::Table:
            return form().tableAnswer;
        default:
            return form().listAnswer;
        }
    }
};

TEST_P(TagInsertion, InsertsOrEditsTheTag)
{
    const InsertionCase &c = GetParam();
    if (c.step.dialog != Dialog::None)
        answerOf(c.step.dialog) = {c.step.confirm, c.step.content ? QString::fromUtf8(c.step.content) : QString()};
    setMarked(formControl<platform::EditField>(form(), "BodyMemo"), QString::fromUtf8(c.before));
    form().calls.clear();

    form().edit().tags().DoTagsCmd(QString::fromUtf8(c.item));

    EXPECT_EQ(marked(formControl<platform::EditField>(form(), "BodyMemo")), QString::fromUtf8(c.after));
    EXPECT_EQ(form().calls.join(QStringLiteral(" | ")), QString::fromUtf8(c.call));
    EXPECT_EQ(texts.join(QString()).contains(QStringLiteral("NESTED TAG.")), c.nested) << texts.join(QString()).toStdString();
    EXPECT_EQ(texts.size(), c.nested ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, TagInsertion, ::testing::ValuesIn(kInsertions),
                         [](const auto &info) { return std::string(info.param.name); });

using TagCommand = EditorFixture;

// The dialogs look at the model: it holds what the editor shows before any of them runs.
TEST_F(TagCommand, StoresTheEditedTopicFirst)
{
    formControl<platform::EditField>(form(), "BodyMemo").setText(QStringLiteral("typed, not stored yet"));
    formControl<platform::EditField>(form(), "BodyMemo").setSelStart(0);
    form().edit().tags().DoTagsCmd(QString::fromUtf8(kBold));
    EXPECT_EQ(doc().fTopicBody[topic(QStringLiteral("Intro"))].text(), "typed, not stored yet");
}

// The popup as the tag button opens it: its rows, and the row chosen inserted.
class TagPopup : public EditorFixture
{
protected:
    QStringList pressTagButton(const QString &choice)
    {
        QStringList rows;
        platform::ResponderScope scope([&](platform::ModalRun &run) {
            ASSERT_EQ(run.kind(), platform::ModalRun::Kind::Menu);
            rows = run.items();
            if (choice.isEmpty() || !run.choose(choice))
                run.cancel();
        });
        formControl<platform::BevelButton>(form(), "TagsBtn").setVisible(true);
        formControl<platform::BevelButton>(form(), "TagsBtn").push();
        return rows;
    }
};

TEST_F(TagPopup, ListsTheThirteenTagsWhenNoCustomStyleIsNamed)
{
    const QStringList rows = pressTagButton(QString());
    EXPECT_EQ(rows, (QStringList{"HEADER %H[header style]", "ITALIC %I[italic text]", "UNDERLINE %U[underline text]",
                                 "BOLD %B[bold text]", "LINK %@[matching words]", "PURPLE %P[purple text]",
                                 "GREEN %G[green text]", "RED %R[red text]", "YELLOW %Y[yellow text]",
                                 "IMAGE %$[image properties]", "ACTION %A[action text]", "LIST %L[list properties]",
                                 "TABLE %T[table text]"}));
}

TEST_F(TagPopup, NamedCustomStylesFollowInTheirOrder)
{
    doc().fCustomTagTagName[0] = QStringLiteral("Header style is reached through HEADER");
    doc().fCustomTagTagName[7] = QStringLiteral("Warning");
    doc().fCustomTagTagName[3] = QStringLiteral("Q&A");
    const QStringList rows = pressTagButton(QString());
    ASSERT_EQ(rows.size(), 15);
    EXPECT_EQ(rows.at(13), "Q&A %3[custom style]");
    EXPECT_EQ(rows.at(14), "Warning %7[custom style]");

    // Renamed in between: the next press shows the new name.
    doc().fCustomTagTagName[7].clear();
    EXPECT_EQ(pressTagButton(QString()).size(), 14);
}

TEST_F(TagPopup, TheChosenRowIsInserted)
{
    doc().fCustomTagTagName[3] = QStringLiteral("Q&A");
    setMarked(formControl<platform::EditField>(form(), "BodyMemo"), QStringLiteral("Ask {this}"));
    pressTagButton(QStringLiteral("Q&A %3[custom style]"));
    EXPECT_EQ(marked(formControl<platform::EditField>(form(), "BodyMemo")), QStringLiteral("Ask %3[thi^s]"));
}

TEST_F(TagPopup, DismissingItChangesNothing)
{
    setMarked(formControl<platform::EditField>(form(), "BodyMemo"), QStringLiteral("Ask {this}"));
    pressTagButton(QString());
    EXPECT_EQ(marked(formControl<platform::EditField>(form(), "BodyMemo")), QStringLiteral("Ask {this}"));
}

} // namespace
