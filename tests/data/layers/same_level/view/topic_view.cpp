#include "view/topic_view.h"
#include "conditions/condition_language.h"
#include "app/topic_slots.h"
