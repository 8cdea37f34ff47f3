#pragma once

#include <QString>
#include <cstdint>

class EditPageHost;
class HelpDocument;

namespace platform {
class EditField;
class ListBox;
} // namespace platform

// The fields of the Edit page that hold one topic (title, condition, body, link grid,
// keywords, ID): filled from the model and stored back into it.
class TopicEditor
{
public:
    struct Fields
    {
        platform::EditField &title;
        platform::EditField &condition;
        platform::EditField &body;
        platform::ListBox &links;
        platform::EditField &keywords;
        platform::EditField &id;
    };

    TopicEditor(const Fields &fields, HelpDocument &doc, EditPageHost &host);

    // While code fills the fields, a change of the title field is no rename.
    class FillingEditor
    {
    public:
        explicit FillingEditor(TopicEditor &editor);
        ~FillingEditor();
        FillingEditor(const FillingEditor &) = delete;
        FillingEditor &operator=(const FillingEditor &) = delete;

    private:
        TopicEditor &m_editor;
        bool m_was;
    };
    bool filling() const { return m_fillingEditor; }

    // Topic n's fields from the model, and back.
    void load(std::int32_t n);
    void store(std::int32_t n);
    void empty();
    void emptyLinkGrid();
    void setReadOnly(bool readOnly);

    // A new link definition in the first free row of the grid; false when every row holds one.
    bool addLocalLink(const QString &words, const QString &target);
    // The fields of the edited topic, changed by commands that work on many topics; the next
    // store takes them.
    QString body() const;
    void setBody(const QString &text);
    QString keywords() const;
    void setKeywords(const QString &text);
    QString id() const;
    void setId(const QString &text);

    QString fOriginalTitle;

private:
    void storeLinkGrid(std::int32_t n);
    void storeKeywords(std::int32_t n);
    void renameReferences(const QString &oldTitle, const QString &newTitle);

    Fields m_fields;
    HelpDocument &m_doc;
    EditPageHost &m_host;
    bool m_fillingEditor = false;
};
