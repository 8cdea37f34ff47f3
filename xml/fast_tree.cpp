#include "xml/fast_tree.h"

#include "platform/mac_roman.h"
#include "platform/text_compare.h"

namespace xml {

namespace {

template <class Char>
bool isAscii(std::basic_string_view<Char> text)
{
    for (const Char c : text) {
        if (std::make_unsigned_t<Char>(c) >= 0x80)
            return false;
    }
    return true;
}

inline char16_t asciiLower(char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; }

// A stored name against an ASCII one, letter case ignored. No other character folds to an
// ASCII letter, so a stored name with any other character is not equal to it.
template <class Char>
bool equalsAscii(std::basic_string_view<Char> stored, QLatin1String name)
{
    if (stored.size() != static_cast<size_t>(name.size()))
        return false;
    for (size_t i = 0; i < stored.size(); ++i) {
        const auto c = static_cast<char16_t>(std::make_unsigned_t<Char>(stored[i]));
        if (c >= 0x80 || asciiLower(c) != asciiLower(name[qsizetype(i)].unicode()))
            return false;
    }
    return true;
}

constexpr QLatin1String kName("Name");

} // namespace

QString toText(std::string_view bytes) { return platform::fromMacRoman(bytes.data(), qsizetype(bytes.size())); }

QString toText(std::u16string_view units) { return QString(reinterpret_cast<const QChar *>(units.data()), qsizetype(units.size())); }

template <class Char>
const typename BasicTree<Char>::Attribute *BasicElement<Char>::findAttribute(QLatin1String name) const
{
    const typename Tree::Node &n = node();
    for (std::uint32_t i = n.firstAttribute; i < n.firstAttribute + n.attributeCount; ++i) {
        const typename Tree::Attribute &a = m_tree->m_attributes[i];
        if (a.nameStart == Tree::Attribute::TagName ? equalsAscii(std::u16string_view(u"Name"), name)
                                                    : equalsAscii(m_tree->slice(a.nameStart, a.nameLength), name))
            return &a;
    }
    return nullptr;
}

template <class Char>
const typename BasicTree<Char>::Attribute *BasicElement<Char>::findAttribute(QStringView name) const
{
    const typename Tree::Node &n = node();
    for (std::uint32_t i = n.firstAttribute; i < n.firstAttribute + n.attributeCount; ++i) {
        const typename Tree::Attribute &a = m_tree->m_attributes[i];
        const QString held = a.nameStart == Tree::Attribute::TagName ? QString(kName)
                                                                      : toText(m_tree->slice(a.nameStart, a.nameLength));
        if (platform::equalsIgnoringCase(QStringView(held), name))
            return &a;
    }
    return nullptr;
}

template <class Char>
QString BasicElement<Char>::GetAttribute(QLatin1String name) const
{
    const typename Tree::Attribute *a = findAttribute(name);
    return a ? toText(m_tree->slice(a->valueStart, a->valueLength)) : QString();
}

template <class Char>
QString BasicElement<Char>::GetAttribute(const QString &name) const
{
    if (isAscii(std::u16string_view(reinterpret_cast<const char16_t *>(name.constData()), size_t(name.size())))) {
        const QByteArray latin = name.toLatin1();
        return GetAttribute(QLatin1String(latin));
    }
    const typename Tree::Attribute *a = findAttribute(QStringView(name));
    return a ? toText(m_tree->slice(a->valueStart, a->valueLength)) : QString();
}

template <class Char>
bool BasicElement<Char>::nameIs(QLatin1String name) const
{
    const typename Tree::Attribute *a = findAttribute(kName);
    return a ? equalsAscii(m_tree->slice(a->valueStart, a->valueLength), name) : name.isEmpty();
}

template <class Char>
QString BasicElement<Char>::attributeName(std::int32_t index) const
{
    if (index < 1 || index > attributeCount())
        return {};
    const typename Tree::Attribute &a = m_tree->m_attributes[node().firstAttribute + index - 1];
    return a.nameStart == Tree::Attribute::TagName ? QString(kName) : toText(m_tree->slice(a.nameStart, a.nameLength));
}

template <class Char>
QString BasicElement<Char>::attributeValue(std::int32_t index) const
{
    if (index < 1 || index > attributeCount())
        return {};
    const typename Tree::Attribute &a = m_tree->m_attributes[node().firstAttribute + index - 1];
    return toText(m_tree->slice(a.valueStart, a.valueLength));
}

template <class Char>
QString BasicElement<Char>::GetValue() const
{
    return toText(valueView());
}

template <class Char>
std::int32_t BasicElement<Char>::GetIntValue() const
{
    return platform::leadingNumber(GetValue());
}

template <class Char>
bool BasicElement<Char>::GetBoolValue() const
{
    return equalsAscii(valueView(), QLatin1String("true"));
}

template <class Char>
bool BasicElement<Char>::IterateChildren(std::int32_t &cursor, BasicElement &child) const
{
    const typename Tree::Node &n = node();
    if (n.childCount == 0)
        return false;
    ++cursor;
    if (cursor < 1 || cursor > static_cast<std::int32_t>(n.childCount))
        return false;
    child = BasicElement(m_tree, m_tree->m_children[n.firstChild + std::uint32_t(cursor) - 1]);
    return true;
}

template <class Char>
BasicElement<Char> BasicElement<Char>::childAt(std::int32_t index) const
{
    const typename Tree::Node &n = node();
    if (index < 1 || index > static_cast<std::int32_t>(n.childCount))
        return {};
    return BasicElement(m_tree, m_tree->m_children[n.firstChild + std::uint32_t(index) - 1]);
}

template class BasicElement<char>;
template class BasicElement<char16_t>;

} // namespace xml
