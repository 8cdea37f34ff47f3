/*
 * Checks how paths such as B.C or B#x find a child's value or an attribute in a small tree, for
 * reading, for writing and for the single parsing step. The tests on whole paths get a tree built
 * anew each time, so writes in one do not reach another.
 */
#include "xml/kv_xml.h"

#include <gtest/gtest.h>

namespace {

// R holds A (1) and B (2, x = 7) with the children C (3), C (4) and D (5).
class IdentifierPaths : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_root = KvXML::create(TXMLNode::DocumentRoot);
        m_root->AddStr("A", "1");
        m_root->AddStr("B", "2");
        // Children count from 1, so this is B, which must have been added by now.
        m_b = m_root->childAt(2);
        m_b->SetAttribute("x", "7");
        m_b->AddStr("C", "3");
        m_b->AddStr("C", "4");
        m_b->AddStr("D", "5");
    }

    KvXMLRef m_root;
    KvXMLRef m_b;
};

TEST_F(IdentifierPaths, GetValues)
{
    struct Case { const char *path; const char *value; };
    // A number after # is a place among all the parent's children, not among those of that name:
    // B.C#3 gives D's 5. Names ignore case, but a leading blank is not skipped.
    const Case cases[] = {
        {"A", "1"}, {".A", "1"}, {"B#x", "7"}, {"B#y", ""}, {"B.C", "3"}, {"B.C#2", "4"},
        {"B.C#3", "5"}, {"B.C#4", ""}, {"B.*", "3"}, {"#2", "2"}, {"", ""}, {"B.E", ""},
        {"B.E.C", ""}, {"B.E#1", ""}, {" A", ""}, {"b.d", "5"}, {"B.C#-1", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(m_root->GetValueAtIdentifier(c.path), c.value) << c.path;
}

TEST_F(IdentifierPaths, SetValues)
{
    EXPECT_TRUE(m_root->SetValueAtIdentifier("B.D", "9"));
    EXPECT_EQ(m_b->childAt(3)->GetValue(), "9");
    // A missing child is not created, while a missing attribute is, as the next call shows.
    EXPECT_FALSE(m_root->SetValueAtIdentifier("B.E", "9"));
    EXPECT_TRUE(m_root->SetValueAtIdentifier("B#y", "9"));
    EXPECT_EQ(m_b->GetAttribute("y"), "9");
    EXPECT_TRUE(m_root->SetValueAtIdentifier("A#z.Q", "9")); // the attribute counts
    EXPECT_EQ(m_root->childAt(1)->GetAttribute("z"), "9");
    EXPECT_TRUE(m_root->SetValueAtIdentifier("B.C#2", "x"));
    EXPECT_EQ(m_b->childAt(2)->GetValue(), "x");
    EXPECT_FALSE(m_root->SetValueAtIdentifier(" A", "9"));
    EXPECT_EQ(m_root->childAt(1)->GetValue(), "1");
    EXPECT_TRUE(m_root->SetValueAtIdentifier("B.C", "<raw>")); // set unchanged, no wrapping
    EXPECT_EQ(m_b->childAt(1)->GetValue(), "<raw>");
}

TEST(IdentifierPathSteps, ParseNameFromIdentifier)
{
    struct Case { const char *path; std::int32_t kind; const char *name; const char *rest; };
    const Case cases[] = {
        {"", 1, "", ""}, {"Topic.Title", 2, "Topic", ".Title"}, {".Title#3", 2, "Title", "#3"},
        {"#3.X", 4, "3", ".X"}, {"#-2", 4, "-2", ""}, {"#id", 3, "id", ""}, {"*", 2, "*", ""},
        {" x", 1, " x", ""}, {"..", 2, "", "."},
    };
    KvXMLRef node = KvXML::create(TXMLNode::Element);
    for (const Case &c : cases) {
        QString path = c.path;
        // Preset so that a call leaving name untouched would show. The path itself is shortened:
        // .Title#3 gives Title and leaves #3.
        QString name = "old";
        EXPECT_EQ(node->ParseNameFromIdentifier(path, name), c.kind) << c.path;
        EXPECT_EQ(name, c.name) << c.path;
        EXPECT_EQ(path, c.rest) << c.path;
    }
}

} // namespace
