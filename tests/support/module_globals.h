#pragma once

#include "foundation/app_string.h"
#include "foundation/error_report.h"
#include "foundation/line_break.h"
#include "foundation/option_name.h"
#include "foundation/progress_form.h"
#include "view/t_view.h"
#include "xml/kv_xml.h"
#include "xml/password_envelope.h"

#include <memory>
#include <tuple>

namespace module_globals {

// Every module global a test may change, as references.
inline auto all()
{
    return std::tie(ViewConst::gCR, AppString::gAppOptions, GeneralConst::gOptionName, GeneralConst::gConflictType,
                    GeneralConst::gErrorString, XMLModule::gRootNode, ViewConst::gEnvelopeSettings,
                    ViewConst::GetMouseX, ViewConst::GetMouseY, ViewConst::IsCommandKeyDown, ViewConst::IsControlKeyDown,
                    ViewConst::IsShiftKeyDown, ViewConst::IsOptionKeyDown, ViewConst::IsMouseKeyDown,
                    ViewConst::Doubleclick, ViewConst::TrippleClick);
}

template <class... T>
std::tuple<T...> valuesOf(const std::tuple<T &...> &references)
{
    return references;
}

} // namespace module_globals

// Saves the modules' globals that tests change and puts them back when it ends, so no test
// leaves a line break, preferences, an error report, a document root or a click behind for
// the next. A progress window a test left open is closed. The view that last ran (gView) is
// left alone: a view clears it when it goes, and a saved one may be gone by then.
class ModuleGlobalsScope
{
public:
    ModuleGlobalsScope() : m_progressForm(std::move(AppConst::gProgressForm)) {}
    ~ModuleGlobalsScope()
    {
        module_globals::all() = std::move(m_saved);
        AppConst::gProgressForm = std::move(m_progressForm);
    }
    ModuleGlobalsScope(const ModuleGlobalsScope &) = delete;
    ModuleGlobalsScope &operator=(const ModuleGlobalsScope &) = delete;

private:
    decltype(module_globals::valuesOf(module_globals::all())) m_saved = module_globals::valuesOf(module_globals::all());
    std::unique_ptr<platform::Window> m_progressForm;
};
