#include "app/veltorine_form.h"
#include "tables/table_dialog.h"
