#include <QTemporaryDir>
