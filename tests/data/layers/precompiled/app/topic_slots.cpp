#include "app/topic_slots.h"
