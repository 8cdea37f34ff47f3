#include "tests/app/form_control.h"
#include "group_fixture.h"

namespace {

// The single-topic delete as the outline commands give it, reduced to what the group delete
// relies on: it removes the topic selected in the Edit outline, and asks first when the
// body field is not empty. Each call is noted: the topic's place and the body field.
class DeletingHost : public FormEditPageHost
{
public:
    using FormEditPageHost::FormEditPageHost;

    void DeleteBtnClick() override
    {
        const std::int32_t t = SelectedTopicIndex();
        calls << QStringLiteral("%1:%2").arg(t).arg(formControl<platform::EditField>(form(), "BodyMemo").text());
        if (t == 0)
            return;
        HelpDocument &d = form().doc();
        for (std::int32_t i = t; i < d.fTopicCount; ++i)
            d.CopyTopic(i, i + 1);
        --d.fTopicCount;
        form().edit().fTopicTreeView->fSelected = 0;
        form().edit().RebuildTree();
    }
    QStringList calls;
};

class DeletingForm : public VeltorineForm
{
public:
    DeletingForm()
        : VeltorineForm([](VeltorineForm &form) -> std::unique_ptr<FormEditPageHost> {
              return std::make_unique<DeletingHost>(form);
          })
    {
    }
    QStringList &calls = static_cast<DeletingHost &>(editPageHost()).calls;
};

class GroupDeleteTest : public GroupFixture
{
protected:
    void SetUp() override
    {
        GroupFixture::SetUp();
        openOn<DeletingForm>({{"Intro", {}, {}, "intro"},
                              {"Same", {}, {}, "s1"},
                              {"Same", {}, {}, "s2"},
                              {"Other", {}, {}, "other"},
                              {"Same", {}, {}, "s3"}});
        for (std::int32_t i = 1; i <= doc().fTopicCount; ++i)
            doc().fTopicExpanded[i] = true;
        setLevels("Intro:0 Same:0 Same:1 Other:1 Same:0");
    }
    DeletingForm &form() { return static_cast<DeletingForm &>(*m_form); }
    QStringList ids()
    {
        QStringList list;
        for (std::int32_t i = 1; i <= doc().fTopicCount; ++i)
            list << doc().fTopicID[i];
        return list;
    }
};

// Topics that share a title are told apart by their place: the range goes, last topic
// first, after one question, and no other topic of that title with it.
TEST_F(GroupDeleteTest, RemovesTheRangeByPlaceAfterOneQuestion)
{
    answers << "Yes";
    runGroup(1, 3, [](TGroupDlg &d) {
        d.DeleteCheckBox.setValue(true);
        // Ignored beside the delete.
        d.AlphabetizeCheckBox.setValue(true);
        d.Minus1Btn.setValue(true);
        d.GenerateDefaultIDCheckBox.setValue(true);
    });
    EXPECT_EQ(boxTitles, QStringList{"Confirmation"});
    ASSERT_EQ(boxTexts.size(), 1);
    EXPECT_TRUE(boxTexts[0].contains(QStringLiteral("A group of topics will be deleted from \"Same\" to \"Other\".  Continue?")))
        << boxTexts[0].toStdString();
    EXPECT_EQ(form().calls, (QStringList{"4:", "3:", "2:"}));
    EXPECT_EQ(ids(), (QStringList{"intro", "s3"}));
    EXPECT_EQ(outline(), "Intro:0 Same:0");
}

TEST_F(GroupDeleteTest, NoKeepsEveryTopic)
{
    answers << "No";
    runGroup(1, 2, [](TGroupDlg &d) { d.DeleteCheckBox.setValue(true); });
    EXPECT_EQ(boxTitles, QStringList{"Confirmation"});
    EXPECT_TRUE(form().calls.isEmpty());
    EXPECT_EQ(ids(), (QStringList{"intro", "s1", "s2", "other", "s3"}));
}

// A hidden topic (its parent closed) is opened to be deleted, not skipped for its neighbour.
TEST_F(GroupDeleteTest, TopicsUnderAClosedParentAreDeletedToo)
{
    doc().fTopicExpanded[2] = false;
    m_form->RebuildTree(*m_form->edit().fTopicTreeView);
    answers << "Yes";
    runGroup(2, 3, [](TGroupDlg &d) { d.DeleteCheckBox.setValue(true); });
    EXPECT_EQ(form().calls, (QStringList{"4:", "3:"}));
    EXPECT_EQ(ids(), (QStringList{"intro", "s1", "s3"}));
}

} // namespace
