/*
 * Checks how ActionSlots writes its numbered action slots as an "Actions" XML element and reads
 * them back. Writing goes through WriteActions into a KvXML tree whose text is compared exactly;
 * reading goes from parsed or hand-built trees through ReadActions or ReadAction into the
 * per-field arrays. fillSlot gives a slot distinct values and slotText flattens it, so one string
 * comparison covers a whole slot and shows swapped fields. Slots and child positions both count
 * from 1. The last two tests cover static helpers that rename and validate topic targets.
 */
#include "actions/action_slots.h"

#include "foundation/hex_unicode.h"
#include "xml/kv_xml.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using Texts = ActionSlots::Texts;
using Kinds = ActionSlots::Kinds;

// A slot's fields as one text, in declaration order, for comparing whole slots with a
// readable failure.
QString slotText(const ActionSlots &a, std::int32_t n)
{
    const auto kind = [](std::int32_t k) { return QString::number(k); };
    // The title, then a kind and four texts for each of four platforms: 21 parts. The seeds used
    // here hold no "|", so two different slots cannot join to the same text.
    return QStringList{a.fActionTitle[n],
                       kind(a.fActionMacOS9Action[n]), a.fActionMacOS9Edit1[n], a.fActionMacOS9Edit2[n],
                       a.fActionMacOS9Edit3[n], a.fActionMacOS9Edit4[n],
                       kind(a.fActionMacOSXAction[n]), a.fActionMacOSXEdit1[n], a.fActionMacOSXEdit2[n],
                       a.fActionMacOSXEdit3[n], a.fActionMacOSXEdit4[n],
                       kind(a.fActionWindowsAction[n]), a.fActionWindowsEdit1[n], a.fActionWindowsEdit2[n],
                       a.fActionWindowsEdit3[n], a.fActionWindowsEdit4[n],
                       kind(a.fActionLinuxAction[n]), a.fActionLinuxEdit1[n], a.fActionLinuxEdit2[n],
                       a.fActionLinuxEdit3[n], a.fActionLinuxEdit4[n]}
        .join(u'|');
}

// Gives every field of slot n its own value: texts "<seed>:<platform><field>", kinds 1 to 4.
void fillSlot(ActionSlots &a, std::int32_t n, const QString &seed)
{
    // With seed "s", v("Xe1") gives "s:Xe1".
    const auto v = [&seed](const char *field) { return seed + ":" + field; };
    a.fActionTitle[n] = v("title");
    // Each platform gets a different kind, so a kind stored in another platform's array changes
    // slotText.
    a.fActionMacOS9Action[n] = 1;
    a.fActionMacOS9Edit1[n] = v("9e1");
    a.fActionMacOS9Edit2[n] = v("9e2");
    a.fActionMacOS9Edit3[n] = v("9e3");
    a.fActionMacOS9Edit4[n] = v("9e4");
    a.fActionMacOSXAction[n] = 2;
    a.fActionMacOSXEdit1[n] = v("Xe1");
    a.fActionMacOSXEdit2[n] = v("Xe2");
    a.fActionMacOSXEdit3[n] = v("Xe3");
    a.fActionMacOSXEdit4[n] = v("Xe4");
    a.fActionWindowsAction[n] = 3;
    a.fActionWindowsEdit1[n] = v("We1");
    a.fActionWindowsEdit2[n] = v("We2");
    a.fActionWindowsEdit3[n] = v("We3");
    a.fActionWindowsEdit4[n] = v("We4");
    a.fActionLinuxAction[n] = 4;
    a.fActionLinuxEdit1[n] = v("Le1");
    a.fActionLinuxEdit2[n] = v("Le2");
    a.fActionLinuxEdit3[n] = v("Le3");
    a.fActionLinuxEdit4[n] = v("Le4");
}

// KvXML takes an element's tag from its "Name" attribute, so setting "Veltorine" here yields
// <Veltorine> when written.
KvXMLRef element(const QString &name)
{
    KvXMLRef node = KvXML::create(TXMLNode::Element);
    node->SetAttribute("Name", name);
    return node;
}

// The document element of a parsed text (its first top-level element).
KvXMLRef parsed(const QString &text, KvXMLRef &root)
{
    // The root comes from the caller, who thus holds the whole tree for as long as it uses the
    // returned element.
    root = KvXML::create(TXMLNode::DocumentRoot);
    root->ReadNodes(text);
    // childAt counts from 1. The callers assert the result before they use it, so a failed parse
    // ends the test there.
    return root->childAt(1);
}

// gtest builds the fixture anew for each test, so slots filled in one test cannot leak into the
// next.
class ActionSlotsTest : public ::testing::Test
{
protected:
    std::unique_ptr<ActionSlots> model = std::make_unique<ActionSlots>();
};

TEST_F(ActionSlotsTest, WritesTheActionsElementExactly)
{
    model->fActionCount = 2;
    model->fActionTitle[1] = "Go";
    model->fActionMacOSXAction[1] = ActionKind::Topic;
    model->fActionMacOSXEdit1[1] = "Intro";
    model->fActionWindowsAction[1] = -3;
    // Slot 2 stays free and is written all the same; slot 3 lies past the count.
    model->fActionTitle[3] = "Beyond";

    // The nesting is root, Veltorine, Actions. Writing from the root gives the whole document
    // text, including the line break ahead of the first tag.
    KvXMLRef root = KvXML::create(TXMLNode::DocumentRoot);
    KvXMLRef doc = root->AddNode();
    doc->SetAttribute("Name", "Veltorine");
    model->WriteActions(*doc);

    // Expected text of one Action. Only the values that differ between the two slots are
    // parameters; every other kind is "0" and every other text empty.
    auto action = [](const QString &title, const QString &osxKind, const QString &osxEdit1, const QString &winKind) {
        // An empty text becomes a self-closing tag. Kinds are never empty, so a free slot still
        // writes "0" between an opening and a closing tag.
        auto text = [](const char *tag, const QString &value) {
            return value.isEmpty() ? QString("\t\t<%1/>\r").arg(tag) : QString("\t\t<%1>%2</%1>\r").arg(tag, value);
        };
        return "\t<Action>\r" + text("Title", title) + text("MacOS9Action", "0") + text("MacOS9Edit1", "") +
               text("MacOS9Edit2", "") + text("MacOS9Edit3", "") + text("MacOS9Edit4", "") +
               text("MacOSXAction", osxKind) + text("MacOSXEdit1", osxEdit1) + text("MacOSXEdit2", "") +
               text("MacOSXEdit3", "") + text("MacOSXEdit4", "") + text("WindowsAction", winKind) +
               text("WindowsEdit1", "") + text("WindowsEdit2", "") + text("WindowsEdit3", "") +
               text("WindowsEdit4", "") + text("LinuxAction", "0") + text("LinuxEdit1", "") + text("LinuxEdit2", "") +
               text("LinuxEdit3", "") + text("LinuxEdit4", "") + "\t</Action>\r";
    };
    // Texts stand as the hex of their UTF-16 units, low byte first: "Go" is 0047 006F and becomes
    // "47006F00". Kinds stay decimal, so 7 and -3 appear as they are. The second action is the
    // free slot 2.
    const QString expected = "\r<Veltorine>\r\r<Actions Count=\"2\">\r" +
                             action("47006F00", "7", "49006E00740072006F00", "-3") + action("", "0", "", "0") +
                             "</Actions>\r</Veltorine>\r";
    EXPECT_EQ(root->WriteToString(), expected);
}

// Every field goes out under its own name, in the file's order, whatever order the model
// declares them in.
TEST_F(ActionSlotsTest, WritesEveryFieldUnderItsNameInFileOrder)
{
    model->fActionCount = 1;
    fillSlot(*model, 1, "s");
    KvXMLRef doc = element("Veltorine");
    model->WriteActions(*doc);

    // Rebuilds the value fillSlot stored, such as "s:9e1", and encodes it, so a field written
    // under a neighbour's tag fails the comparison.
    const auto text = [](const char *tag, const char *field) {
        return QString("\t\t<%1>%2</%1>\r").arg(tag, ViewConst::UnicodeToHex(QString("s:") + field));
    };
    // The first arg replaces both %1 markers with the tag, the second puts the number in %2.
    const auto kind = [](const char *tag, int value) { return QString("\t\t<%1>%2</%1>\r").arg(tag).arg(value); };
    const QString expected = "\r<Actions Count=\"1\">\r\t<Action>\r" + text("Title", "title") +
                             kind("MacOS9Action", 1) + text("MacOS9Edit1", "9e1") + text("MacOS9Edit2", "9e2") +
                             text("MacOS9Edit3", "9e3") + text("MacOS9Edit4", "9e4") +
                             kind("MacOSXAction", 2) + text("MacOSXEdit1", "Xe1") + text("MacOSXEdit2", "Xe2") +
                             text("MacOSXEdit3", "Xe3") + text("MacOSXEdit4", "Xe4") +
                             kind("WindowsAction", 3) + text("WindowsEdit1", "We1") + text("WindowsEdit2", "We2") +
                             text("WindowsEdit3", "We3") + text("WindowsEdit4", "We4") +
                             kind("LinuxAction", 4) + text("LinuxEdit1", "Le1") + text("LinuxEdit2", "Le2") +
                             text("LinuxEdit3", "Le3") + text("LinuxEdit4", "Le4") + "\t</Action>\r</Actions>\r";
    // WriteActions must add exactly one child; the next line reads it, so a wrong count stops the
    // test here.
    ASSERT_EQ(doc->childCount(), 1);
    EXPECT_EQ(doc->WriteNodes(*doc->childAt(1), 0), expected);
}

// Each child fills the field its name gives, wherever it stands: here in reverse file order.
TEST_F(ActionSlotsTest, EveryChildFillsTheFieldOfItsName)
{
    KvXMLRef root;
    // ReadAction takes texts as they stand, without decoding hex, so the input is plain.
    KvXMLRef action = parsed("<Action>"
                             "<LinuxEdit4>s:Le4</LinuxEdit4><LinuxEdit3>s:Le3</LinuxEdit3>"
                             "<LinuxEdit2>s:Le2</LinuxEdit2><LinuxEdit1>s:Le1</LinuxEdit1><LinuxAction>4</LinuxAction>"
                             "<WindowsEdit4>s:We4</WindowsEdit4><WindowsEdit3>s:We3</WindowsEdit3>"
                             "<WindowsEdit2>s:We2</WindowsEdit2><WindowsEdit1>s:We1</WindowsEdit1>"
                             "<WindowsAction>3</WindowsAction>"
                             "<MacOSXEdit4>s:Xe4</MacOSXEdit4><MacOSXEdit3>s:Xe3</MacOSXEdit3>"
                             "<MacOSXEdit2>s:Xe2</MacOSXEdit2><MacOSXEdit1>s:Xe1</MacOSXEdit1>"
                             "<MacOSXAction>2</MacOSXAction>"
                             "<MacOS9Edit4>s:9e4</MacOS9Edit4><MacOS9Edit3>s:9e3</MacOS9Edit3>"
                             "<MacOS9Edit2>s:9e2</MacOS9Edit2><MacOS9Edit1>s:9e1</MacOS9Edit1>"
                             "<MacOS9Action>1</MacOS9Action>"
                             "<Title>s:title</Title></Action>",
                             root);
    ASSERT_TRUE(action);
    // One title, four kinds and sixteen texts: proves that the input leaves out no field before
    // the slots are compared.
    ASSERT_EQ(action->childCount(), 21);
    // Slot 2 has a neighbour on each side, so a write that strays either way is seen below.
    model->ReadAction(2, *action);

    auto expected = std::make_unique<ActionSlots>();
    fillSlot(*expected, 2, "s");
    EXPECT_EQ(slotText(*model, 2), slotText(*expected, 2));
    const auto untouched = std::make_unique<ActionSlots>();
    EXPECT_EQ(slotText(*model, 1), slotText(*untouched, 1)); // the neighbours stay as they were
    EXPECT_EQ(slotText(*model, 3), slotText(*untouched, 3));
}

TEST_F(ActionSlotsTest, NoActionsWriteAnEmptyElement)
{
    KvXMLRef doc = element("Veltorine");
    model->WriteActions(*doc);
    ASSERT_EQ(doc->childCount(), 1);
    // Without children the element closes itself, and no line break goes ahead of it.
    EXPECT_EQ(doc->WriteNodes(*doc->childAt(1), 0), "<Actions Count=\"0\"/>\r");

    // The count is set to 7 first, so the 0 below must come from reading the element and not from
    // the model's earlier state.
    model->fActionCount = 7;
    model->ReadActions(*doc->childAt(1), 4);
    EXPECT_EQ(model->fActionCount, 0);
}

TEST_F(ActionSlotsTest, WhatIsWrittenReadsBackSlotForSlot)
{
    model->fActionCount = 4;
    // The seed goes beyond ASCII: é is U+00E9 and the euro sign U+20AC, which needs both bytes of
    // its hex unit.
    fillSlot(*model, 1, QString::fromUtf8("caf\xC3\xA9 \xE2\x82\xAC"));
    // Slot 2 is free: it must come back free, with model 3 and 4 keeping their numbers.
    fillSlot(*model, 3, "a < b & \"c\"\rsecond line\t$$Param$$");
    // Brackets mark a topic in another document; here they only have to survive unchanged.
    fillSlot(*model, 4, "[guide]Intro");
    model->fActionMacOSXAction[4] = 42; // kinds are kept as they are, in range or not
    model->fActionLinuxAction[4] = -1;

    KvXMLRef root = KvXML::create(TXMLNode::DocumentRoot);
    KvXMLRef doc = root->AddNode();
    doc->SetAttribute("Name", "Veltorine");
    model->WriteActions(*doc);

    // The way back goes through the written text, not the tree in memory, so escaping and parsing
    // are covered too.
    KvXMLRef readRoot;
    KvXMLRef readDoc = parsed(root->WriteToString(), readRoot);
    ASSERT_TRUE(readDoc);
    auto back = std::make_unique<ActionSlots>();
    // Version 4 is passed because WriteActions stores texts as hex; an earlier version would leave
    // them undecoded.
    back->ReadActions(*readDoc->childAt(1), 4);

    EXPECT_EQ(back->fActionCount, 4);
    // Runs one past the count, to show that reading four actions leaves slot 5 as empty as it is
    // in the model.
    for (std::int32_t n = 1; n <= 5; ++n)
        EXPECT_EQ(slotText(*back, n), slotText(*model, n)) << "slot " << n;
    EXPECT_TRUE(back->fActionTitle[2].isEmpty());
}

TEST_F(ActionSlotsTest, TextsAreHexFromVersionFourOnly)
{
    struct Case { std::int32_t version; bool hex; };
    // 3 and 4 are the two sides of the border; 1 and 5 show that it holds further out.
    const Case cases[] = {{1, false}, {3, false}, {4, true}, {5, true}};
    for (const Case &c : cases) {
        // Built by hand, since WriteActions takes no version and writes hex texts only.
        KvXMLRef actions = element("Actions");
        actions->SetAttribute("Count", "1");
        KvXMLRef action = actions->AddNode();
        action->SetAttribute("Name", "Action");
        // Gives the text as a file of that version would hold it. The expected result is the same
        // plain text in each case, so decoding too early or too late fails.
        const auto stored = [&](const QString &text) { return c.hex ? ViewConst::UnicodeToHex(text) : text; };
        action->AddStr("Title", stored("Start"));
        action->AddStr("MacOSXEdit1", stored("Intro"));
        action->AddStr("LinuxEdit4", stored("tail"));
        // Kinds are plain numbers on both sides of the border.
        action->AddInt("MacOSXAction", 7);

        auto read = std::make_unique<ActionSlots>();
        read->ReadActions(*actions, c.version);
        EXPECT_EQ(read->fActionTitle[1], "Start") << "version " << c.version;
        EXPECT_EQ(read->fActionMacOSXEdit1[1], "Intro") << "version " << c.version;
        EXPECT_EQ(read->fActionLinuxEdit4[1], "tail") << "version " << c.version;
        EXPECT_EQ(read->fActionMacOSXAction[1], 7) << "version " << c.version;
    }
}

TEST_F(ActionSlotsTest, ChildrenGoByNameAndMissingOnesKeepTheirValue)
{
    // The slot is filled beforehand, so a field that was kept can be told from one that was
    // cleared.
    fillSlot(*model, 1, "old");
    KvXMLRef root;
    // Tags match in any letter case, so "title" and "Title" name the same field. "Stray" names no
    // field and is passed over. The blank ahead of "12abc" does not stop the number from being
    // read.
    KvXMLRef action = parsed("<Action><LINUXEDIT2>l2</LINUXEDIT2><Stray>x</Stray>"
                             "<macosxaction>9</macosxaction><title>T</title>"
                             "<WindowsAction>Topic</WindowsAction><MacOS9Action> 12abc</MacOS9Action>"
                             "<Title>Later</Title></Action>",
                             root);
    ASSERT_TRUE(action);
    model->ReadAction(1, *action);

    // A repeated child: the last one wins; a kind that is no number: None; otherwise the
    // leading number. Every field without a child is untouched.
    auto expected = std::make_unique<ActionSlots>();
    // Starts from the same old values and changes just the five fields that the children name.
    fillSlot(*expected, 1, "old");
    expected->fActionTitle[1] = "Later";
    expected->fActionLinuxEdit2[1] = "l2";
    expected->fActionMacOSXAction[1] = 9;
    expected->fActionWindowsAction[1] = 0;
    expected->fActionMacOS9Action[1] = 12;
    EXPECT_EQ(slotText(*model, 1), slotText(*expected, 1));
}

TEST_F(ActionSlotsTest, ChildPositionIsTheSlot)
{
    KvXMLRef root;
    // The position counts among all children, not only actions: Note takes position 1, so B lands
    // in slot 2 and C in slot 3. The lower-case "action" is accepted as well.
    KvXMLRef actions = parsed("<Actions Count=\"3\"><Note>x</Note>"
                              "<Action><Title>B</Title></Action><action><Title>C</Title></action></Actions>",
                              root);
    ASSERT_TRUE(actions);
    // Version 3, so the titles are read as plain text.
    model->ReadActions(*actions, 3);
    EXPECT_EQ(model->fActionCount, 3);
    EXPECT_EQ(model->fActionTitle[1], "");
    EXPECT_EQ(model->fActionTitle[2], "B");
    EXPECT_EQ(model->fActionTitle[3], "C");
}

TEST_F(ActionSlotsTest, CountsAndPositionsStayInsideTheSlots)
{
    struct Case { const char *count; std::int32_t expected; };
    // Counts are held to 0 to 1000: "5000" becomes 1000 and "-3" becomes 0. A count that is no
    // number gives 0.
    const Case cases[] = {{"5000", 1000}, {"1000", 1000}, {"-3", 0}, {"abc", 0}, {"", 0}, {"12", 12}};
    for (const Case &c : cases) {
        KvXMLRef actions = element("Actions");
        // The empty case leaves the attribute out, so it tests a missing count.
        if (*c.count)
            actions->SetAttribute("Count", c.count);
        // The same model is read into each time, so "-3" has to bring the 1000 of the case before
        // it back to 0.
        model->ReadActions(*actions, 4);
        EXPECT_EQ(model->fActionCount, c.expected) << "Count \"" << c.count << "\"";
    }

    // 1002 "Action" children: the first 1000 fill model 1 to 1000, the rest have no slot.
    KvXMLRef actions = element("Actions");
    actions->SetAttribute("Count", "1002");
    for (int k = 1; k <= 1002; ++k) {
        KvXMLRef action = actions->AddNode();
        action->SetAttribute("Name", "Action");
        // The title is the child's own position, in hex because it is read as version 4, so a
        // shifted slot would show a wrong number.
        action->AddStr("Title", ViewConst::UnicodeToHex(QString::number(k)));
    }
    model->ReadActions(*actions, 4);
    EXPECT_EQ(model->fActionCount, 1000);
    EXPECT_EQ(model->fActionTitle[1], "1");
    EXPECT_EQ(model->fActionTitle[1000], "1000");
    // Index 0 can be read but is no slot, so nothing may be stored there.
    EXPECT_EQ(model->fActionTitle[0], "");

    // Slot numbers handed in directly are bounded too.
    KvXMLRef action = actions->childAt(1);
    // This child has a title, so a read that went through would leave text at index 0. For 1001
    // and -1 the calls only have to return without touching anything out of range.
    model->ReadAction(0, *action);
    model->ReadActionUnicode(1001, *action);
    model->InitAction(1001);
    model->InitAction(-1);
    EXPECT_EQ(model->fActionTitle[0], "");

    // A count set past the model by code writes no more than the model hold.
    model->fActionCount = 1500;
    KvXMLRef doc = element("Veltorine");
    model->WriteActions(*doc);
    // The attribute is limited along with the children, so the written count agrees with the
    // actions that follow it.
    EXPECT_EQ(doc->childAt(1)->GetAttribute("Count"), "1000");
    EXPECT_EQ(doc->childAt(1)->childCount(), 1000);
}

TEST_F(ActionSlotsTest, InitActionClearsOneSlotOnly)
{
    fillSlot(*model, 4, "x");
    fillSlot(*model, 5, "y");
    // Taken before the call, so the neighbour is compared with its own earlier state.
    const QString fifth = slotText(*model, 5);
    model->InitAction(4);
    auto cleared = std::make_unique<ActionSlots>();
    // A cleared slot must equal one of a newly made model, in kinds as well as texts.
    EXPECT_EQ(slotText(*model, 4), slotText(*cleared, 4));
    EXPECT_EQ(slotText(*model, 5), fifth);
}

TEST(ActionTopics, RenameActionTopic)
{
    struct Case { const char *field; const char *expected; };
    // Only a field that equals the old title as a whole is renamed, in any letter case;
    // "Introduction" merely begins with it and stays.
    const Case cases[] = {
        {"intro", "Start"},
        {"INTRO", "Start"},
        {"Intro", "Start"},
        {"[guide]Intro", "[guide]Intro"},  // another document's topic
        {"Intro]", "Intro]"},              // "]" anywhere keeps it
        {"Introduction", "Introduction"},
        {"$$Home$$", "$$Home$$"},          // compared as stored, parameters not replaced
        {"", ""},
    };
    for (const Case &c : cases) {
        // The rename changes its argument in place, so each case works on a copy and the original
        // is still there for the message.
        QString field = c.field;
        ActionSlots::RenameActionTopic(field, "Intro", "Start");
        EXPECT_EQ(field, c.expected) << "field \"" << c.field << "\"";
    }
}

TEST(ActionTopics, InvalidActionTopic)
{
    const QStringList titles = {"Intro", "Getting Started"};
    // Ignoring case is this callback's doing, which is why "INTRO" counts as present.
    const auto topicExists = [&](const QString &title) { return titles.contains(title, Qt::CaseInsensitive); };
    // "$$Home$$" turns into "getting started", which is found, so it is valid. "$$Other$$" turns
    // into a text with "]", which is accepted without a lookup, so brackets must be looked for
    // after the replacement. "$$Unknown$$" stays as it is and is not found.
    const auto replace = [](QString &text) {
        text.replace("$$Home$$", "getting started");
        text.replace("$$Other$$", "[guide.vtrn]Nowhere");
    };
    struct Case { const char *target; bool invalid; };
    const Case cases[] = {
        {"Intro", false},
        {"INTRO", false},
        {"Missing", true},
        {"", true},
        {"[guide]Missing", false},
        {"Missing]", false},
        {"$$Home$$", false},
        {"$$Other$$", false},
        {"$$Unknown$$", true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ActionSlots::InvalidActionTopic(c.target, replace, topicExists), c.invalid)
            << "target \"" << c.target << "\"";
    // Without parameter replacement the target is looked up as it is.
    EXPECT_TRUE(ActionSlots::InvalidActionTopic("$$Home$$", {}, topicExists));
}

} // namespace
