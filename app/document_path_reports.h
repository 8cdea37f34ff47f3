#pragma once

#include <QString>

// The boxes that say why a document was not opened, each ending with the path (a path text)
// as the user sees it.

// Refuses a path the file system cannot hold as it stands, before any file is touched: a NUL
// would cut it in the system calls, which would then name another file (message 346). True
// when refused.
bool refuseUnstorablePath(const QString &path);
// The box of that refusal alone.
void reportUnstorablePath(const QString &path);

// No file there (message 142).
void reportMissingDocument(const QString &path);

// Something there that is not a document file: a folder, a FIFO, a socket, a device
// (message 10029).
void reportNotADocumentFile(const QString &path);
