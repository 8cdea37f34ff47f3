#pragma once

class EditPage;

// The group dialog's operations on a range of the outline's topics.
class GroupCommand
{
public:
    explicit GroupCommand(EditPage &page) : m_page(page) {}

    void GroupBtnClick();

private:
    EditPage &m_page;
};
