#include "tables/table_dialog.h"
