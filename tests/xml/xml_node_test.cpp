/*
 * Exercises the in-memory XML node: its attribute limit, child positions, typed child values,
 * number parsing and the release of trees. The tests build nodes with element() or the Create and
 * Add calls and read the outcome back from the node itself, without parsing any text. Child
 * positions count from 1, and inserting at 0 appends.
 */
#include "tests/support/answered_boxes.h"
#include "xml/kv_xml.h"

#include <gtest/gtest.h>

namespace {

// The name is set first and so takes attribute slot 0, which the attribute test checks by index.
KvXMLRef element(const QString &name)
{
    KvXMLRef node = KvXML::create(TXMLNode::Element);
    node->SetAttribute("Name", name);
    return node;
}

QStringList childNames(const TXMLNode &node)
{
    QStringList names;
    std::int32_t cursor = 0;
    KvXMLRef child;
    while (node.IterateChildren(cursor, child))
        names << child->GetAttribute("name");
    return names;
}

TEST(XmlNode, AttributesIgnoreCaseAndStopAtTwentyFive)
{
    KvXMLRef node = element("Topic");
    node->SetAttribute("name", "X"); // renames the element
    EXPECT_EQ(node->GetAttribute("NAME"), "X");
    EXPECT_EQ(node->fAttributeNames[0], "Name"); // the first spelling stays
    EXPECT_EQ(node->GetAttribute("absent"), "");
    // The name is the first attribute, so a2 to a25 add 24 more and fill the 25 places exactly.
    for (int i = 2; i <= 25; ++i)
        node->SetAttribute(QString("a%1").arg(i), QString::number(i));
    ASSERT_EQ(node->fAttributeCount, 25);
    node->SetAttribute("A25", "changed"); // replacing never hits the limit
    EXPECT_EQ(node->GetAttribute("a25"), "changed");

    AnsweredBoxes boxes;
    node->SetAttribute("a26", "lost");
    EXPECT_EQ(boxes.texts, QStringList{"Exceeded MaxAttribute for XMLNode"});
    EXPECT_EQ(node->fAttributeCount, 25);
    EXPECT_EQ(node->GetAttribute("a26"), "");
}

TEST(XmlNode, ChildrenInsertDeleteAndIterate)
{
    struct Case { std::int32_t index; QStringList expected; };
    // The list is a, b before c goes in. Position 1 puts c in front of a, while 3, one past the
    // last child, appends just as 0 does.
    for (const Case &c : {Case{1, {"c", "a", "b"}}, Case{3, {"a", "b", "c"}}, Case{0, {"a", "b", "c"}}}) {
        KvXMLRef root = element("R");
        root->InsertChildNode(0, element("a"));
        root->InsertChildNode(0, element("b"));
        root->InsertChildNode(c.index, element("c"));
        EXPECT_EQ(childNames(*root), c.expected) << c.index;
    }

    KvXMLRef root = element("R");
    for (int i = 1; i <= 6; ++i) {
        root->InsertChildNode(0, element(QString::number(i)));
        EXPECT_EQ(root->fNodeList->fMaxNode, i <= 5 ? 5 : 10);
    }
    EXPECT_EQ(childNames(*root), (QStringList{"1", "2", "3", "4", "5", "6"}));

    std::int32_t cursor = 0;
    KvXMLRef child;
    int visits = 0;
    while (root->IterateChildren(cursor, child))
        ++visits;
    EXPECT_EQ(visits, 6);
    // After a full pass the cursor stands one past the last child, here 6 + 1.
    EXPECT_EQ(cursor, 7);
    EXPECT_EQ(child->GetAttribute("Name"), "6"); // the last child stays in hand

    KvXMLRef only = element("only");
    KvXMLRef parent = element("P");
    parent->InsertChildNode(0, only);
    parent->DeleteChildNodeAt(1);
    // Taking out the last child drops the list itself, so fNodeList can be null and needs a test
    // before use.
    EXPECT_FALSE(parent->fNodeList);
    cursor = 0;
    EXPECT_FALSE(parent->IterateChildren(cursor, child));
    EXPECT_EQ(cursor, 0);
    EXPECT_EQ(only->GetAttribute("Name"), "only"); // a removed child lives on while held
}

TEST(XmlNode, TypedValuesWriteAndReadBack)
{
    KvXMLRef n = element("N");
    n->CreateChildNodeNameIntValue("I", -7);
    n->CreateChildNodeNameBoolValue("B", true);
    n->CreateChildNodeNamePointValue("P", 3, -4);
    n->CreateChildNodenameRectValue("R", 10, 20, 30, 40);
    n->CreateChildNodeNameBigIntValue("G", 123456);
    n->CreateChildNodeNameValue("S", "a < b");
    n->CreateChildNodeNameValue("E", "");
    n->CreateChildCDATANodeNameValue("C", "");
    n->CreateChildCDATANodeNameValue("D", "x&y");
    // Nine calls leave eight children: one of the two calls with an empty text adds no node. An
    // empty value is still read at position 7, and D ends up at 8.
    ASSERT_EQ(n->childCount(), 8);

    EXPECT_EQ(n->childAt(1)->GetValue(), "-7");
    EXPECT_EQ(n->childAt(1)->GetIntValue(), -7);
    EXPECT_TRUE(n->childAt(2)->GetBoolValue());
    std::int32_t h = 0, v = 0;
    n->childAt(3)->GetPointValue(h, v);
    EXPECT_EQ(h, 3);
    EXPECT_EQ(v, -4);
    EXPECT_EQ(n->childAt(3)->fAttributeNames, (QStringList{"Name", "H", "V"}));
    std::int32_t t = 0, l = 0, b = 0, r = 0;
    n->childAt(4)->GetRectValue(t, l, b, r);
    EXPECT_EQ(QList<int>({t, l, b, r}), QList<int>({10, 20, 30, 40}));
    EXPECT_EQ(n->childAt(4)->fAttributeNames, (QStringList{"Name", "Top", "Left", "Bottom", "Right"}));
    EXPECT_EQ(n->childAt(5)->GetValue(), "123456");
    EXPECT_EQ(n->childAt(5)->GetBigIntValue(), 123456.0);
    EXPECT_EQ(n->childAt(6)->GetValue(), "<![CDATA[a < b]]>");
    EXPECT_EQ(n->childAt(7)->GetValue(), "");
    EXPECT_EQ(n->childAt(8)->fNodeType, TXMLNode::CDATAElement);
    EXPECT_EQ(n->childAt(8)->GetValue(), "x&y");
}

TEST(XmlNode, NumberAndBooleanTexts)
{
    struct Case { const char *text; std::int32_t integer; bool boolean; double big; };
    // Integers take the leading digits and stop at 2147483647. Of these texts only "true", in any
    // letter case, reads as true; "1" does not. The minus of -123 covers both parts: -(1 * 100 +
    // 23). 9007199254740993 is 2^53 + 1, which a double cannot hold, so 9007199254740992 comes
    // back.
    const Case cases[] = {
        {"12abc", 12, false, 1200} /* hundreds "12a", units "bc" */, {"abc", 0, false, 0}, {"True", 0, true, 0}, {"TRUE", 0, true, 0},
        {"yes", 0, false, 0}, {"1", 1, false, 1}, {"", 0, false, 0}, {"7", 7, false, 7},
        {"-123", -123, false, -123}, {"9007199254740993", 2147483647, false, 9007199254740992.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        KvXMLRef n = element("N");
        n->SetValue(c.text);
        EXPECT_EQ(n->GetIntValue(), c.integer);
        EXPECT_EQ(n->GetBoolValue(), c.boolean);
        EXPECT_EQ(n->GetBigIntValue(), c.big);
    }
}

TEST(XmlNode, FreeNodesAndInitNode)
{
    KvXMLRef root = element("R");
    root->SetValue("kept");
    root->AddNode()->Attribute("Name", "A");
    root->childAt(1)->AddNode()->Attribute("Name", "B");
    // FreeNodes drops the whole subtree but keeps the node's own value and attributes; InitNode
    // below empties those as well.
    root->FreeNodes();
    EXPECT_EQ(root->childCount(), 0);
    EXPECT_EQ(root->GetValue(), "kept");
    EXPECT_EQ(root->GetAttribute("Name"), "R");

    root->AddNode();
    root->InitNode(TXMLNode::Element);
    EXPECT_EQ(root->fAttributeCount, 0);
    EXPECT_EQ(root->childCount(), 0);
    EXPECT_EQ(root->GetValue(), "");
}

TEST(XmlNode, DeepTreesAreReleasedWithoutRecursion)
{
    KvXMLRef root = element("R");
    KvXMLRef at = root;
    for (int i = 0; i < 200000; ++i)
        at = at->AddNode();
    // The handle on the deepest node goes first, so that resetting root releases the whole chain.
    // One nested destructor call for each of the 200000 levels could use up the stack.
    at.reset();
    root.reset(); // must not overflow the stack
    SUCCEED();
}

TEST(XmlModule, Numeric)
{
    for (const char *yes : {"5", "0", "9", "-"})
        EXPECT_TRUE(XMLModule::Numeric(yes)) << yes;
    for (const char *no : {"a", "", "+"})
        EXPECT_FALSE(XMLModule::Numeric(no)) << no;
}

} // namespace
