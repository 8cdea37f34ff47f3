#include "images/hot_spot_list.h"
#include "conditions/condition_language.h"
