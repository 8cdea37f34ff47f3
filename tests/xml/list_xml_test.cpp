/*
 * Checks how string lists and id lists are stored as elements of an XML tree and read back. Each
 * test builds a document root, puts a list element under it with WriteXMLNode or ReadNodes, and
 * hands that element, child 1, to ReadXMLNode. The two lists treat the Count attribute
 * differently: for strings it sets the length of the result, for ids the elements found decide.
 */
#include "xml/list_xml.h"
#include "xml_tree_dump.h"

#include <gtest/gtest.h>

namespace {

TEST(ListXml, StringListRoundTripsThroughItsElement)
{
    StrList list;
    for (const char *s : {"alpha", "a < b", "", "last"})
        list.AddStr(s);
    KvXMLRef root = KvXML::create(TXMLNode::DocumentRoot);
    WriteXMLNode(list, "Titles", *root);
    EXPECT_EQ(root->WriteToString(),
              "\r<Titles Count=\"4\">\r<String>alpha</String>\r<String><![CDATA[a < b]]></String>\r"
              "<String/>\r<String>last</String>\r</Titles>\r");

    KvXMLRef again = KvXML::create(TXMLNode::DocumentRoot);
    again->ReadNodes(root->WriteToString());
    StrList read;
    ReadXMLNode(read, *again->childAt(1));
    ASSERT_EQ(read.fCount, 4);
    EXPECT_EQ(read.GetStr(1), "alpha");
    EXPECT_EQ(read.GetStr(2), "a < b");
    EXPECT_EQ(read.GetStr(3), "");
    EXPECT_EQ(read.GetStr(4), "last");
}

TEST(ListXml, StringListCountComesFromTheAttribute)
{
    struct Case { QString text; QStringList items; };
    // In the first case Count asks for three: the Other element is passed over without using up a
    // place, the lower-case string element still matches, and the third place stays empty.
    const Case cases[] = {
        {"<L Count=\"3\"><String>a</String><Other>x</Other><string>b</string></L>", {"a", "b", ""}},
        {"<L Count=\"1\"><String>a</String><String>b</String></L>", {"a"}},
        {"<L Count=\"0\"/>", {}},
        {"<L Count=\"-5\"><String>a</String></L>", {}},
        {"<L><String>a</String></L>", {}},
    };
    for (const Case &c : cases) {
        KvXMLRef root = KvXML::create(TXMLNode::DocumentRoot);
        root->ReadNodes(c.text);
        StrList list;
        ReadXMLNode(list, *root->childAt(1));
        QStringList items;
        for (int i = 1; i <= list.fCount; ++i)
            items << list.GetStr(i);
        EXPECT_EQ(items, c.items) << c.text.toStdString();
    }
}

TEST(ListXml, HugeCountsAreBoundedBeforeAllocating)
{
    // Count is cut to at most kMaxReserve, yet the one item present must still arrive.
    KvXMLRef root = KvXML::create(TXMLNode::DocumentRoot);
    root->ReadNodes("<L Count=\"2000000000\"><String>a</String></L>");
    StrList list;
    ReadXMLNode(list, *root->childAt(1));
    EXPECT_LE(list.fCount, StrList::kMaxReserve);
    EXPECT_EQ(list.GetStr(1), "a");

    root = KvXML::create(TXMLNode::DocumentRoot);
    root->ReadNodes("<L Count=\"2000000000\"><ID>4</ID></L>");
    IDList ids;
    ReadXMLNode(ids, *root->childAt(1));
    EXPECT_EQ(ids.fNumID, 1);
}

TEST(ListXml, IdListDropsZerosAndCountsWhatItReads)
{
    // The writer keeps the zero, so Count is 4; the reader skips it and ends with three ids. The
    // repeated 5 and the negative id survive both ways.
    IDList list;
    for (int id : {5, 0, -3, 5})
        list.AddID(id, true);
    KvXMLRef root = KvXML::create(TXMLNode::DocumentRoot);
    WriteXMLNode(list, "Rows", *root);
    EXPECT_EQ(parse(root->WriteToString()), "Rows{Count=4}(ID\"5\",ID\"0\",ID\"-3\",ID\"5\")");

    IDList read;
    ReadXMLNode(read, *root->childAt(1));
    ASSERT_EQ(read.fNumID, 3);
    EXPECT_EQ(read.GetIDAt(1), 5);
    EXPECT_EQ(read.GetIDAt(2), -3);
    EXPECT_EQ(read.GetIDAt(3), 5);

    // Count says 2 but three elements follow, and all three are read.
    root = KvXML::create(TXMLNode::DocumentRoot);
    root->ReadNodes("<Rows Count=\"2\"><ID>1</ID><ID>2</ID><ID>3</ID></Rows>");
    IDList more;
    ReadXMLNode(more, *root->childAt(1));
    EXPECT_EQ(more.fNumID, 3);
}

} // namespace
