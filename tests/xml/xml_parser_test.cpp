/*
 * Pins down what the parser makes of a text, be it well formed, odd, cut off, too deep or too
 * large. Many checks compare a single string, since parse() reads the text under a fresh document
 * root and prints the tree with dumpTree. Where limits matter, lastParseEnd tells how the reading
 * ended. A text that runs out keeps the part already read, while one refused for its size builds
 * nothing.
 */
#include "platform/memory.h"
#include "tests/support/answered_boxes.h"
#include "xml_tree_dump.h"

#include <gtest/gtest.h>

namespace {

TEST(XmlParser, ReadsTheTreeItsQuirksSay)
{
    struct Case { const char *name; QString text; QString tree; };
    // Several rows follow from simple scanning rules. An end tag closes the innermost open element
    // whatever its name, so </A> closes B. A value is what stands between the next two double
    // quotes, so x='1' y="2" gives x=2. The ?xml declaration is an element that nothing closes, so
    // A becomes its child.
    const Case cases[] = {
        {"empty element", "<A/>", "A"},
        {"empty element with attributes", "<A x=\"1\" y=\"2\"/>", "A{x=1,y=2}"},
        {"children in order", "<A><B>v</B><C/></A>", "A(B\"v\",C)"},
        {"value keeps its blanks", "<A>  two words  </A>", "A\"  two words  \""},
        {"blank value reads empty", "<A>   </A>", "A"},
        {"tabs and CR inside a value", "<A>x\r\ty</A>", "A\"x\r\ty\""},
        {"LF line ends parse alike", "<A>\n\t<B>1</B>\n</A>\n", "A(B\"1\")"},
        {"CDATA section", "<A><![CDATA[x < y & z]]></A>", "!A\"x < y & z\""},
        {"cdata keyword in lower case", "<A><![cdata[v]]></A>", "!A\"v\""},
        {"comment", "<A><!--note--></A>", "A(<!note>)"},
        {"empty comment", "<A><!----></A>", "A(<!>)"},
        {"last text wins", "<A>a<B/>b</A>", "A\"b\"(B)"},
        {"any end tag closes", "<A><B></A>", "A(B)"},
        {"three attributes, one empty", "<A x=\"1\" y=\"\" z=\"3\"/>", "A{x=1,y=,z=3}"},
        {"single quotes are no quotes", "<A x='1' y=\"2\"/>", "A{x=2}"},
        {"attribute Name renames", "<A Name=\"B\"/>", "B"},
        {"no entity decoding", "<A>&lt;</A>", "A\"&lt;\""},
        {"declaration is an element", "<?xml version=\"1.0\"?><A/>", "?xml{version=1.0}(A)"},
        {"leading comment: nothing", "<!--c--><A/>", ""},
        {"doctype: nothing", "<!DOCTYPE x><A/>", ""},
        {"only the first top element", "<A/><B/>", "A"},
        {"empty text", "", ""},
        {"text first: nothing", "hello <A/>", ""},
        {"tab after the name is part of it", "<A\tx=\"1\"/>", "A\tx=\"1\""},
        {"repeated attribute takes the last value", "<A x=\"1\" y=\"2\" X=\"3\"/>", "A{x=3,y=2}"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(parse(c.text), c.tree) << c.name;
}

TEST(XmlParser, TellsAWholeTextFromACutOrTooDeepOne)
{
    struct Case { QString text; TXMLNode::ParseEnd end; };
    // One start tag more than the bound. The tags are never closed either, so this row also shows
    // that TooDeep wins over CutOff.
    const QString deep = QString("<A>").repeated(TXMLNode::MaxDepth + 1);
    const Case cases[] = {
        {"<A><B>1</B></A>\r", TXMLNode::ParseEnd::Complete},
        {"<A/>", TXMLNode::ParseEnd::Complete},
        {"<A><B>1</B>", TXMLNode::ParseEnd::CutOff},
        {"<A><B>1</B", TXMLNode::ParseEnd::CutOff},
        {"<A><B>tail without end", TXMLNode::ParseEnd::CutOff},
        {"<A><B x=\"1", TXMLNode::ParseEnd::CutOff},
        {deep, TXMLNode::ParseEnd::TooDeep},
    };
    for (const Case &c : cases) {
        TXMLNode::ParseEnd end{};
        parse(c.text, &end);
        EXPECT_EQ(int(end), int(c.end)) << c.text.left(40).toStdString();
    }
}

TEST(XmlParser, RefusesATextBeyondItsElementLimitOrTheMemoryLeft)
{
    struct Case { const char *name; QString text; std::int64_t limit; std::int64_t memory; TXMLNode::ParseEnd end; };
    const QString three = "<A><B/><!--c--><C>1</C></A>"; // three elements, two end tags, a comment
    // Large enough that memory cannot decide the first two rows. The third row keeps within the
    // element limit, so its TooLarge comes from the 100 alone.
    const std::int64_t plenty = std::int64_t(1) << 40;
    const Case cases[] = {
        {"at the limit", three, 3, plenty, TXMLNode::ParseEnd::Complete},
        {"one over the limit", three, 2, plenty, TXMLNode::ParseEnd::TooMany},
        {"too large for the memory left", three, 3, 100, TXMLNode::ParseEnd::TooLarge},
    };
    for (const Case &c : cases) {
        platform::AvailableMemoryScope memory(c.memory);
        KvXMLRef root = KvXML::create(TXMLNode::DocumentRoot);
        // The limit has to be in place before ReadNodes, which holds the text against it.
        root->setElementLimit(c.limit);
        root->ReadNodes(c.text);
        EXPECT_EQ(int(root->lastParseEnd()), int(c.end)) << c.name;
        // A refused text builds nothing at all.
        EXPECT_EQ(root->childCount(), c.end == TXMLNode::ParseEnd::Complete ? 1 : 0) << c.name;
    }
}

TEST(XmlParser, CutOffTextKeepsWhatWasRead)
{
    EXPECT_EQ(parse("<A><B>1</B><C>tail"), "A(B\"1\",C\"tail\")");
    EXPECT_EQ(parse("<A><B"), "A()"); // a tag without its ">" opens an element with no name
}

TEST(XmlParser, DeepNestingNeitherOverflowsNorReadsPastTheBound)
{
    const QString text = QString("<A>").repeated(100000);
    TXMLNode::ParseEnd end{};
    const QString tree = parse(text, &end);
    EXPECT_EQ(int(end), int(TXMLNode::ParseEnd::TooDeep));
    // Each element with a child prints one parenthesis and the innermost prints none, so MaxDepth
    // - 1 of them mean a chain of exactly MaxDepth elements.
    EXPECT_EQ(tree.count('('), TXMLNode::MaxDepth - 1);
}

TEST(XmlParser, TooManyAttributesAreReportedOncePerParse)
{
    QString tag = "<A";
    // With the name, a0 to a29 would make 31 attributes, so both elements go past the limit of 25.
    // The message appears once for the two, yet the second element is capped as well.
    for (int i = 0; i < 30; ++i)
        tag += QString(" a%1=\"%1\"").arg(i);
    const QString text = "<R>" + tag + "/>" + tag + "/></R>";
    AnsweredBoxes boxes;
    KvXMLRef root = KvXML::create(TXMLNode::DocumentRoot);
    root->ReadNodes(text);
    EXPECT_EQ(boxes.texts, QStringList{"Exceeded MaxAttribute for XMLNode"});
    EXPECT_EQ(root->childAt(1)->childAt(2)->fAttributeCount, 25);
}

} // namespace
