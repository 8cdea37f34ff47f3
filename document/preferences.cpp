// The preferences record and its XML form.
#include "document/preferences.h"

#include "platform/text_compare.h"
#include "platform/yield.h"
#include "xml/kv_xml.h"

#include <array>
#include <variant>

namespace {

const QString kPreferencesElement = QStringLiteral("VeltorinePreferences");

using Field = std::variant<std::int32_t AppOptions::*, bool AppOptions::*, QString AppOptions::*>;

// Ties an element name in the file to the AppOptions member it fills. The alternative the variant
// holds decides how store and append convert the value, so no separate type tag is kept.
struct Key
{
    const char *name;
    Field field;
};

// The file's key is the member's own identifier, turned into text by the preprocessor. Renaming a
// member of AppOptions therefore renames its key, and a value saved under the old name would no
// longer be found.
#define KEY(name) Key{#name, &AppOptions::name}

// The order the writer emits; the reader takes the keys in any order.
const std::array<Key, 38> kKeys{
    KEY(Version),
    KEY(ProjectFolder),
    KEY(ReportFolder),
    KEY(CodeLineEndings),
    KEY(ReportLineEndings),
    KEY(XMLLineEndings),
    KEY(LastHelpFileName),
    KEY(CopyCellExcludeAction),
    KEY(CopyCellExcludePicture),
    KEY(CopyCellExcludeText),
    KEY(PageSetup),
    KEY(FindWholeWords),
    KEY(SearchInName),
    KEY(AutoDetectLineEndings),
    KEY(LineEndingRetention),
    KEY(VerifyDuplicateTopicTitle),
    KEY(DuplicateGlobalLinkDefinition),
    KEY(VerifyInvalidTopicCondition),
    KEY(VerifyInvalidTagSyntax),
    KEY(VerifyInvalidLink),
    KEY(VerifyInvalidLinkDefinition),
    KEY(VerifyUnusedLinkDefinition),
    KEY(VerifyTopicWithoutIndexWords),
    KEY(VerifyUndefinedImageReference),
    KEY(VerifyUnusedImage),
    KEY(VerifyDeleteUnusedLinkDefinition),
    KEY(VerifyDeleteUnusedImage),
    KEY(VerifyUnusedAction),
    KEY(VerifyDeleteUnusedAction),
    KEY(VerifyUnusedCondition),
    KEY(VerifyUnusedParameter),
    KEY(VerifyUndefinedParameterReference),
    KEY(VerifyUndefinedActionReference),
    KEY(VerifyUndefinedActionTopic),
    KEY(VerifyUnusedTable),
    KEY(VerifyDeleteUnusedTable),
    KEY(VerifyUndefinedTableReference),
    KEY(GotoWhat),
};

#undef KEY

// Scans the table in order and gives null for a name it does not hold; OptionsFromTree then skips
// that child and reads on, so an unknown key does not make the file invalid.
const Key *keyNamed(const QString &name)
{
    for (const Key &key : kKeys) {
        if (platform::equalsIgnoringCase(name, QLatin1String(key.name)))
            return &key;
    }
    return nullptr;
}

// A CDATA section's content without its markers; any other value as it stands.
QString plainText(const QString &value)
{
    static const QLatin1String open("<![CDATA[");
    static const QLatin1String close("]]>");
    // The markers are 9 and 3 characters long, so "<![CDATA[abc]]>" with its 15 characters gives
    // mid(9, 3), "abc", and a bare pair of markers gives an empty text.
    if (value.startsWith(open) && value.endsWith(close) && value.size() >= open.size() + close.size())
        return value.mid(open.size(), value.size() - open.size() - close.size());
    return value;
}

void store(const Key &key, const KvXML &node, AppOptions &options)
{
    std::visit(
        [&](auto member) {
            using Value = std::remove_cvref_t<decltype(options.*member)>;
            // options.*member is an lvalue, so its decltype is a reference; unless that is
            // stripped first, neither comparison would match and numbers would fall into the text
            // branch.
            if constexpr (std::is_same_v<Value, std::int32_t>)
                options.*member = node.GetInt();
            else if constexpr (std::is_same_v<Value, bool>)
                options.*member = node.GetBool();
            else
                options.*member = plainText(node.GetStr());
        },
        key.field);
}

// The counterpart of store: the same member type must choose matching Add and Get calls, or a
// written value would not read back. Texts go to AddStr as they are, with no CDATA markers added
// here.
void append(const Key &key, const AppOptions &options, KvXML &element)
{
    const QString name = QLatin1String(key.name);
    std::visit(
        [&](auto member) {
            using Value = std::remove_cvref_t<decltype(options.*member)>;
            if constexpr (std::is_same_v<Value, std::int32_t>)
                element.AddInt(name, options.*member);
            else if constexpr (std::is_same_v<Value, bool>)
                element.AddBool(name, options.*member);
            else
                element.AddStr(name, options.*member);
        },
        key.field);
}

bool isElement(const KvXML &node) { return node.fNodeType == TXMLNode::Element; }

} // namespace

// Sets only the members named here and leaves the others as they are, so the record must be blank
// beforehand; LoadOptionsAtStartUp assigns AppOptions{} before the call.
void SetFirstRunOptions(AppOptions &options)
{
    const QString macintosh = QStringLiteral("Macintosh");
    options.Version = 4;
    options.CodeLineEndings = macintosh;
    options.XMLLineEndings = macintosh;
    options.ReportLineEndings = macintosh;
    options.FindWholeWords = true;
    options.AutoDetectLineEndings = true;
    options.VerifyDuplicateTopicTitle = true;
    options.VerifyInvalidTopicCondition = true;
    options.VerifyInvalidTagSyntax = true;
    options.VerifyInvalidLink = true;
    options.VerifyInvalidLinkDefinition = true;
    options.VerifyUnusedLinkDefinition = true;
    options.VerifyTopicWithoutIndexWords = true;
    options.VerifyUndefinedImageReference = true;
    options.VerifyUnusedImage = true;
    options.DuplicateGlobalLinkDefinition = true;
}

void OptionsToTree(const AppOptions &options, TXMLNode &root)
{
    const KvXMLRef element = root.CreateChildNode(0, TXMLNode::Element);
    // The identifying name is the Name attribute, the same one OptionsFromTree compares, so both
    // sides must use it alike.
    element->SetAttribute(QStringLiteral("Name"), kPreferencesElement);
    for (const Key &key : kKeys)
        append(key, options, *element);
}

OptionsRead OptionsFromTree(const TXMLNode &root, AppOptions &options)
{
    std::int32_t cursor = 0;
    KvXMLRef top;
    while (root.IterateChildren(cursor, top)) {
        // Comments and the like between elements are no elements of the file.
        if (!isElement(*top))
            continue;
        if (!platform::equalsIgnoringCase(top->Attribute(QStringLiteral("Name")), kPreferencesElement))
            return OptionsRead::NotPreferences;
        std::int32_t inner = 0;
        KvXMLRef child;
        while (top->IterateChildren(inner, child)) {
            // Either node type may carry a key. A key that occurs twice is stored twice, so the
            // later child's value stands.
            if (isElement(*child) || child->fNodeType == TXMLNode::CDATAElement) {
                if (const Key *key = keyNamed(child->Attribute(QStringLiteral("Name"))))
                    store(*key, *child, options);
            }
            platform::yield();
        }
        platform::yield();
    }
    return OptionsRead::Read;
}
