#pragma once

#include "find_print/find_host.h"
#include "platform/edit_field.h"
#include "platform/window.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

class HelpDocument;

// The find host without a main window: a body editor of its own that bringUpTopic loads from
// the document and saveEditedTopic stores back, and every request remembered as a line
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
