#pragma once

#include <QString>
#include <cstdint>

class HelpDocument;
class EditPage;

// The operations of the group command over the topics first to last of the outline, each
// on the model as the earlier ones left it. Keywords, IDs and bodies of the topic being
// edited go into its Edit page fields, which the next store of the topic takes; every other
// topic is changed in the model. Outline edits do not mark the document changed.
class GroupOperations
{
public:
    GroupOperations(EditPage &page, std::int32_t first, std::int32_t last);

    // Outline
    // One question, then the range removed topic by topic from the last to the first, each
    // by its place in the outline.
    void deleteTopics();
    // Every topic of the range moved by offset levels; refused (message 10020) where the
    // first topic would stand more than one level below its predecessor or a topic would
    // go above the top level. A range starting at topic 1 is left alone.
    void changeLevel(std::int32_t offset);
    // The range sorted by title ignoring case, equal titles keeping their order; refused
    // (message 10021) unless every topic of the range is at one level.
    void alphabetize();

    // Topic fields
    void copyTitleToIndex();
    void defaultIDs();
    void globalLinkPerTitle();
    void linkMatchingWords(bool firstOnly);

    // The IDs of the range, one a line, into a text file the author names; a failed write
    // is reported with its path.
    void listIDs();

private:
    HelpDocument &doc() const;
    // Selects topic t in the Edit outline by its place, opening its parents when needed,
    // and loads it into the editor.
    void selectTopic(std::int32_t t);
    // The outline listed anew, then its first topic of the range selected.
    void showRangeAgain();

    EditPage &m_page;
    std::int32_t m_first;
    std::int32_t m_last;
};
