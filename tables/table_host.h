#pragma once

#include <QString>
#include <cstdint>
#include <vector>

class AppOptions;
class HelpDocument;

// What the table windows need of the main window: the open document, the preferences
// record, and the image library as a picture picker. The main window implements it; tests
// use RecordingTableHost.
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

// The host without a window: the picker answers `pickedPicture` and remembers what it was
// offered.
class RecordingTableHost : public TableHost
{
public:
    RecordingTableHost(HelpDocument &doc, AppOptions &options) : m_doc(doc), m_options(options) {}

    HelpDocument &tableDocument() override { return m_doc; }
    AppOptions &tablePreferences() override { return m_options; }
    std::int32_t pickLibraryPicture(std::int32_t selected) override
    {
        offeredPictures.push_back(selected);
        return pickedPicture;
    }

    std::int32_t pickedPicture = 0;
    std::vector<std::int32_t> offeredPictures;

private:
    HelpDocument &m_doc;
    AppOptions &m_options;
};
