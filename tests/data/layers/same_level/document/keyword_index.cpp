#include "document/keyword_index.h"
#include "document/help_document.h"
#include "conditions/condition_language.h"
