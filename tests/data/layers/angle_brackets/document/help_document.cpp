#include "document/help_document.h"
#include <document/help_document.h>
