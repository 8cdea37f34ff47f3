#include "document/host.h"
#include "document/keyword_index.h"
#include "view/page.h"
