/*
 * Builds the texts of the tag menu and maps a chosen text back to its tag letter. Both directions
 * use the same table and customItem, so a text made by popupItems is found again by letterOf as
 * long as the style names have not changed in between. The two kind tests then sort the letters; a
 * custom style's digit belongs to neither kind.
 */
#include "app/tag_items.h"

#include "platform/text_compare.h"
#include "platform/yield.h"
#include "styles/custom_tag_slots.h"

namespace TagItems {

namespace {

struct FixedItem
{
    const char *text;
    char16_t letter;
};

// The order here is the menu order. Each letter is stored beside its text and not parsed from it,
// so the two must be changed together.
constexpr FixedItem kFixedItems[] = {
    {"HEADER %H[header style]", u'H'}, {"ITALIC %I[italic text]", u'I'},
    {"UNDERLINE %U[underline text]", u'U'}, {"BOLD %B[bold text]", u'B'},
    {"LINK %@[matching words]", u'@'}, {"PURPLE %P[purple text]", u'P'},
    {"GREEN %G[green text]", u'G'}, {"RED %R[red text]", u'R'},
    {"YELLOW %Y[yellow text]", u'Y'}, {"IMAGE %$[image properties]", u'$'},
    {"ACTION %A[action text]", u'A'}, {"LIST %L[list properties]", u'L'},
    {"TABLE %T[table text]", u'T'},
};

bool oneOf(QChar letter, const char16_t *letters)
{
    // The loop ends at the terminating zero before comparing it, so a null letter matches nothing.
    for (const char16_t *l = letters; *l; ++l) {
        if (letter == QChar(*l))
            return true;
    }
    return false;
}

} // namespace

QStringList fixedItems()
{
    QStringList items;
    for (const FixedItem &item : kFixedItems)
        items << QString::fromUtf8(item.text);
    return items;
}

QString customItem(const QString &name, int n)
{
    return name + QStringLiteral(" %") + QString::number(n) + QStringLiteral("[custom style]");
}

QStringList popupItems(const CustomTagSlots &styles)
{
    QStringList items = fixedItems();
    for (int n = 1; n <= CustomTagSlots::LastCustomTag; ++n) {
        // Unnamed slots are skipped but numbers do not shift: with only slot 4 named, its item
        // still says %4.
        if (!styles.fCustomTagTagName[n].isEmpty())
            items << customItem(styles.fCustomTagTagName[n], n);
        platform::yield();
    }
    return items;
}

QChar letterOf(const QString &item, const CustomTagSlots &styles)
{
    for (const FixedItem &fixed : kFixedItems) {
        if (platform::equalsIgnoringCase(item, QString::fromUtf8(fixed.text)))
            return QChar(fixed.letter);
    }
    for (int n = 1; n <= CustomTagSlots::LastCustomTag; ++n) {
        const QString &name = styles.fCustomTagTagName[n];
        if (!name.isEmpty() && platform::equalsIgnoringCase(item, customItem(name, n)))
            return QChar(char16_t(u'0' + n));
        platform::yield();
    }
    return {};
}

// Case matters here, unlike in letterOf: the letter must be upper case.
bool isTextKind(QChar letter) { return oneOf(letter, u"HIUB@PGRY"); }

bool isAttributeKind(QChar letter) { return oneOf(letter, u"$ATL"); }

} // namespace TagItems
