#include <view/topic_view.h>
#include <document/help_document.h>
