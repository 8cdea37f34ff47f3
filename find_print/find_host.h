#pragma once

#include "platform/edit_field.h"
#include "view/view_host.h"

#include <cstdint>

class HelpDocument;

// What the find, list and About windows need of the main window: the open document, the
// page in front, showing a found topic, and the Edit page's topic and body editor. The main
// window implements it; tests use RecordingFindHost (tests/doubles/).
class FindHost
{
public:
    virtual ~FindHost() = default;

    virtual HelpDocument &findDocument() = 0;

    // The reader's choice of a found topic: on the Contents page its row of the contents
    // tree is selected and shown; on another page the keyword list's first row is selected
    // and the topic shows in the Index page's view.
    virtual ViewHost::Page findPage() const = 0;
    virtual void showFoundTopic(std::int32_t slot) = 0;

    // The Edit page: its fields stored into the topic being edited; topic t selected in the
    // outline (its parents opened) and loaded, the body's insertion point at its start.
    virtual void saveEditedTopic() = 0;
    virtual void bringUpTopic(std::int32_t t) = 0;
    // The topic the Edit page edits, 0 for none.
    virtual std::int32_t editedTopic() const = 0;
    virtual platform::EditField &bodyEditor() = 0;
};
