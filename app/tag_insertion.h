#pragma once

#include "platform/contextual_menu.h"

#include <QString>
#include <cstdint>

class EditPage;

namespace platform {
class EditField;
} // namespace platform

// The tags of a topic body: the tag popup, the insertion of its items around the body's
// selection, and the selection of a tag's text around the caret.
class TagInsertion
{
public:
    TagInsertion(EditPage &page, platform::EditField &body);

    // Built anew on every press, so renamed custom styles show at once.
    bool TagsBtn_MouseDown(std::int32_t x, std::int32_t y);
    void BuildTagsPopup();
    void TagPopup_Action(const QString &item);
    void DoTagsCmd(const QString &item);

    bool DoSmartSelectionTagStart(const QString &text, std::int32_t p) const;
    bool DoSmartSelection();
    bool InsideImageActionTableTag(std::int32_t &kind);

    platform::ContextualMenu TagPopup{QStringLiteral("TagPopup")};

private:
    EditPage &m_page;
    platform::EditField &m_body;
};
