#pragma once

#include "foundation/bounded_array.h"

#include <QString>
#include <cstdint>
#include <functional>

class HelpDocument;

// The codes of the tag table. A tag letter opens one of them; every "]" that ends a tag
// writes End.
namespace TagCode {
inline constexpr std::int32_t Header = 1;
inline constexpr std::int32_t Italic = 2;
inline constexpr std::int32_t Underline = 3;
inline constexpr std::int32_t Bold = 4;
inline constexpr std::int32_t Link = 5;
inline constexpr std::int32_t Purple = 6;
inline constexpr std::int32_t Green = 7;
inline constexpr std::int32_t Red = 8;
inline constexpr std::int32_t Yellow = 9;
inline constexpr std::int32_t Image = 10;
inline constexpr std::int32_t Action = 11;
inline constexpr std::int32_t Table = 12;
inline constexpr std::int32_t ListItem = 13;
inline constexpr std::int32_t End = 14;
inline constexpr std::int32_t CustomStyle1 = 21; // custom styles 1 to 9 are 21 to 29
inline constexpr std::int32_t CustomStyle9 = 29;
} // namespace TagCode

// The mark-up scanner of a topic view: turns a topic body into its visible text and a flat
// table of tags (code, position in the visible text, property). The topic view holds the
// table and lays the text out from it; the verifier scans on a scratch instance.
//
// Mark-up: "%" + tag letter + "[" opens a tag, the next "]" ends it; tags do not nest (a new
// opening tag replaces the open one). "%X[c]" makes c stand for "]" in the visible text.
class TopicMarkup
{
public:
    static constexpr std::int32_t MaxTags = 1000;

    // The link check gets the visible text so far, the position of the link's opening tag and
    // the scanner's position at its "]"; the action check gets the action number.
    using LinkCheck = std::function<bool(const QString &text, std::int32_t start, std::int32_t stop)>;
    using ActionCheck = std::function<bool(std::int32_t actionID)>;

    // Without a document no link or action is valid (scans that keep every tag need none).
    TopicMarkup() = default;
    // Links and actions are judged on the document, which must outlive the scanner; titleLabel
    // gives the text of the title label of the page that shows the view (every "&" doubled).
    TopicMarkup(const HelpDocument &doc, std::function<QString()> titleLabel);

    // Replace the checks (tests, or a view that judges differently).
    void setLinkCheck(LinkCheck check) { m_linkCheck = std::move(check); }
    void setActionCheck(ActionCheck check) { m_actionCheck = std::move(check); }

    // Empties the tag table, scans text and returns its visible text. With ignoreConditions
    // every link and action tag is kept; otherwise an invalid link becomes plain text and an
    // invalid action disappears. The table holds MaxTags entries: an opening tag is recorded
    // only while there is room for it and its end entry; a tag that is not recorded still
    // ends at its "]", its text shows as plain text and a block's or action's content is
    // dropped, as for an invalid action.
    QString ScanTags(const QString &text, bool ignoreConditions);

    // Appends one entry at tag position `position` - 1 (position is the 1-based counter of
    // the next visible character). Does nothing when the table is full.
    void AddTag(std::int32_t code, std::int32_t position);

    // Drops trailing CRs down to one.
    static QString RemovePriorBlanks(const QString &text);

    bool ConditionalState(const QString &text, std::int32_t start, std::int32_t stop) const;
    bool ConditionalAction(std::int32_t actionID) const;

    // The tag table, entries 1 to fTagCount (entry 0 unused). Entries past fTagCount keep
    // what an earlier scan left.
    std::int32_t fTagCount = 0;
    BoundedArray<std::int32_t, MaxTags> fTagCodes;
    BoundedArray<std::int32_t, MaxTags> fTagChPos;
    BoundedArray<QString, MaxTags> fTagProperties;
    bool InTag = false;

private:
    void endTag(const QString &text, qsizetype &i);

    LinkCheck m_linkCheck;
    ActionCheck m_actionCheck;

    // State of one scan.
    QString m_visible;
    std::int32_t m_position = 1;
    bool m_ignoreConditions = false;
    bool m_image = false;
    bool m_action = false;
    bool m_list = false;
    bool m_table = false;
    // Code of an open tag that found the table full (0: none).
    std::int32_t m_unrecorded = 0;
};
