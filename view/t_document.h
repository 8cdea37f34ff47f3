#pragma once

#include "platform/binary_stream.h"
#include "platform/folder_item.h"

#include <QString>
#include <cstdint>
#include <memory>

// The document object a view may serve: its file state and the hooks a document class
// overrides. Here every hook does nothing, and only BumpChangeCount counts. Nothing in the
// program attaches one to a view yet.
class TDocument
{
public:
    TDocument() = default;
    virtual ~TDocument() = default;
    TDocument(const TDocument &) = delete;
    TDocument &operator=(const TDocument &) = delete;

    virtual void StuffTitle() {}
    virtual void DoSetupMenus() {}
    virtual void DoMenuCommand(std::int32_t /*command*/) {}
    virtual void SaveRevisions() {}
    virtual void DoWrite() {}
    virtual void DoRead() {}
    virtual void DoOpen(const QString & /*name*/) {}
    virtual void SaveAs1Click() {}
    virtual void Save1Click() {}
    virtual void DoIdle() {}
    virtual void Free() {}
    virtual void SaveIt(const platform::FolderItem & /*file*/) {}
    virtual void BumpChangeCount() { ++fChangeCount; }
    virtual void DoSaveCmd(std::int32_t /*command*/) {}
    virtual void Close() {}
    virtual bool SaveBeforeClosing(bool /*ask*/) { return false; }

    QString fFileName;
    std::int32_t fChangeCount = 0;
    std::unique_ptr<platform::BinaryStream> fFile;
    platform::FolderItem fFolderItem;
    QString itsFileType;
};
