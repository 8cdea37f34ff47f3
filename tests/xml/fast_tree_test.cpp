// The store's one parser runs over a file's bytes for the document reader and over UTF-16
// for TXMLNode: both must give the same tree for every quirk of the format.
#include "platform/mac_roman.h"
#include "xml/fast_tree.h"
#include "xml_tree_dump.h"

#include <gtest/gtest.h>

namespace {

// The dump of xml_tree_dump.h, for the byte tree's elements.
QString dumpElement(const xml::Element &e)
{
    if (e.type() == xml::CommentNode)
        return "<!" + e.GetValue() + ">";
    // Builds name, further attributes, quoted value and children in that order, so the first case
    // comes out as A{x=1,y=}(B"v",C). The form has to match xml_tree_dump.h exactly, since the
    // test compares the two strings.
    QString out = e.type() == xml::CDATANode ? QStringLiteral("!") : QString();
    out += e.GetAttribute(QStringLiteral("Name"));
    if (e.attributeCount() > 1) {
        QStringList attrs;
        // Attributes count from 1, and the first is taken to be the Name already written above, so
        // the list starts at 2.
        for (int i = 2; i <= e.attributeCount(); ++i)
            attrs << e.attributeName(i) + "=" + e.attributeValue(i);
        out += "{" + attrs.join(',') + "}";
    }
    if (!e.GetValue().isEmpty())
        out += "\"" + e.GetValue() + "\"";
    if (e.childCount() > 0) {
        QStringList children;
        for (int i = 1; i <= e.childCount(); ++i)
            children << dumpElement(e.childAt(i));
        out += "(" + children.join(',') + ")";
    }
    return out;
}

struct Case
{
    const char *name;
    QByteArray bytes;
};

void PrintTo(const Case &c, std::ostream *os) { *os << c.name; }

class ByteTreeTest : public ::testing::TestWithParam<Case>
{
};

TEST_P(ByteTreeTest, GivesTheTreeTheTextParserGives)
{
    const QByteArray &bytes = GetParam().bytes;
    xml::Tree tree;
    const xml::ParseEnd end = tree.parse(bytes);
    TXMLNode::ParseEnd textEnd{};
    // The text parser sets the standard. It gets the bytes already decoded from MacRoman, while
    // the tree takes them raw, so its names and values must come out decoded as well.
    const QString expected = parse(platform::fromMacRoman(bytes), &textEnd);
    QStringList top;
    // Input that yields no root leaves the list empty, and the other parser's dump must then be
    // empty too.
    if (!tree.root().isNull()) {
        for (int i = 1; i <= tree.root().childCount(); ++i)
            top << dumpElement(tree.root().childAt(i));
    }
    EXPECT_EQ(top.join(" | "), expected);
    // The two ParseEnd types are separate, so they are compared as numbers and their values have
    // to stay in step.
    EXPECT_EQ(int(end), int(textEnd));
}

// For cut-off or odd input, both parsers must agree on the tree built so far and on how parsing
// ended. The last case nests three levels more than MaxDepth, to go past the limit.
INSTANTIATE_TEST_SUITE_P(
    Xml, ByteTreeTest,
    ::testing::Values(Case{"attributes_and_children", "<A x=\"1\" y=\"\"><B>v</B><C/></A>"},
                      Case{"blanks_kept_in_values", "<A>  two\r\twords  </A>"},
                      Case{"cdata_any_case", "<A><![cdata[x < y & z]]></A>"},
                      Case{"comment_ends_at_first_greater", "<A><!-- a > b --></A>"},
                      Case{"last_text_wins", "<A>a<B/>b</A>"},
                      Case{"any_end_tag_closes", "<A><B></A>"},
                      Case{"single_quotes_are_no_quotes", "<A x='1' y=\"2\"/>"},
                      Case{"name_attribute_renames", "<A name=\"B\"/>"},
                      Case{"repeated_attribute_in_other_case", "<A x=\"1\" X=\"3\"/>"},
                      Case{"declaration_is_an_element", "<?xml version=\"1.0\"?><A/>"},
                      Case{"doctype_reads_nothing", "<!DOCTYPE x><A/>"},
                      Case{"cut_off_tail_is_the_value", "<A><B>1</B><C>tail"},
                      Case{"tag_without_greater", "<A><B"},
                      Case{"end_at_the_last_character", "<A><B/>x"},
                      Case{"macroman_names_and_values", "<\x8A x\x9A=\"\xDB\">\xA5</\x8A>"},
                      Case{"deep", QByteArray("<A>").repeated(TXMLNode::MaxDepth + 3)}),
    [](const ::testing::TestParamInfo<Case> &info) { return std::string(info.param.name); });

} // namespace
