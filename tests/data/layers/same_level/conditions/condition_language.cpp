#include "conditions/condition_language.h"
#include "images/hot_spot_list.h"
#include "document/keyword_index.h"
