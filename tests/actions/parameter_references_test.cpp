/*
 * Checks how "$$name$$" tokens are found in texts and how those without a definition are reported
 * for a document's actions and tables. The scanner is tested alone first, on plain strings. The
 * other tests share a fixture that writes slots straight into a HelpDocument, so no parameter file
 * is read. Its entries() runs the action check and then the table check on one list, and the tests
 * compare that list whole, so order, repeats and surplus entries all matter.
 * ParameterUsedInAction, which looks for one given token, is tested against the same action
 * fields.
 */
#include "actions/parameter_references.h"

#include "actions/action_slots.h"
#include "document/help_document.h"
#include "foundation/str_list.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <ostream>
#include <vector>

namespace {

// Every token the scanner finds in a text, in order.
QStringList tokensOf(const QString &text)
{
    QStringList tokens;
    // Positions count from 1. The scanner moves pos on by itself from call to call, so the loop
    // must hand back the same variable untouched until the call returns false.
    std::int32_t pos = 1;
    QString token;
    while (EachParameterReference(pos, text, token))
        tokens << token;
    return tokens;
}

struct ScanCase
{
    const char *name;
    QString text;
    QStringList tokens;
};

// GoogleTest finds this by its name and prints the case's name in messages instead of a dump of
// its bytes.
void PrintTo(const ScanCase &c, std::ostream *os) { *os << c.name; }

class ParameterScan : public ::testing::TestWithParam<ScanCase>
{
};

TEST_P(ParameterScan, FindsTheTokensInTextOrder)
{
    EXPECT_EQ(tokensOf(GetParam().text), GetParam().tokens);
}

// A token whose closing "$$" begins `apart` characters after its opening one.
QString tokenSpanning(int apart) { return "$$" + QString(apart - 2, QLatin1Char('x')) + "$$"; }

// The distance is measured between the starts of the two delimiters: tokenSpanning(200) is 2 + 198
// + 2 = 202 characters long and is still a token, while 201 ends the scan, so "$$Late$$" is not
// found either. A blank inside a pair is milder: that pair is skipped and the scan goes on behind
// it. In "$$$A$$" the first two dollars open the token and the third belongs to its name.
INSTANTIATE_TEST_SUITE_P(
    Tokens, ParameterScan,
    ::testing::Values(
        ScanCase{"Empty", "", {}},
        ScanCase{"NoToken", "plain text", {}},
        ScanCase{"Two", "a $$One$$ b $$Two$$", {"$$One$$", "$$Two$$"}},
        ScanCase{"CaseKept", "$$MiXed$$", {"$$MiXed$$"}},
        ScanCase{"BlankSkippedScanGoesOn", "$$has blank$$ then $$Good$$", {"$$Good$$"}},
        ScanCase{"ClosingOfSkippedNotReused", "$$a b$$ word $$", {}},
        ScanCase{"LoneOpeningEndsTheScan", "$$ and far later" + QString(200, QLatin1Char('-')) + "$$X$$", {}},
        ScanCase{"DelimitersTwoHundredApart", tokenSpanning(200) + " $$Late$$", {tokenSpanning(200), "$$Late$$"}},
        ScanCase{"DelimitersTwoHundredOneApartEndTheScan", tokenSpanning(201) + " $$Late$$", {}},
        ScanCase{"DelimitersTwoHundredTwoApartEndTheScan", tokenSpanning(202) + " $$Late$$", {}},
        ScanCase{"EmptyName", "$$$$", {"$$$$"}},
        ScanCase{"OddDollarRun", "$$$A$$", {"$$$A$$"}}),
    [](const auto &info) { return std::string(info.param.name); });

// A document whose actions and tables carry the texts of each case; parameters defined are
// "$$Known$$" (any case matches) and "$$Other$$".
class ParameterChecks : public ::testing::Test
{
public:
    // Slots count from 1, so index 0 stays unused. The first name is in capitals so that
    // "$$known$$" in a case matches only if case is ignored.
    void SetUp() override
    {
        doc->fParameterCount = 2;
        doc->fParameterNames[1] = QStringLiteral("$$KNOWN$$");
        doc->fParameterNames[2] = QStringLiteral("$$Other$$");
    }

    void action(std::int32_t n, const QString &title, std::int32_t macKind, QStringList mac, std::int32_t winKind,
                QStringList win)
    {
        // The count only grows here, so slots may be filled in any order; a case that wants a
        // lower count must set it afterwards.
        doc->fActionCount = std::max(doc->fActionCount, n);
        doc->fActionTitle[n] = title;
        doc->fActionMacOSXAction[n] = macKind;
        doc->fActionWindowsAction[n] = winKind;
        // Cases list only the fields they need. Resizing fills the rest with empty strings, so the
        // reads of index 0 to 3 below stay in range and the unused fields hold no token.
        mac.resize(4);
        win.resize(4);
        doc->fActionMacOSXEdit1[n] = mac[0];
        doc->fActionMacOSXEdit2[n] = mac[1];
        doc->fActionMacOSXEdit3[n] = mac[2];
        doc->fActionMacOSXEdit4[n] = mac[3];
        doc->fActionWindowsEdit1[n] = win[0];
        doc->fActionWindowsEdit2[n] = win[1];
        doc->fActionWindowsEdit3[n] = win[2];
        doc->fActionWindowsEdit4[n] = win[3];
    }

    void table(std::int32_t t, const QString &title, const std::vector<QStringList> &rows)
    {
        doc->fTableCount = std::max(doc->fTableCount, t);
        // A fresh record each time: filling the same table number again leaves nothing of the
        // earlier rows.
        doc->fTable[t] = std::make_unique<TableRec>();
        doc->fTable[t]->fTitle = title;
        doc->fTable[t]->fRowCount = std::int32_t(rows.size());
        for (std::size_t r = 0; r < rows.size(); ++r) {
            // Each row has its own column count, and rows and cells count from 1 in the document
            // but from 0 in the vector. The rows {"$$R1C1$$", "$$R1C2$$"} and {"$$R2C1$$"} give a
            // row count of 2 with column counts 2 and 1.
            doc->fTable[t]->fRowColumnCount[std::int32_t(r + 1)] = std::int32_t(rows[r].size());
            for (qsizetype c = 0; c < rows[r].size(); ++c)
                doc->fTable[t]->fRowColText(std::int32_t(r + 1), std::int32_t(c + 1)) = rows[r][c];
        }
    }

    QStringList entries()
    {
        StrList list;
        // Both checks append to the same list, so action entries come before table entries
        // whatever order a case filled them in.
        UndefinedParameterUsedInAction(*doc, list);
        UndefinedParameterUsedInTable(*doc, list);
        QStringList out;
        for (std::int32_t i = 1; i <= list.CountStr(); ++i)
            out << list.GetStr(i);
        return out;
    }

    std::unique_ptr<HelpDocument> doc = std::make_unique<HelpDocument>();
};

using K = std::int32_t;
constexpr K None = ActionKind::None, Exe = ActionKind::Executable, Msg = ActionKind::Message,
            AE = ActionKind::AppleEvent, Com = ActionKind::ComMethod, AS = ActionKind::AppleScript,
            Movie = ActionKind::QuickTime, Topic = ActionKind::Topic, Clip = ActionKind::Clipboard, Url = ActionKind::URL;

// Which fields of each variant are scanned, per kind: the tokens "$$M1$$".."$$M4$$" and
// "$$W1$$".."$$W4$$" stand in every field, so the entries name exactly the scanned ones.
struct KindCase
{
    const char *name;
    K mac, win;
    // In the order of the entries: the Mac fields from 1 to 4, then the Windows ones.
    QStringList found;
};

void PrintTo(const KindCase &c, std::ostream *os) { *os << c.name; }

// ParameterChecks is already a test fixture, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second ::testing::Test base.
class ScannedFields : public ParameterChecks, public ::testing::WithParamInterface<KindCase>
{
};

TEST_P(ScannedFields, FollowTheKindOfEachVariant)
{
    const KindCase &c = GetParam();
    action(1, "A", c.mac, {"$$M1$$", "$$M2$$", "$$M3$$", "$$M4$$"}, c.win, {"$$W1$$", "$$W2$$", "$$W3$$", "$$W4$$"});
    // These two variants get a kind whose first field is scanned on Mac OS X and Windows, and
    // tokens nobody defined. An entry for either would make the list below differ.
    doc->fActionMacOS9Action[1] = Exe;
    doc->fActionMacOS9Edit1[1] = "$$Nine$$";
    doc->fActionLinuxAction[1] = Exe;
    doc->fActionLinuxEdit1[1] = "$$Linux$$";
    QStringList expected;
    for (const QString &token : c.found)
        expected << token + " in action titled 'A'";
    EXPECT_EQ(entries(), expected);
    // The search for one token must cover the same fields as the scan, so all eight tokens are
    // asked for, in lower case to show that case is ignored here too.
    for (const char *token : {"$$M1$$", "$$M2$$", "$$M3$$", "$$M4$$", "$$W1$$", "$$W2$$", "$$W3$$", "$$W4$$"})
        EXPECT_EQ(ParameterUsedInAction(*doc, QString::fromLatin1(token).toLower()),
                  c.found.contains(QString::fromLatin1(token)))
            << token;
    EXPECT_FALSE(ParameterUsedInAction(*doc, "$$Nine$$"));
    EXPECT_FALSE(ParameterUsedInAction(*doc, "$$Linux$$"));
}

// Where a kind belongs to one platform, the other variant yields nothing though its fields are
// full: AppleEvent on both gives only the four "$$M" tokens, ComMethod only "$$W1$$" to "$$W3$$".
// The kinds 10 and -1 must give no entries at all.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ScannedFields,
    ::testing::Values(KindCase{"None", None, None, {}},
                      KindCase{"Executable", Exe, Exe, {"$$M1$$", "$$M2$$", "$$W1$$", "$$W2$$"}},
                      KindCase{"Message", Msg, Msg, {"$$M1$$", "$$M2$$", "$$W1$$", "$$W2$$"}},
                      KindCase{"AppleEventOnBoth", AE, AE, {"$$M1$$", "$$M2$$", "$$M3$$", "$$M4$$"}},
                      KindCase{"ComMethodOnBoth", Com, Com, {"$$W1$$", "$$W2$$", "$$W3$$"}},
                      KindCase{"AppleScriptOnBoth", AS, AS, {"$$M1$$"}},
                      KindCase{"Movie", Movie, Movie, {"$$M1$$", "$$W1$$"}},
                      KindCase{"Topic", Topic, Topic, {"$$M1$$", "$$W1$$"}},
                      KindCase{"Clipboard", Clip, Clip, {"$$M1$$", "$$W1$$"}},
                      KindCase{"URL", Url, Url, {"$$M1$$", "$$W1$$"}},
                      KindCase{"OutOfRange", 10, -1, {}}),
    [](const auto &info) { return std::string(info.param.name); });

struct EntryCase
{
    const char *name;
    // The rows are built before any fixture exists, so each holds a function that the test body
    // runs on its own fixture, after SetUp.
    std::function<void(ParameterChecks &)> fill;
    QStringList entries;
};

void PrintTo(const EntryCase &c, std::ostream *os) { *os << c.name; }

class Entries : public ParameterChecks, public ::testing::WithParamInterface<EntryCase>
{
};

TEST_P(Entries, AreCollectedInOrderOnce)
{
    GetParam().fill(*this);
    EXPECT_EQ(entries(), GetParam().entries);
}


// An entry is the token as written plus the title, and that whole text decides what counts as a
// repeat. Four finds of "$$U$$" in one action, or one in each of two actions titled 'A', leave a
// single entry; a different title or "$$UN$$" beside "$$Un$$" makes another.
INSTANTIATE_TEST_SUITE_P(
    Rows, Entries,
    ::testing::Values(
        EntryCase{"DefinedIgnoringCaseAndFolderTokenNeverReported",
                  [](ParameterChecks &f) {
                      f.action(1, "A", Url, {"$$known$$ $$veltorinefolder$$ $$VeltorineFolder$$ $$OTHER$$"}, None, {});
                  },
                  {}},
        EntryCase{"TwiceInOneActionGivesOneEntry",
                  [](ParameterChecks &f) { f.action(1, "A", Exe, {"$$U$$ $$U$$", "$$U$$"}, Exe, {"$$U$$"}); },
                  {"$$U$$ in action titled 'A'"}},
        EntryCase{"TwoActionsTwoTitles",
                  [](ParameterChecks &f) {
                      f.action(1, "A", Url, {"$$U$$"}, None, {});
                      f.action(2, "B", Url, {"$$U$$"}, None, {});
                  },
                  {"$$U$$ in action titled 'A'", "$$U$$ in action titled 'B'"}},
        EntryCase{"TwoActionsOneTitle",
                  [](ParameterChecks &f) {
                      f.action(1, "A", Url, {"$$U$$"}, None, {});
                      f.action(2, "A", Url, {"$$U$$"}, None, {});
                  },
                  {"$$U$$ in action titled 'A'"}},
        EntryCase{"CaseVariantsAreTwoEntries",
                  [](ParameterChecks &f) { f.action(1, "A", Url, {"$$Un$$ $$UN$$"}, None, {}); },
                  {"$$Un$$ in action titled 'A'", "$$UN$$ in action titled 'A'"}},
        EntryCase{"MacFieldsBeforeWindowsLowerFirst",
                  [](ParameterChecks &f) { f.action(1, "A", Exe, {"$$M1$$", "$$M2$$"}, Exe, {"$$W1$$ $$W1b$$", "$$W2$$"}); },
                  {"$$M1$$ in action titled 'A'", "$$M2$$ in action titled 'A'", "$$W1$$ in action titled 'A'",
                   "$$W1b$$ in action titled 'A'", "$$W2$$ in action titled 'A'"}},
        EntryCase{"FreeSlotsAndUntitledTablesSkipped",
                  [](ParameterChecks &f) {
                      // An empty title marks the slot as free. The count is 2, so slot 1 is within
                      // range and is passed over for its title alone.
                      f.action(1, "", Url, {"$$U$$"}, None, {});
                      f.action(2, "B", Url, {"$$V$$"}, None, {});
                      f.table(1, "", {{"$$T$$"}});
                  },
                  {"$$V$$ in action titled 'B'"}},
        EntryCase{"ActionsThenTablesRowByRowCellByCell",
                  [](ParameterChecks &f) {
                      // The tables are filled before the action on purpose: the expected list
                      // still starts with the action's entry.
                      f.table(1, "Grid", {{"$$R1C1$$", "$$R1C2$$"}, {"$$R2C1$$"}});
                      f.table(2, "Second", {{"$$S$$", "known"}});
                      f.action(1, "A", Url, {"$$U$$"}, None, {});
                  },
                  {"$$U$$ in action titled 'A'", "$$R1C1$$ in table titled 'Grid'", "$$R1C2$$ in table titled 'Grid'",
                   "$$R2C1$$ in table titled 'Grid'", "$$S$$ in table titled 'Second'"}},
        EntryCase{"CellsBeyondTheRowCountAreNotRead",
                  [](ParameterChecks &f) {
                      f.table(1, "Grid", {{"$$In$$"}});
                      // Written past table(), which set one row of one column: cell (1, 2) lies
                      // beyond the column count and cell (2, 1) beyond the row count.
                      f.doc->fTable[1]->fRowColText(1, 2) = "$$Out$$";
                      f.doc->fTable[1]->fRowColText(2, 1) = "$$Out$$";
                  },
                  {"$$In$$ in table titled 'Grid'"}},
        EntryCase{"SlotsAfterTheCountAreNotRead",
                  [](ParameterChecks &f) {
                      f.action(2, "B", Url, {"$$B$$"}, None, {});
                      // action() raised the count to 2. Lowering it leaves the title and text of
                      // slot 2 in place but out of range, and slot 1 is untitled, so nothing is
                      // reported.
                      f.doc->fActionCount = 1;
                  },
                  {}}),
    [](const auto &info) { return std::string(info.param.name); });


// The list is the caller's: earlier entries stay, an equal one is not added again.
TEST_F(ParameterChecks, EntriesGoAfterTheCallersOwnAndAreNotRepeated)
{
    action(1, "A", Url, {"$$U$$"}, None, {});
    StrList list;
    // Exactly the text the check would make for the action above, so the count must stay at 2.
    list.AddStr("$$U$$ in action titled 'A'");
    list.AddStr("own entry");
    UndefinedParameterUsedInAction(*doc, list);
    ASSERT_EQ(list.CountStr(), 2);
    EXPECT_EQ(list.GetStr(2), "own entry");
}

// A plain substring search: inside longer text and across the closing "$$" of another token,
// neither the blank rule nor the distance rule applies.
TEST_F(ParameterChecks, UsedInActionIsASubstringSearchIgnoringCase)
{
    // Counted from 0, "$$a$$" takes characters 4 to 8 and "$$name$$" 7 to 14, so they share the
    // dollars at 7 and 8, and both must be found.
    action(1, "A", Msg, {"text$$a$$name$$ more"}, None, {});
    EXPECT_TRUE(ParameterUsedInAction(*doc, "$$NAME$$"));
    EXPECT_TRUE(ParameterUsedInAction(*doc, "$$A$$"));
    EXPECT_FALSE(ParameterUsedInAction(*doc, "$$absent$$"));
    // Without a title the slot is free, so the token is no longer found though the field still
    // holds it.
    doc->fActionTitle[1].clear();
    EXPECT_FALSE(ParameterUsedInAction(*doc, "$$A$$"));
}

} // namespace
