#pragma once

#include <foundation/catalogue.h>
#include <view/topic_view.h>
