#include "actions/action_slots.h"

#include "foundation/hex_unicode.h"
#include "xml/kv_xml.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using Texts = ActionSlots::Texts;
using Kinds = ActionSlots::Kinds;

// Every field of a slot, in the order the file writes them.
struct Field
{
    const char *name;
    Texts ActionSlots::*text;
    Kinds ActionSlots::*kind;
};

const std::vector<Field> &fields()
{
    using A = ActionSlots;
    static const std::vector<Field> all = {
        {"Title", &A::fActionTitle, nullptr},
        {"MacOS9Action", nullptr, &A::fActionMacOS9Action},
        {"MacOS9Edit1", &A::fActionMacOS9Edit1, nullptr},
        {"MacOS9Edit2", &A::fActionMacOS9Edit2, nullptr},
        {"MacOS9Edit3", &A::fActionMacOS9Edit3, nullptr},
        {"MacOS9Edit4", &A::fActionMacOS9Edit4, nullptr},
        {"MacOSXAction", nullptr, &A::fActionMacOSXAction},
        {"MacOSXEdit1", &A::fActionMacOSXEdit1, nullptr},
        {"MacOSXEdit2", &A::fActionMacOSXEdit2, nullptr},
        {"MacOSXEdit3", &A::fActionMacOSXEdit3, nullptr},
        {"MacOSXEdit4", &A::fActionMacOSXEdit4, nullptr},
        {"WindowsAction", nullptr, &A::fActionWindowsAction},
        {"WindowsEdit1", &A::fActionWindowsEdit1, nullptr},
        {"WindowsEdit2", &A::fActionWindowsEdit2, nullptr},
        {"WindowsEdit3", &A::fActionWindowsEdit3, nullptr},
        {"WindowsEdit4", &A::fActionWindowsEdit4, nullptr},
        {"LinuxAction", nullptr, &A::fActionLinuxAction},
        {"LinuxEdit1", &A::fActionLinuxEdit1, nullptr},
        {"LinuxEdit2", &A::fActionLinuxEdit2, nullptr},
        {"LinuxEdit3", &A::fActionLinuxEdit3, nullptr},
        {"LinuxEdit4", &A::fActionLinuxEdit4, nullptr},
    };
    return all;
}

// A slot's fields as one text, for comparing whole slots with a readable failure.
QString slotText(const ActionSlots &a, std::int32_t n)
{
    QStringList parts;
    for (const Field &f : fields())
        parts << QString(f.name) + "=" + (f.text ? (a.*f.text)[n] : QString::number((a.*f.kind)[n]));
    return parts.join(u'|');
}

// Gives every field of slot n its own value, seeded by `seed`.
void fillSlot(ActionSlots &a, std::int32_t n, const QString &seed)
{
    std::int32_t i = 0;
    for (const Field &f : fields()) {
        ++i;
        if (f.text)
            (a.*f.text)[n] = seed + "-" + f.name;
        else
            (a.*f.kind)[n] = i;
    }
}

KvXMLRef element(const QString &name)
{
    KvXMLRef node = KvXML::create(TXMLNode::Element);
    node->SetAttribute("Name", name);
    return node;
}

// The document element of a parsed text (its first top-level element).
KvXMLRef parsed(const QString &text, KvXMLRef &root)
{
    root = KvXML::create(TXMLNode::DocumentRoot);
    root->ReadNodes(text);
    return root->childAt(1);
}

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

    KvXMLRef root = KvXML::create(TXMLNode::DocumentRoot);
    KvXMLRef doc = root->AddNode();
    doc->SetAttribute("Name", "Veltorine");
    model->WriteActions(*doc);

    auto action = [](const QString &title, const QString &osxKind, const QString &osxEdit1, const QString &winKind) {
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
    const QString expected = "\r<Veltorine>\r\r<Actions Count=\"2\">\r" +
                             action("47006F00", "7", "49006E00740072006F00", "-3") + action("", "0", "", "0") +
                             "</Actions>\r</Veltorine>\r";
    EXPECT_EQ(root->WriteToString(), expected);
}

TEST_F(ActionSlotsTest, NoActionsWriteAnEmptyElement)
{
    KvXMLRef doc = element("Veltorine");
    model->WriteActions(*doc);
    ASSERT_EQ(doc->childCount(), 1);
    EXPECT_EQ(doc->WriteNodes(*doc->childAt(1), 0), "<Actions Count=\"0\"/>\r");

    model->fActionCount = 7;
    model->ReadActions(*doc->childAt(1), 4);
    EXPECT_EQ(model->fActionCount, 0);
}

TEST_F(ActionSlotsTest, WhatIsWrittenReadsBackSlotForSlot)
{
    model->fActionCount = 4;
    fillSlot(*model, 1, QString::fromUtf8("caf\xC3\xA9 \xE2\x82\xAC"));
    // Slot 2 is free: it must come back free, with model 3 and 4 keeping their numbers.
    fillSlot(*model, 3, "a < b & \"c\"\rsecond line\t$$Param$$");
    fillSlot(*model, 4, "[guide]Intro");
    model->fActionMacOSXAction[4] = 42; // kinds are kept as they are, in range or not
    model->fActionLinuxAction[4] = -1;

    KvXMLRef root = KvXML::create(TXMLNode::DocumentRoot);
    KvXMLRef doc = root->AddNode();
    doc->SetAttribute("Name", "Veltorine");
    model->WriteActions(*doc);

    KvXMLRef readRoot;
    KvXMLRef readDoc = parsed(root->WriteToString(), readRoot);
    ASSERT_TRUE(readDoc);
    auto back = std::make_unique<ActionSlots>();
    back->ReadActions(*readDoc->childAt(1), 4);

    EXPECT_EQ(back->fActionCount, 4);
    for (std::int32_t n = 1; n <= 5; ++n)
        EXPECT_EQ(slotText(*back, n), slotText(*model, n)) << "slot " << n;
    EXPECT_TRUE(back->fActionTitle[2].isEmpty());
}

TEST_F(ActionSlotsTest, TextsAreHexFromVersionFourOnly)
{
    struct Case { std::int32_t version; bool hex; };
    const Case cases[] = {{1, false}, {3, false}, {4, true}, {5, true}};
    for (const Case &c : cases) {
        KvXMLRef actions = element("Actions");
        actions->SetAttribute("Count", "1");
        KvXMLRef action = actions->AddNode();
        action->SetAttribute("Name", "Action");
        const auto stored = [&](const QString &text) { return c.hex ? ViewConst::UnicodeToHex(text) : text; };
        action->AddStr("Title", stored("Start"));
        action->AddStr("MacOSXEdit1", stored("Intro"));
        action->AddStr("LinuxEdit4", stored("tail"));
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
    fillSlot(*model, 1, "old");
    KvXMLRef root;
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
    KvXMLRef actions = parsed("<Actions Count=\"3\"><Note>x</Note>"
                              "<Action><Title>B</Title></Action><action><Title>C</Title></action></Actions>",
                              root);
    ASSERT_TRUE(actions);
    model->ReadActions(*actions, 3);
    EXPECT_EQ(model->fActionCount, 3);
    EXPECT_EQ(model->fActionTitle[1], "");
    EXPECT_EQ(model->fActionTitle[2], "B");
    EXPECT_EQ(model->fActionTitle[3], "C");
}

TEST_F(ActionSlotsTest, CountsAndPositionsStayInsideTheSlots)
{
    struct Case { const char *count; std::int32_t expected; };
    const Case cases[] = {{"5000", 1000}, {"1000", 1000}, {"-3", 0}, {"abc", 0}, {"", 0}, {"12", 12}};
    for (const Case &c : cases) {
        KvXMLRef actions = element("Actions");
        if (*c.count)
            actions->SetAttribute("Count", c.count);
        model->ReadActions(*actions, 4);
        EXPECT_EQ(model->fActionCount, c.expected) << "Count \"" << c.count << "\"";
    }

    // 1002 "Action" children: the first 1000 fill model 1 to 1000, the rest have no slot.
    KvXMLRef actions = element("Actions");
    actions->SetAttribute("Count", "1002");
    for (int k = 1; k <= 1002; ++k) {
        KvXMLRef action = actions->AddNode();
        action->SetAttribute("Name", "Action");
        action->AddStr("Title", ViewConst::UnicodeToHex(QString::number(k)));
    }
    model->ReadActions(*actions, 4);
    EXPECT_EQ(model->fActionCount, 1000);
    EXPECT_EQ(model->fActionTitle[1], "1");
    EXPECT_EQ(model->fActionTitle[1000], "1000");
    EXPECT_EQ(model->fActionTitle[0], "");

    // Slot numbers handed in directly are bounded too.
    KvXMLRef action = actions->childAt(1);
    model->ReadAction(0, *action);
    model->ReadActionUnicode(1001, *action);
    model->InitAction(1001);
    model->InitAction(-1);
    EXPECT_EQ(model->fActionTitle[0], "");

    // A count set past the model by code writes no more than the model hold.
    model->fActionCount = 1500;
    KvXMLRef doc = element("Veltorine");
    model->WriteActions(*doc);
    EXPECT_EQ(doc->childAt(1)->GetAttribute("Count"), "1000");
    EXPECT_EQ(doc->childAt(1)->childCount(), 1000);
}

TEST_F(ActionSlotsTest, InitActionClearsOneSlotOnly)
{
    fillSlot(*model, 4, "x");
    fillSlot(*model, 5, "y");
    const QString fifth = slotText(*model, 5);
    model->InitAction(4);
    auto cleared = std::make_unique<ActionSlots>();
    EXPECT_EQ(slotText(*model, 4), slotText(*cleared, 4));
    EXPECT_EQ(slotText(*model, 5), fifth);
}

TEST(ActionTopics, RenameActionTopic)
{
    struct Case { const char *field; const char *expected; };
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
        QString field = c.field;
        ActionSlots::RenameActionTopic(field, "Intro", "Start");
        EXPECT_EQ(field, c.expected) << "field \"" << c.field << "\"";
    }
}

TEST(ActionTopics, InvalidActionTopic)
{
    const QStringList titles = {"Intro", "Getting Started"};
    const auto topicExists = [&](const QString &title) { return titles.contains(title, Qt::CaseInsensitive); };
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
