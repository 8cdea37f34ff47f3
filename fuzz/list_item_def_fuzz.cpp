// A list item's definition as a topic's list tag holds it: read, written again and read back,
// as the list item dialog does when it is opened and closed with OK.
#include "fuzz/fuzz_support.h"
#include "styles/list_item_def.h"

#include <QStringList>

namespace {
const char *const kWords[] = {"Bullet", "BulletColor", "Color1", "Color2", "Color3", "BackgroundColor"};
} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) { return 0; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const fuzz::InputScope scope;
    const QString definition = fuzz::utf8Of(data, size);

    AttributeCollection parsed;
    ListItemParse(definition, parsed);
    if (parsed.count() != 18)
        fuzz::fail("a parse does not give eighteen keys");

    QString built;
    ListItemBuild(built, parsed);
    AttributeCollection again;
    ListItemParse(built, again);
    QString rebuilt;
    ListItemBuild(rebuilt, again);

    // Words and colour names are written as they stand, so one with a slash can make or move
    // a separator; the round trip holds for the others.
    bool wordsPlain = true;
    for (const char *word : kWords)
        wordsPlain = wordsPlain && !parsed.text(QLatin1String(word)).contains(u'/');
    if (wordsPlain && rebuilt != built)
        fuzz::fail("parse and build do not give back what build made");
    if (wordsPlain && built.split(QStringLiteral("//")).size() != 18)
        fuzz::fail("a built definition does not split into eighteen fields");

    // The dialog's round trip: what it shows of a definition and writes back is the same
    // collection, unless a word moved a separator or a text already held an escape.
    bool textsUnescaped = true;
    for (const char *text : {"Text1", "Text2", "Text3"})
        textsUnescaped = textsUnescaped && !parsed.text(QLatin1String(text)).contains(QStringLiteral("&#$"));
    if (wordsPlain && textsUnescaped) {
        for (const char *key : {"Bullet", "BulletColor", "Text1", "Color1", "B1", "I1", "Text2", "Color2", "B2", "I2",
                                "Text3", "Color3", "B3", "I3", "Leading", "Inside", "Trailing", "BackgroundColor"}) {
            if (parsed.text(QLatin1String(key)) != again.text(QLatin1String(key)))
                fuzz::fail("parse, build and parse again give another collection");
        }
    }

    // Texts are escaped: only a word can bring a bracket that would close the tag.
    bool wordsBracketFree = true;
    for (const char *word : kWords) {
        const QString value = parsed.text(QLatin1String(word));
        wordsBracketFree = wordsBracketFree && !value.contains(u'[') && !value.contains(u']');
    }
    if (wordsBracketFree && (built.contains(u'[') || built.contains(u']')))
        fuzz::fail("a built definition holds a bracket");
    for (const char *text : {"Text1", "Text2", "Text3"}) {
        const QString value = parsed.text(QLatin1String(text));
        if (wordsPlain && !value.contains(QStringLiteral("&#$")) && again.text(QLatin1String(text)) != value)
            fuzz::fail("a text does not come back from build and parse");
    }
    return 0;
}
