#include "view/page.h"
#include "tables/table_dialog.h"
#include "tests/support/helper.h"
