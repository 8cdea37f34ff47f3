#pragma once

#include "platform/list_box.h"
#include "platform/static_text.h"
#include "tests/app/form_control.h"

// The controls of the viewing pages that tests read most: the shown topics' titles and the
// keyword list.
inline platform::StaticText &contentsTitle(const platform::Window &form)
{
    return formControl<platform::StaticText>(form, "ContentsTitleLabel");
}

inline platform::StaticText &indexTitle(const platform::Window &form)
{
    return formControl<platform::StaticText>(form, "IndexTitleLabel");
}

inline platform::ListBox &keywordList(const platform::Window &form)
{
    return formControl<platform::ListBox>(form, "IndexTreeView");
}
