#pragma once

#include "platform/edit_field.h"
#include "platform/window.h"
#include "view/view_host.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

class HelpDocument;

// What the find, list and About windows need of the main window: the open document, the
// page in front, showing a found topic, and the Edit page's topic and body editor. The main
// window implements it; tests use RecordingFindHost.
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

// The host without a main window: a body editor of its own that bringUpTopic loads from the
// document and saveEditedTopic stores back, and every request remembered as a line
// ("bringUpTopic 3", "showFoundTopic 2 Index"), in order.
class RecordingFindHost : public FindHost
{
public:
    explicit RecordingFindHost(HelpDocument &doc);

    HelpDocument &findDocument() override { return m_doc; }
    ViewHost::Page findPage() const override { return page; }
    void showFoundTopic(std::int32_t slot) override;
    void saveEditedTopic() override;
    void bringUpTopic(std::int32_t t) override;
    std::int32_t editedTopic() const override { return m_edited; }
    platform::EditField &bodyEditor() override { return m_body; }

    ViewHost::Page page = ViewHost::Page::Contents;
    std::vector<QString> requests;
    // How many topics were brought up, and stores made.
    int broughtUp = 0;
    int saves = 0;

private:
    HelpDocument &m_doc;
    std::unique_ptr<platform::Window> m_window;
    platform::EditField &m_body;
    std::int32_t m_edited = 0;
};
