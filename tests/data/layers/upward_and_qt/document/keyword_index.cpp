#include "document/keyword_index.h"
