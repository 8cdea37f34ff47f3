/*
 * Checks how ten custom tag entries, held in parallel arrays indexed 0 to 9, are reset, written as
 * a CustomTags element and read back from one. Tests that read or write start from newDocument, so
 * an entry a read leaves alone still shows an empty name, the colour Black and cleared flags.
 * readText parses literal XML and hands the root's first child to ReadCustomTags, while the
 * writing tests put the element under a named node and look at the text. entryText folds an entry
 * into one string, so one comparison covers all five values.
 */
#include "styles/custom_tag_slots.h"

#include "xml/kv_xml.h"

#include <gtest/gtest.h>

namespace {

// One entry as a text, for whole-entry comparisons.
QString entryText(const CustomTagSlots &t, std::int32_t n)
{
    // A bold entry named H in Black gives "H|Black|B--".
    return QString("%1|%2|%3%4%5")
        .arg(t.fCustomTagTagName[n], t.fCustomTagColor[n])
        .arg(t.fCustomTagBold[n] ? 'B' : '-')
        .arg(t.fCustomTagItalic[n] ? 'I' : '-')
        .arg(t.fCustomTagUnderline[n] ? 'U' : '-');
}

CustomTagSlots newDocument()
{
    CustomTagSlots t;
    // A bare object has empty colours as well as empty names, so without the reset the expected
    // "Black" would be missing.
    t.resetCustomTags();
    return t;
}

// Reads the "CustomTags" element given as text into new-document styles.
CustomTagSlots readText(const QString &text)
{
    CustomTagSlots t = newDocument();
    KvXMLRef root = KvXML::create(TXMLNode::DocumentRoot);
    root->ReadNodes(text);
    // ASSERT_TRUE cannot be used in a function that returns a value, so the failure is recorded
    // here and the test below keeps a null child from being dereferenced.
    EXPECT_TRUE(root->childAt(1)) << text.toStdString();
    if (root->childAt(1))
        t.ReadCustomTags(*root->childAt(1));
    return t;
}

TEST(CustomTags, WritesTheElementExactly)
{
    CustomTagSlots t = newDocument();
    t.fCustomTagTagName[0] = "Header";
    t.fCustomTagBold[0] = true;
    // The ampersand and angle brackets make the writer wrap this name in a CDATA section.
    t.fCustomTagTagName[3] = "Notes & <quotes>";
    t.fCustomTagColor[3] = "Dark Blue";
    t.fCustomTagItalic[3] = true;
    t.fCustomTagUnderline[3] = true;
    // An empty colour has to come out as an empty element, not be replaced by Black.
    t.fCustomTagColor[9] = "";

    KvXMLRef root = KvXML::create(TXMLNode::DocumentRoot);
    KvXMLRef doc = root->AddNode();
    doc->SetAttribute("Name", "Veltorine");
    t.WriteCustomTags(*doc);

    auto entry = [](const QString &name, bool b, bool i, bool u, const QString &color) {
        const auto line = [](const char *tag, const QString &v) {
            // An empty value collapses to a self-closing tag, and each line ends in a bare
            // carriage return.
            return v.isEmpty() ? QString("\t\t<%1/>\r").arg(tag) : QString("\t\t<%1>%2</%1>\r").arg(tag, v);
        };
        const auto flag = [](bool on) { return QString(on ? "true" : "false"); };
        return "\t<CustomTag>\r" + line("TagName", name) + line("Bold", flag(b)) + line("Italic", flag(i)) +
               line("Underline", flag(u)) + line("Color", color) + "\t</CustomTag>\r";
    };
    QString expected = "\r<Veltorine>\r\r<CustomTags Count=\"10\">\r";
    expected += entry("Header", true, false, false, "Black");
    expected += entry("", false, false, false, "Black");
    expected += entry("", false, false, false, "Black");
    expected += entry("<![CDATA[Notes & <quotes>]]>", false, true, true, "Dark Blue");
    // Entries 4 to 8 were never touched; with the four before and entry 9 after, they make up the
    // Count of 10.
    for (int n = 4; n <= 8; ++n)
        expected += entry("", false, false, false, "Black");
    expected += entry("", false, false, false, "");
    expected += "</CustomTags>\r</Veltorine>\r";
    EXPECT_EQ(root->WriteToString(), expected);
}

TEST(CustomTags, WhatIsWrittenReadsBack)
{
    CustomTagSlots written = newDocument();
    // The flag patterns differ so that mixed-up flags show: entry 2 is only bold, entry 3 only
    // italic, entry 7 only underlined.
    for (std::int32_t n = 0; n <= 9; ++n) {
        written.fCustomTagTagName[n] = QString::fromUtf8("Style \xC3\xA9 %1").arg(n);
        written.fCustomTagColor[n] = n == 4 ? "Mauve" : "Light Green"; // unknown names are kept
        written.fCustomTagBold[n] = n % 2 == 0;
        written.fCustomTagItalic[n] = n % 3 == 0;
        written.fCustomTagUnderline[n] = n > 5;
    }
    written.fCustomTagTagName[7] = "a < b & c";
    written.fCustomTagTagName[8] = "";

    KvXMLRef root = KvXML::create(TXMLNode::DocumentRoot);
    KvXMLRef doc = root->AddNode();
    doc->SetAttribute("Name", "Veltorine");
    written.WriteCustomTags(*doc);
    KvXMLRef readRoot = KvXML::create(TXMLNode::DocumentRoot);
    readRoot->ReadNodes(root->WriteToString());
    ASSERT_TRUE(readRoot->childAt(1) && readRoot->childAt(1)->childAt(1));

    CustomTagSlots read = newDocument();
    // The file holds an empty name for entry 8, and reading it must overwrite this one instead of
    // skipping the empty element.
    read.fCustomTagTagName[8] = "stale";
    read.ReadCustomTags(*readRoot->childAt(1)->childAt(1));
    for (std::int32_t n = 0; n <= 9; ++n)
        EXPECT_EQ(entryText(read, n), entryText(written, n)) << "entry " << n;
}

TEST(CustomTags, ReadsByPositionAndName)
{
    const QString plain = "|Black|---";
    struct Case
    {
        const char *name;
        QString text;
        std::vector<std::pair<std::int32_t, QString>> entries; // entries that differ from new
    };
    // Position counts every child whatever its name, so in the second case Other uses up entry 0
    // and the two tags land in entries 1 and 2.
    const std::vector<Case> cases = {
        {"three children fill entries 0 to 2",
         "<CustomTags Count=\"10\"><CustomTag><TagName>H</TagName></CustomTag>"
         "<CustomTag><Color>Red</Color></CustomTag><CustomTag><Bold>true</Bold></CustomTag></CustomTags>",
         {{0, "H|Black|---"}, {1, "|Red|---"}, {2, "|Black|B--"}}},
        {"a foreign first child shifts the entries",
         "<CustomTags><Other/><CustomTag><TagName>A</TagName></CustomTag>"
         "<CustomTag><TagName>B</TagName></CustomTag></CustomTags>",
         {{1, "A|Black|---"}, {2, "B|Black|---"}}},
        {"names in any letter case and any order",
         "<CUSTOMTAGS><CUSTOMTAG><COLOR>Blue</COLOR><UNDERLINE>True</UNDERLINE><tagname>x</tagname>"
         "<ITALIC>TRUE</ITALIC></CUSTOMTAG></CUSTOMTAGS>",
         {{0, "x|Blue|-IU"}}},
        {"only \"true\" is true",
         "<CustomTags><CustomTag><Bold>1</Bold><Italic></Italic><Underline>yes</Underline></CustomTag></CustomTags>",
         {}},
        {"a repeated child: the later wins, unknown children ignored",
         "<CustomTags><CustomTag><Color>Red</Color><Size>9</Size><Color>Gray</Color></CustomTag></CustomTags>",
         {{0, "|Gray|---"}}},
        {"no children", "<CustomTags Count=\"10\"/>", {}},
    };
    for (const Case &c : cases) {
        const CustomTagSlots t = readText(c.text);
        for (std::int32_t n = 0; n <= 9; ++n) {
            QString expected = plain;
            for (const auto &[entry, text] : c.entries)
                if (entry == n)
                    expected = text;
            EXPECT_EQ(entryText(t, n), expected) << c.name << ", entry " << n;
        }
    }
}

TEST(CustomTags, ChildrenPastTheTenthHaveNoEntry)
{
    QString text = "<CustomTags>";
    // T1 to T10 land in entries 0 to 9, and T11 to T14 must be dropped without disturbing them.
    for (int k = 1; k <= 14; ++k)
        text += QString("<CustomTag><TagName>T%1</TagName></CustomTag>").arg(k);
    text += "</CustomTags>";
    const CustomTagSlots t = readText(text);
    for (std::int32_t n = 0; n <= 9; ++n)
        EXPECT_EQ(t.fCustomTagTagName[n], QString("T%1").arg(n + 1));
}

TEST(CustomTags, NewDocumentKeepsTheHeaderName)
{
    CustomTagSlots t;
    EXPECT_EQ(entryText(t, 5), "||---"); // before any document: all empty
    for (std::int32_t n = 0; n <= 9; ++n) {
        t.fCustomTagTagName[n] = "n";
        t.fCustomTagColor[n] = "Red";
        t.fCustomTagBold[n] = t.fCustomTagItalic[n] = t.fCustomTagUnderline[n] = true;
    }
    t.resetCustomTags();
    // Entry 0 is the header: a reset keeps its name but still restores its colour and flags, while
    // the other nine lose their names too.
    EXPECT_EQ(entryText(t, 0), "n|Black|---");
    for (std::int32_t n = 1; n <= 9; ++n)
        EXPECT_EQ(entryText(t, n), "|Black|---") << "entry " << n;
}

} // namespace
