#include "view/topic_view.h"
