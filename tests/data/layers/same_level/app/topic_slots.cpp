#include "app/topic_slots.h"
#include "document/keyword_index.h"
