/*
 * Runs the command that fills in missing topic IDs on a document of five topics, one of which
 * already has an ID, and checks which IDs change. The reply to the confirmation box is put into
 * answers before the click, because the box comes up during DefaultIDBtnClick. Results are read
 * from fTopicID and, for the topic being edited, from the IDEdit field as well.
 */
#include "links_form_fixture.h"
#include "tests/app/form_control.h"

namespace {

class DefaultIDsCommandTest : public LinksFormFixture
{
protected:
    void SetUp() override
    {
        LinksFormFixture::SetUp();
        openOn({{"Has One", {}, {}, "kept"}, {"2.1 Getting Started!", {}, {}, {}}, {"A-B", {}, {}, {}}, {"AB", {}, {}, {}}, {"Edited", {}, {}, {}}});
    }
};

TEST_F(DefaultIDsCommandTest, YesGivesEveryTopicWithoutAnIDItsDefault)
{
    edit("Edited");
    answers << "Yes";
    m_form->edit().outline().DefaultIDBtnClick();
    ASSERT_EQ(boxTitles, QStringList{"Confirmation"});
    EXPECT_TRUE(boxTexts[0].startsWith("CREATE DEFAULT TOPIC IDS."));
    EXPECT_EQ(doc().fTopicID[1], "kept");
    EXPECT_EQ(doc().fTopicID[2], "21GettingStarted");
    EXPECT_EQ(doc().fTopicID[3], "AB"); // no test for uniqueness
    EXPECT_EQ(doc().fTopicID[4], "AB");
    EXPECT_EQ(formControl<platform::EditField>(*m_form, "IDEdit").text(), "Edited");
}

TEST_F(DefaultIDsCommandTest, NoChangesNothing)
{
    answers << "No";
    m_form->edit().outline().DefaultIDBtnClick();
    // Starts at 2 because topic 1 has the ID "kept" from the start.
    for (std::int32_t t = 2; t <= 5; ++t)
        EXPECT_EQ(doc().fTopicID[t], "") << t;
}

// An ID the author has just typed for the topic being edited is that topic's ID, not one to
// be replaced by the default.
TEST_F(DefaultIDsCommandTest, AnIDJustTypedIsKept)
{
    edit("Edited");
    formControl<platform::EditField>(*m_form, "IDEdit").setText("typed");
    answers << "Yes";
    m_form->edit().outline().DefaultIDBtnClick();
    EXPECT_EQ(formControl<platform::EditField>(*m_form, "IDEdit").text(), "typed");
    EXPECT_EQ(doc().fTopicID[5], "typed");
    EXPECT_EQ(doc().fTopicID[2], "21GettingStarted");
}

TEST_F(DefaultIDsCommandTest, TopicCountOfAnEmptyDocument)
{
    // Setting the count does not touch the label, so ShowTopicCount is called to write it.
    doc().fTopicCount = 0;
    m_form->general().ShowTopicCount();
    EXPECT_EQ(formControl<platform::StaticText>(*m_form, "TopicCountLabel").text(), "Topic Count: 0");
}

} // namespace
