#pragma once

#include <QString>

class EditPage;

// The definition a new link tag's words get when they have none: in the edited topic's
// link grid, among the document's global links, or both.
class LinkDefinition
{
public:
    explicit LinkDefinition(EditPage &page) : m_page(page) {}

    // False when the author cancelled.
    bool DoLinkDefinition(QString &words);

private:
    EditPage &m_page;
};
