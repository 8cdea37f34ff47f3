#pragma once

#include <QString>
#include <QStringList>

// The topic titles of another help document, in file order, read from the file at the path
// text: the values of the Title elements of every Topic of its "Topics" element, decoded as
// the document reader decodes them for the document's own version (hex-Unicode from
// version 3). Element names compare ignoring case. A file that cannot be read, or that is
// no help document, lists no titles.
QStringList ExternalTopicTitles(const QString &path);
