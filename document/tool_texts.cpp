/*
 * Gives condition names and topic conditions as hex digits, both through storedForm, which either
 * keeps the stored text or encodes the viewer's reading anew, and reads action texts according to
 * the document version.
 */
#include "document/tool_texts.h"

#include "foundation/hex_unicode.h"
#include "xml/node_children.h"

namespace {

bool isHexDigits(QStringView text)
{
    for (const QChar c : text) {
        if (!((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f')))
            return false;
    }
    return true;
}

QString storedForm(const QString &stored, std::int32_t version, const QString &read)
{
    // An empty text passes as hex digits, so a topic without a Condition child gives an empty
    // result from version 3 on, whatever read holds.
    if (version >= 3 && isHexDigits(stored))
        return stored;
    return ViewConst::UnicodeToHex(read);
}

} // namespace

namespace ToolTexts {

QString ConditionName(const QString &stored, std::int32_t version, const QString &read)
{
    return storedForm(stored, version, read);
}

QString TopicCondition(const xml::Element &topic, std::int32_t version, const QString &read)
{
    // The last Condition child counts, as in the topic reader.
    QString stored;
    std::int32_t position = 0;
    xml::Element c;
    while (topic.IterateChildren(position, c)) {
        if (c.nameIs(QLatin1String("Condition")))
            stored = c.GetValue();
    }
    return storedForm(stored, version, read);
}

QString DataValueMaybeUnicode(const xml::Element &node, std::int32_t oldVersion)
{
    return xml::textOf(node, oldVersion > 3);
}

} // namespace ToolTexts
