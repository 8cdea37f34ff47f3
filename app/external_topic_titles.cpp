#include "app/external_topic_titles.h"

#include "document/help_document.h"
#include "xml/node_children.h"
#include "xml/tree_file.h"
#include "platform/yield.h"

#include <new>

namespace {

// The first version from which titles are stored as hex-Unicode.
constexpr std::int32_t kHexTitlesVersion = 3;

template <class Visit>
void eachChildNamed(const xml::Element &parent, QLatin1String name, Visit visit)
{
    std::int32_t cursor = 0;
    xml::Element child;
    while (parent.IterateChildren(cursor, child)) {
        if (child.nameIs(name))
            visit(child);
        platform::yield();
    }
}

// The document's version as its "General" element states it; 1 when it states none.
std::int32_t versionOf(const xml::Element &document)
{
    std::int32_t version = 1;
    eachChildNamed(document, QLatin1String("General"), [&](const xml::Element &general) {
        eachChildNamed(general, QLatin1String("Version"), [&](const xml::Element &v) { version = v.GetIntValue(); });
    });
    return version;
}

} // namespace

QStringList ExternalTopicTitles(const QString &path)
{
    QStringList titles;
    try {
        xml::Tree tree;
        xml::readTreeFile(tree, path, HelpDocument::MaxFileElements);
        const xml::Element root = tree.root();
        if (root.isNull())
            return titles;
        eachChildNamed(root, QLatin1String("Veltorine"), [&](const xml::Element &document) {
            const bool hex = versionOf(document) >= kHexTitlesVersion;
            eachChildNamed(document, QLatin1String("Topics"), [&](const xml::Element &topics) {
                eachChildNamed(topics, QLatin1String("Topic"), [&](const xml::Element &topic) {
                    eachChildNamed(topic, QLatin1String("Title"),
                                   [&](const xml::Element &title) { titles << xml::textOf(title, hex); });
                });
            });
        });
    } catch (const std::bad_alloc &) {
        // A file too large to hold lists what was read before it ran out.
    }
    return titles;
}
