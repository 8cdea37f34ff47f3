#include "foundation/box.h"
#include "platform/canvas.h"

#include <QCoreApplication>
#include <QString>
#include <QtCore/QTimer>
#include <QtGlobal>
