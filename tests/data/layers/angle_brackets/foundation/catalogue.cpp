#include <foundation/catalogue.h>
#include <platform/window.h>
#include <tests/support/test_document.h>

#include <memory>
#include <QtCore/QFile>
