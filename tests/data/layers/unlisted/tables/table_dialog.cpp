#include "tables/table_dialog.h"
#include "tables/table_element.h"
#include "app/veltorine_form.h"
