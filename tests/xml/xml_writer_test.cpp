/*
 * Checks the text written from a tree, and that TFastReport keeps what is appended to it while its
 * block grows. The layout tests compare whole strings, because tabs and the \r line ends are part
 * of the result. The round trip writes a tree, parses the text and compares its dump, then writes
 * the parsed tree once more to show that the result is stable.
 */
#include "xml/fast_report.h"
#include "xml_tree_dump.h"

#include <gtest/gtest.h>

namespace {

KvXMLRef element(const QString &name, const QString &value = {})
{
    KvXMLRef node = KvXML::create(TXMLNode::Element);
    node->SetAttribute("Name", name);
    node->SetValue(value);
    return node;
}

TEST(XmlWriter, LayoutOfATree)
{
    // A holds B (holding C = 1) and an empty D: the layout every document file shows.
    KvXMLRef root = KvXML::create(TXMLNode::DocumentRoot);
    KvXMLRef a = root->AddNode();
    a->Attribute("Name", "A");
    KvXMLRef b = a->AddNode();
    b->Attribute("Name", "B");
    b->AddInt("C", 1);
    KvXMLRef d = a->AddNode();
    d->Attribute("Name", "D");
    d->Attribute("x", "7");
    // A, B and D stand at the margin and the tabs begin with C. An element with children at the
    // margin opens with an extra \r, which gives the empty line before B; the childless D has
    // none.
    EXPECT_EQ(root->WriteToString(), "\r<A>\r\r<B>\r\t<C>1</C>\r</B>\r<D x=\"7\"/>\r</A>\r");
}

TEST(XmlWriter, EachNodeKind)
{
    struct Case { const char *name; KvXMLRef node; std::int32_t depth; QString text; };
    // This value is never written: an element with children writes those alone.
    KvXMLRef withChildren = element("P", "lost");
    withChildren->AddStr("Q", "v");
    KvXMLRef cdata = KvXML::create(TXMLNode::CDATAElement);
    cdata->SetAttribute("Name", "Body");
    cdata->SetValue("a<b");
    KvXMLRef comment = KvXML::create(TXMLNode::Comment);
    comment->SetValue("note");
    KvXMLRef wrapped = element("W");
    wrapped->AddStr("S", "x & y");
    // A comment ignores the depth and ends without a \r, and a CDATA element's section stands
    // unindented on its own line.
    const Case cases[] = {
        {"value at depth 2", element("V", "x"), 2, "\t\t<V>x</V>\r"},
        {"empty element", element("E"), 1, "\t<E/>\r"},
        {"children, no value", withChildren, 1, "\t<P>\r\t\t<Q>v</Q>\r\t</P>\r"},
        {"children at the top", withChildren, 0, "\r<P>\r\t<Q>v</Q>\r</P>\r"},
        {"CDATA element", cdata, 1, "\t<Body>\r<![CDATA[a<b]]>\r\t</Body>\r"},
        {"comment", comment, 3, "<!--note-->"},
        {"document root", KvXML::create(TXMLNode::DocumentRoot), 0, ""},
        {"wrapped value", wrapped, 1, "\t<W>\r\t\t<S><![CDATA[x & y]]></S>\r\t</W>\r"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.node->WriteNodes(*c.node, c.depth), c.text) << c.name;
    EXPECT_EQ(KvXML::create(TXMLNode::DocumentRoot)->WriteToString(), "");
}

TEST(XmlWriter, WrittenTextParsesBackToTheSameTree)
{
    KvXMLRef root = KvXML::create(TXMLNode::DocumentRoot);
    KvXMLRef top = root->AddNode();
    top->Attribute("Name", "Veltorine");
    top->Attribute("Version", "4");
    top->AddStr("Title", QString::fromUtf8("Caf\xC3\xA9  help\r\tsecond line"));
    // Written inside CDATA markers, this text comes back as a CDATA element, hence the ! before
    // Special in the expected dump.
    top->AddStr("Special", "a < b & c");
    top->CreateChildCDATANodeNameValue("Body", "x < y");
    top->AddRect("Bounds", 1, 2, 3, 4);
    KvXMLRef list = top->AddNode();
    list->Attribute("Name", "Topics");
    for (int i = 0; i < 150; ++i) // past the point where the writer buffers children
        list->AddInt("Topic", i);
    KvXMLRef comment = KvXML::create(TXMLNode::Comment);
    comment->SetValue("c");
    // Position 0 appends, so the comment comes last, after Topics.
    top->InsertChildNode(0, comment);

    const QString text = root->WriteToString();
    // Giving arg both texts at once fills %1 and %2 in one pass, so a percent sign in the title
    // could not be taken for a place marker.
    const QString expected = QString("Veltorine{Version=4}(Title\"%1\",!Special\"a < b & c\",!Body\"x < y\","
                                     "Bounds{Top=1,Left=2,Bottom=3,Right=4},Topics(%2),<!c>)")
                                 .arg(QString::fromUtf8("Caf\xC3\xA9  help\r\tsecond line"),
                                      [] {
                                          QStringList t;
                                          for (int i = 0; i < 150; ++i)
                                              t << QString("Topic\"%1\"").arg(i);
                                          return t.join(',');
                                      }());
    EXPECT_EQ(parse(text), expected);
    // Written again, the parsed tree gives a text that parses to the same tree.
    KvXMLRef again = KvXML::create(TXMLNode::DocumentRoot);
    again->ReadNodes(text);
    EXPECT_EQ(parse(again->WriteToString()), expected);
}

TEST(FastReport, GrowsKeepingEveryByte)
{
    TFastReport report;
    report.Start();
    EXPECT_EQ(report.fBlock.size(), TFastReport::BlockStep);
    const QString big(TFastReport::BlockStep + 5, u'x');
    report.AppendString("first", true);
    report.AppendString(big, false);
    report.AppendString(QString::fromUtf8("\xE2\x82\xAC"), false);
    // "first" and its \r make 6, big adds BlockStep + 5 and the euro sign 1: fLen counts
    // characters, not UTF-8 bytes, of which that sign has three.
    EXPECT_EQ(report.fLen, 6 + big.size() + 1);
    EXPECT_GE(report.fBlock.size(), report.fLen + 1);
    const QString text = report.FinishAndGetStr();
    EXPECT_TRUE(text.startsWith("first\rxxx"));
    EXPECT_TRUE(text.endsWith(QString::fromUtf8("x\xE2\x82\xAC")));
    report.Restart();
    EXPECT_EQ(report.FinishAndGetStr(), "");
}

} // namespace
