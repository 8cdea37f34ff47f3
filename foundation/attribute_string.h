#pragma once

#include <QString>
#include <cstdint>
#include <variant>
#include <vector>

// A keyed collection of texts, whole numbers and booleans, as the image and list-item
// attribute strings are read into. Keys match ignoring letter case; adding appends, and a
// look-up takes the first entry of its key.
class AttributeCollection
{
public:
    using Value = std::variant<QString, std::int32_t, bool>;

    void addText(const QString &key, const QString &value);
    void addNumber(const QString &key, std::int32_t value);
    void addBoolean(const QString &key, bool value);

    bool contains(const QString &key) const;
    // Null when the key is missing.
    const Value *find(const QString &key) const;
    std::int32_t count() const { return static_cast<std::int32_t>(m_entries.size()); }

    // Each reads any kind as the attribute string would hold it: numbers as their decimal
    // text, booleans as "1" or "0"; a missing key gives "", 0 or false.
    QString text(const QString &key) const;
    std::int32_t number(const QString &key) const;
    bool boolean(const QString &key) const;

private:
    struct Entry
    {
        QString key;
        Value value;
    };
    std::vector<Entry> m_entries;
};

// Image attribute strings: 22 fields joined by "//"; only the caption is escaped.
namespace AppConst {

// "[", "]" and "/" become "&#$1", "&#$2" and "&#$3", so free text cannot close a tag or
// form a separator. "&" itself is not escaped.
QString AddEscape(const QString &text);
QString RemoveEscape(const QString &text);

// Always the full form; values are written as they stand.
void ImageCaptionBuild(QString &attributes, const AttributeCollection &collection);
// Replaces collection with all thirty keys read from attributes. An empty field 4 marks
// the short form, whose colours, fonts, alignment, margins and hot spots take fixed values.
void ImageCaptionParse(const QString &attributes, AttributeCollection &collection);

} // namespace AppConst
