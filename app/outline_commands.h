#pragma once

#include <cstdint>

class EditPage;
class HelpDocument;

namespace platform {
class CheckBox;
class EditField;
class PushButton;
} // namespace platform

// The commands that change the outline of the topics: new, delete, the edit palette's level
// and order steps, the move dialog, and default IDs for the topics without one. None marks
// the document changed: entering the Edit page did.
class OutlineCommands
{
public:
    OutlineCommands(EditPage &page, platform::PushButton &newBtn, platform::EditField &title,
                    platform::CheckBox &bodyOnly);

    void NewBtnClick();
    void DeleteBtnClick();
    void MoveBtnClick();
    void LeftBtnClick();
    void RightBtnClick();
    void DownBtnClick();
    void UpBtnClick();
    void DefaultIDBtnClick();

private:
    // One step of the edit palette on the selected topic: the new slot, or 0 when refused.
    void runLevelCommand(std::int32_t (*step)(HelpDocument &, std::int32_t));

    EditPage &m_page;
    platform::PushButton &m_newBtn;
    platform::EditField &m_title;
    platform::CheckBox &m_bodyOnly;
};
