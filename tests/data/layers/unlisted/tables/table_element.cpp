#include "tables/table_element.h"
