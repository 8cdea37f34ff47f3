#include <platform/window.h>
#include <foundation/catalogue.h>

#include <QPainter>
