#include "tables/table_dialog.h"
#include "app/main.h"
