#pragma once

#include "tables/table_host.h"

#include <QString>
#include <cstdint>
#include <memory>

class ImageHost;
class TableWindows;

// The main window's table windows, each made on first use: they reach the open document, the
// preferences, and the image library as a picture picker.
class FormTableHost : public TableHost
{
public:
    FormTableHost(HelpDocument &doc, ImageHost &images);
    ~FormTableHost() override;
    FormTableHost(const FormTableHost &) = delete;
    FormTableHost &operator=(const FormTableHost &) = delete;

    // The table list; tableName is the one chosen when it closes on one.
    void DoTableListDlg(QString &tableName);
    // The table reference dialog on a table tag's text.
    bool DoTableReference(QString &content);

    HelpDocument &tableDocument() override { return m_doc; }
    AppOptions &tablePreferences() override;
    std::int32_t pickLibraryPicture(std::int32_t selected) override;

private:
    HelpDocument &m_doc;
    ImageHost &m_images;
    std::unique_ptr<TableWindows> m_tables;
};
