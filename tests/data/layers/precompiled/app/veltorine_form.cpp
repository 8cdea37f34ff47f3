#include "app/veltorine_form.h"
