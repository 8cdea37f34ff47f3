#include "view/page.h"
#include "tools/glossmere/glossmere.h"
#include "tests/support/helper.h"
