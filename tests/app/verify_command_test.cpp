#include "editor_fixture.h"

#include "conditions/verify_options_dlg.h"
#include "platform/push_button.h"

namespace {

// The General page's Verify command on the main window, topic 2 up on the Edit page with a
// link definition that nothing uses.
class VerifyCommandOnForm : public EditorFixture
{
protected:
    std::vector<TestTopic> topics() const override
    {
        return {{QStringLiteral("Intro"), {QStringLiteral("word")}, {}, QStringLiteral("Contents")},
                {QStringLiteral("Setup"), {QStringLiteral("word")}, {}, {}}};
    }

    void SetUp() override
    {
        EditorFixture::SetUp();
        form().doc().fTopicLinksMatchingWord[2][1] = QStringLiteral("spare");
        form().doc().fTopicLinksTopicTitle[2][1] = QStringLiteral("Intro");
        form().doc().fModified = false;
        form().findHost().bringUpTopic(2);
    }

    platform::ResponderScope scope{[this](platform::ModalRun &run) {
        auto &dlg = dynamic_cast<VerifyOptionsDlg &>(run.window());
        dlg.find<platform::CheckBox>(QStringLiteral("DeleteUnusedLinkDefinitionCheckBox"))->setValue(true);
        run.press(QStringLiteral("OKBtn"));
    }};
};

// The removed definition is gone from the Edit page too, so storing the topic keeps it gone.
TEST_F(VerifyCommandOnForm, RunThatRemovesDefinitionsReloadsTheEditedTopic)
{
    form().verifyHost().VerifyBtnClick();
    EXPECT_EQ(form().doc().fTopicLinksMatchingWord[2][1], "");
    form().edit().SaveTopic();
    EXPECT_EQ(form().doc().fTopicLinksMatchingWord[2][1], "");
    EXPECT_FALSE(form().doc().fModified);
    EXPECT_TRUE(formControl<platform::PushButton>(form(), "VerifyBtn").isEnabled());
    EXPECT_EQ(form().cursor(), platform::Window::Cursor::Arrow);
}

} // namespace
