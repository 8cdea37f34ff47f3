/*
 * Builds the options dialog from a fixed layout table and carries the choices between its check
 * boxes and a VerifyOptions value. The caller fills the boxes and clears fBtnName before showing
 * the dialog; a button then records its name and hides the window, and the caller reads that name
 * to decide whether to run. Box, layout row and option share one index, so the three orders must
 * change together.
 */
#include "conditions/verify_options_dlg.h"

namespace {

struct Box
{
    const char *name;
    const char *caption;
    // Either 20 or 257: a box is 230 wide, so the left column ends at 250, 7 pixels short of the
    // right one.
    int left;
    int top;
};

// In the order of VerifyOptions::options().
constexpr Box kBoxes[22] = {
    {"DuplicateTopicTitleCheckBox", "Duplicate Topic Title", 20, 14},
    {"InvalidTopicConditionCheckBox", "Invalid Topic Condition", 20, 35},
    {"InvalidTagSyntaxCheckBox", "Invalid Tag Syntax", 20, 54},
    {"InvalidLinkCheckBox", "Invalid Link", 20, 75},
    {"InvalidLinkDefinitionCheckBox", "Invalid Link Definition", 20, 96},
    {"UnusedLinkDefinitionCheckBox", "Unused Link Definition", 20, 184},
    {"TopicWithoutIndexWordsCheckBox", "Topic Without Index Words", 20, 117},
    {"UndefinedImageReferenceCheckBox", "Undefined Image Reference", 257, 14},
    {"UnusedImageCheckBox", "Unused Image", 20, 206},
    {"DeleteUnusedLinkDefinitionCheckBox", "Delete Unused Link Definition", 257, 184},
    {"DeleteUnusedImageCheckBox", "Delete Unused Image", 257, 206},
    {"UnusedActionCheckBox", "Unused Action", 20, 228},
    {"DeleteUnusedActionCheckBox", "Delete Unused Action", 257, 228},
    {"UnusedConditionCheckBox", "Unused Condition", 257, 96},
    {"UnusedParameterCheckBox", "Unused Parameter", 257, 117},
    {"UndefinedParameterReferenceCheckbox", "Undefined Parameter Reference", 257, 35},
    {"UndefinedActionReferenceCheckbox", "Undefined Action Reference", 257, 54},
    {"UndefinedActionTopicCheckBox", "Undefined Action Topic", 257, 75},
    {"UnusedTableCheckBox", "Unused Table", 20, 252},
    {"DeleteUnusedTableCheckBox", "Delete Unused Table", 257, 252},
    {"UndefinedTableReferenceCheckbox", "Undefined Table Reference", 257, 139},
    {"DuplicateGlobalLinkDefinitionCheckBox", "Duplicate Global Link Definition", 20, 139},
};

// Both buttons share the row at 283, below the last boxes, which end at 252 + 20 = 272. OK at 421
// ends at 490, 20 pixels inside the window's width of 510.
platform::PushButton &optionsButton(platform::Window &w, const char *name, const char *caption, int left)
{
    auto &b = w.add<platform::PushButton>(QString::fromLatin1(name), left, 283, 69, 20);
    b.setTextFont(QStringLiteral("System"), 12);
    b.setCaption(QString::fromLatin1(caption));
    return b;
}

} // namespace

// The button members are references, so they are bound here, once the window base exists to add
// controls to.
VerifyOptionsDlg::VerifyOptionsDlg()
    : platform::Window(platform::Window::Frame::MovableModal, QStringLiteral("Verify Options"), 510, 323),
      OKBtn(optionsButton(*this, "OKBtn", "OK", 421)),
      CancelBtn(optionsButton(*this, "CancelBtn", "Cancel", 340))
{
    OKBtn.setDefault(true);
    CancelBtn.setCancel(true);
    for (const Box &b : kBoxes) {
        auto &box = add<platform::CheckBox>(QString::fromLatin1(b.name), b.left, b.top, 230, 20);
        box.setTextFont(QStringLiteral("System"), 12);
        box.setCaption(QString::fromLatin1(b.caption));
        // Position k here is row k of kBoxes: boxes[5] is Unused Link Definition and boxes[9] its
        // Delete box.
        boxes.push_back(&box);
    }
    OKBtn.onAction = [this] { OKBtn_Action(); };
    CancelBtn.onAction = [this] { CancelBtn_Action(); };
}

void VerifyOptionsDlg::OKBtn_Action()
{
    // Set before hiding, so the name is there once the dialog is gone. A dialog closed without
    // either button leaves it as the caller cleared it, which does not count as OK.
    fBtnName = QStringLiteral("OKBtn");
    hide();
}

void VerifyOptionsDlg::CancelBtn_Action()
{
    fBtnName = QStringLiteral("CancelBtn");
    hide();
}

VerifyOptions VerifyOptionsDlg::options() const
{
    VerifyOptions result;
    const auto &table = VerifyOptions::options();
    for (std::size_t k = 0; k < table.size(); ++k)
        result.*table[k] = boxes[k]->value();
    return result;
}

// Changes left in the boxes by a cancelled dialog last until this is called again, so it belongs
// before each showing. It leaves fBtnName alone.
void VerifyOptionsDlg::setOptions(const VerifyOptions &options)
{
    const auto &table = VerifyOptions::options();
    for (std::size_t k = 0; k < table.size(); ++k)
        boxes[k]->setValue(options.*table[k]);
}
