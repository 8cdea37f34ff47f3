#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

namespace GeneralLib {

// The colour a document stores by name: one of 23 names ("Black" ... "Dark Green"), matched
// whole and ignoring case. Any other text, the empty one included, is white; a text of
// numbers such as "0.0.255" is a name like any other.
QColor GetColorByName(const QString &name);
// The 23 names in their order, as every colour pop-up lists them.
QStringList ColorNames();

} // namespace GeneralLib
