#include "document/help_document.h"
