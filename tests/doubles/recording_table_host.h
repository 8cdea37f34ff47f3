#pragma once

#include "tables/table_host.h"

#include <cstdint>
#include <vector>

class AppOptions;
class HelpDocument;

// The table host without a window: the picker answers `pickedPicture` and remembers what it
// was offered.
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
