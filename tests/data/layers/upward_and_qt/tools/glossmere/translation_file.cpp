#include "tools/glossmere/glossmere.h"
