#pragma once

#include "document/help_document.h"
