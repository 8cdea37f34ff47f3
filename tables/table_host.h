#pragma once

#include <QString>
#include <cstdint>

class AppOptions;
class HelpDocument;

// What the table windows need of the main window: the open document, the preferences
// record, and the image library as a picture picker. The main window implements it; tests
// use RecordingTableHost (tests/doubles/).
class TableHost
{
public:
    virtual ~TableHost() = default;

    virtual HelpDocument &tableDocument() = 0;
    virtual AppOptions &tablePreferences() = 0;
    // The image library shown as a picker with `selected` preselected (0: none); the picture
    // chosen when it closes, 0 for none.
    virtual std::int32_t pickLibraryPicture(std::int32_t selected) = 0;
};
