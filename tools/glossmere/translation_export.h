#pragma once

#include <QString>

class HelpDocument;

// Builds the text of a translation file: every translatable text of the document as an
// entry, in groups (window titles, all global links, each action, each table, each topic).
class TranslationWriter
{
public:
    // With default strings each translation line starts as a copy of its source text.
    explicit TranslationWriter(bool defaultStrings);

    // One entry: the key (with its "%%") and the source text, then the translation line.
    void Append(const QString &key, const QString &text);
    // Closes a group.
    void AppendBlank();

    const QString &fReport() const { return m_report; }

private:
    bool m_defaultStrings;
    QString m_report;
};

QString TranslationFileText(const HelpDocument &doc, bool defaultStrings);
