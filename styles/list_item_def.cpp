/*
 * Converts a list item between a keyed attribute collection and one joined string. Both directions
 * walk the same field table, so the order and kind given there decide how a value is written and
 * how it is read back. Each builds its result aside and replaces the caller's argument only at the
 * end.
 */
#include "styles/list_item_def.h"

#include "platform/text_compare.h"

#include <QStringList>
#include <array>
#include <utility>

namespace {

enum class Kind { Word, Text, Flag };

struct Field
{
    const char *key;
    Kind kind;
};

// The order here is the stored format: moving, inserting or removing an entry shifts the later
// fields of definitions already written.
constexpr std::array<Field, 18> kFields{{
    {"Bullet", Kind::Word},  {"BulletColor", Kind::Word},    {"Text1", Kind::Text},
    {"Color1", Kind::Word},  {"B1", Kind::Flag},             {"I1", Kind::Flag},
    {"Text2", Kind::Text},   {"Color2", Kind::Word},         {"B2", Kind::Flag},
    {"I2", Kind::Flag},      {"Text3", Kind::Text},          {"Color3", Kind::Word},
    {"B3", Kind::Flag},      {"I3", Kind::Flag},             {"Leading", Kind::Flag},
    {"Inside", Kind::Flag},  {"Trailing", Kind::Flag},       {"BackgroundColor", Kind::Word},
}};

const QString kSeparator = QStringLiteral("//");

} // namespace

void ListItemBuild(QString &definition, const AttributeCollection &collection)
{
    QStringList fields;
    for (const Field &field : kFields) {
        const QLatin1String key(field.key);
        switch (field.kind) {
        case Kind::Text:
            fields << AppConst::AddEscape(collection.text(key));
            break;
        case Kind::Flag:
            fields << (collection.boolean(key) ? QStringLiteral("1") : QStringLiteral("0"));
            break;
        // A word goes in unescaped, so it must not contain "//" itself, or the fields after it
        // would shift on reading.
        case Kind::Word:
            fields << collection.text(key);
            break;
        }
    }
    definition = fields.join(kSeparator);
}

void ListItemParse(const QString &definition, AttributeCollection &collection)
{
    AttributeCollection parsed;
    qsizetype start = 0;
    bool usedUp = false;
    for (const Field &field : kFields) {
        // Field n runs up to the n-th separator; the last one present runs to the end.
        QString value;
        if (!usedUp) {
            // For "Dot//Red", Bullet takes "Dot" and start becomes 5; BulletColor finds no further
            // separator, takes "Red" and sets usedUp, so the other keys are added from an empty
            // value.
            const qsizetype at = definition.indexOf(kSeparator, start);
            if (at < 0) {
                value = definition.mid(start);
                usedUp = true;
            } else {
                value = definition.mid(start, at - start);
                start = at + kSeparator.size();
            }
        }
        const QLatin1String key(field.key);
        switch (field.kind) {
        case Kind::Text:
            parsed.addText(key, AppConst::RemoveEscape(value));
            break;
        case Kind::Flag:
            parsed.addBoolean(key, platform::leadingNumber(value) == 1);
            break;
        case Kind::Word:
            parsed.addText(key, value);
            break;
        }
    }
    collection = std::move(parsed);
}
