#include "platform/app_exit.h"

#include <QCoreApplication>

namespace platform {

void atApplicationExit(void (*routine)()) { qAddPostRoutine(routine); }

} // namespace platform
