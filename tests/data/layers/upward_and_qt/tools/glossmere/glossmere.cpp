#include "tools/glossmere/glossmere.h"
#include "app/main.h"
