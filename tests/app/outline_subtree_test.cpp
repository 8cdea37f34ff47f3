#include "app/outline_subtree.h"
#include "outline_text.h"

#include <gtest/gtest.h>
#include <memory>
#include <ostream>

namespace {

struct SubtreeCase
{
    const char *name;
    const char *outline;
    std::int32_t topic;
    std::int32_t children; // CountMyChildren of topic
    std::int32_t delta;
    const char *shifted; // the outline after ShiftSubtree(topic, delta)
};

std::ostream &operator<<(std::ostream &os, const SubtreeCase &c) { return os << c.name; }

class OutlineSubtree : public ::testing::TestWithParam<SubtreeCase>
{
protected:
    std::unique_ptr<HelpDocument> doc = std::make_unique<HelpDocument>();
};

// The subtree ends at the first later topic at the topic's level or above; the shift runs on
// past the topic's later siblings to the end of its parent's subtree.
TEST_P(OutlineSubtree, CountsDescendantsAndShiftsToTheEndOfTheParentsSubtree)
{
    const SubtreeCase &c = GetParam();
    setOutline(*doc, c.outline);
    EXPECT_EQ(CountMyChildren(*doc, c.topic), c.children);
    ShiftSubtree(*doc, c.topic, c.delta);
    EXPECT_EQ(outlineText(*doc), QString::fromLatin1(c.shifted));
}

INSTANTIATE_TEST_SUITE_P(
    Outlines, OutlineSubtree,
    ::testing::Values(
        SubtreeCase{"FirstOfFive", "A:0 B:1 C:2 D:1 E:0", 1, 3, 1, "A:1 B:2 C:3 D:2 E:1"},
        // Topic 2 has one descendant (C); its shift takes its sibling D along.
        SubtreeCase{"SiblingsMoveToo", "A:0 B:1 C:2 D:1 E:0", 2, 1, -1, "A:0 B:0 C:1 D:0 E:0"},
        SubtreeCase{"Leaf", "A:0 B:1 C:2 D:1 E:0", 3, 0, -1, "A:0 B:1 C:1 D:1 E:0"},
        SubtreeCase{"LastTopic", "A:0 B:1 C:2 D:1 E:0", 5, 0, 2, "A:0 B:1 C:2 D:1 E:2"},
        SubtreeCase{"AfterFirstRemoved", "B:1 C:2 D:1 E:0", 1, 1, -1, "B:0 C:1 D:0 E:0"},
        SubtreeCase{"DeltaZero", "A:0 B:1 C:2", 2, 1, 0, "A:0 B:1 C:2"},
        SubtreeCase{"OutsideTheList", "A:0 B:1", 3, 0, 1, "A:0 B:1"}),
    [](const ::testing::TestParamInfo<SubtreeCase> &info) { return std::string(info.param.name); });

} // namespace
