#pragma once

#include "platform/list_box.h"
#include "platform/page_panel.h"
#include "platform/push_button.h"
#include "platform/static_text.h"
#include "platform/window.h"

#include <QString>
#include <cstdint>

class HelpDocument;

// The General page: the file commands, the topic count and the grid of the document's global
// links. Its buttons are bound by the window's table of commands, found by their names.
class GeneralPage
{
public:
    GeneralPage(platform::Window &window, platform::PagePanel &panel, const HelpDocument &doc);

    void ShowTopicCount();
    // The grid is to show the document's global links, one a row: at once while the page
    // shows, else when the grid is next needed (ensureGrid).
    void LoadGlobalTopicLinks(const HelpDocument &doc);
    // While the page shows, its grid is where the author edits the global links; the model
    // follows it. A grid never made holds nothing to store.
    void SaveGlobalTopicLinks(HelpDocument &doc);
    // Global link n (from 1) of the document just added, shown in its row when the grid has it.
    void showGlobalLink(const HelpDocument &doc, std::int32_t n);
    // The grid's rows, made on first need for the most links a document holds, filled with
    // the links last loaded; called by every road that reads or writes the grid.
    void ensureGrid();
    // The label naming the document's file.
    void setFileLabel(const QString &path);
    // Save, Save As and Reopen would write or replace the file.
    void enableFileWrites(bool enabled);
    void setGridFont(const QString &family, std::int32_t size);
    void layout(int pageWidth, int pageHeight);

private:
    bool pageShows() const;

    const HelpDocument &m_doc;
    platform::PagePanel &m_panel;
    // The document whose links the grid is to show, when it does not show them yet.
    const HelpDocument *m_staleGrid = nullptr;
    bool m_gridMade = false;
    platform::StaticText &FileLabel;
    platform::StaticText &StaticText2;
    platform::StaticText &StaticText3;
    platform::PushButton &NewFileBtn;
    platform::PushButton &OpenFileBtn;
    platform::PushButton &VerifyBtn;
    platform::PushButton &ImportBtn;
    platform::PushButton &ReopenBtn;
    platform::PushButton &SaveFileBtn;
    platform::PushButton &SaveAsBtn;
    platform::PushButton &ListBtn;
    platform::ListBox &GlobalStringGrid;
    platform::PushButton &ImagesBtn;
    platform::PushButton &ConditionalBtn;
    platform::PushButton &DefaultIDBtn;
    platform::StaticText &TopicCountLabel;
    platform::PushButton &TableBtn;
    platform::PushButton &ActionsBtn;
    platform::PushButton &DefaultsBtn;
    platform::PushButton &BookBtn;
    platform::PushButton &GuidesBtn;
};
