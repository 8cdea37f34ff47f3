// The preferences file at GeneralConst::gOptionName, and the start-up step that reads it.
#include "document/preferences.h"

#include "foundation/app_string.h"
#include "foundation/error_report.h"
#include "foundation/line_break.h"
#include "foundation/option_name.h"
#include "foundation/path_helpers.h"
#include "foundation/report_boxes.h"
#include "foundation/strings.h"
#include "xml/kv_xml.h"

namespace {

constexpr std::int32_t kInvalidPreferences = 3;

// A preferences file holds 40 elements; one with vastly more is not read at all.
constexpr std::int64_t kMaxElements = 10000;

// Every whole-file operation on the shared root frees what it built before it returns.
struct SharedRoot
{
    SharedRoot() { XMLModule::gRootNode = KvXML::create(TXMLNode::DocumentRoot); }
    ~SharedRoot()
    {
        if (XMLModule::gRootNode)
            XMLModule::gRootNode->FreeNodes();
    }
    TXMLNode &node() const { return *XMLModule::gRootNode; }
};

void showInvalidPreferences(const QString &path)
{
    GeneralConst::gErrorString = Strings::MyGetString(kInvalidPreferences) + ViewConst::gCR + ViewConst::gCR +
                                 ViewConst::UserPath(path);
    GeneralConst::gConflictType = -1;
    GeneralLib::PoseConflictDialog();
}

} // namespace

OptionsRead ReadOptions()
{
    const SharedRoot root;
    root.node().setElementLimit(kMaxElements);
    root.node().ReadXMLRW(GeneralConst::gOptionName, false);
    return OptionsFromTree(root.node(), AppString::gAppOptions);
}

void WriteOptions()
{
    const SharedRoot root;
    OptionsToTree(AppString::gAppOptions, root.node());
    root.node().WriteXML(GeneralConst::gOptionName, QStringLiteral("text"));
}

std::optional<int> LoadOptionsAtStartUp()
{
    AppString::gAppOptions = AppOptions{};
    if (!ViewConst::FileExists(GeneralConst::gOptionName)) {
        SetFirstRunOptions(AppString::gAppOptions);
        return std::nullopt;
    }
    if (ReadOptions() == OptionsRead::Read)
        return std::nullopt;
    showInvalidPreferences(GeneralConst::gOptionName);
    // Quitting is no success: the program could not start as asked.
    return 1;
}
