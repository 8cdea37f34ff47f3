/*
 * Checks the numbers and titles inside a loaded document against the lists they point into, and
 * returns plain text lists that a test can compare as a whole. unresolvedReferences builds four
 * lookups over the document, then walks topics, global links, actions and tables in that order and
 * adds its findings to one list; an empty list means that everything resolved. Lists count from 1,
 * so a number of 0 or below resolves to nothing. The document is read and not changed.
 */
#pragma once

#include "actions/action_slots.h"
#include "document/help_document.h"
#include "foundation/attribute_string.h"
#include "images/hot_spot_list.h"
#include "platform/text_compare.h"

#include <QRegularExpression>
#include <QStringList>

// Every reference of a document that names nothing: image, action and table tags, hot spots,
// table cells, topic-kind actions and the topic titles of local and global links. Each is
// described by where it stands, so a failure says what points nowhere.
inline QStringList unresolvedReferences(const HelpDocument &doc)
{
    QStringList missing;
    // Caps the range at MaxImages too, so a count larger than the list cannot lead to a read past
    // its end. A picture inside the range with an empty pixel string counts as missing.
    const auto picture = [&doc](std::int32_t n) {
        return n >= 1 && n <= std::min(doc.fImageCount, HelpDocument::MaxImages) && !doc.fImagePixelString[n].isEmpty();
    };
    const auto action = [&doc](std::int32_t n) {
        return n >= 1 && n <= doc.fActionCount && !doc.fActionTitle[n].isEmpty();
    };
    // A place within the count may hold no table, so the pointer is tested before the title is
    // read.
    const auto table = [&doc](std::int32_t n) {
        return n >= 1 && n <= doc.fTableCount && doc.fTable[n] && !doc.fTable[n]->fTitle.isEmpty();
    };
    // Titles match without regard to letter case, so a link to "welcome" finds the topic
    // "Welcome".
    const auto topic = [&doc](const QString &title) {
        for (std::int32_t t = 1; t <= doc.fTopicCount; ++t) {
            if (platform::equalsIgnoringCase(doc.fTopicTitle[t], title))
                return true;
        }
        return false;
    };

    // Captures the letter and the text up to the first closing bracket: %A[Run//5] gives A and
    // Run//5. A tag without its closing bracket does not match and is passed over as plain text.
    static const QRegularExpression tag(QStringLiteral("%([$AaTt])\\[([^\\]]*)\\]"));
    for (std::int32_t t = 1; t <= doc.fTopicCount; ++t) {
        const QString where = QStringLiteral("topic \"") + doc.fTopicTitle[t] + QStringLiteral("\": ");
        auto tags = tag.globalMatch(doc.fTopicBody[t].text());
        while (tags.hasNext()) {
            const auto m = tags.next();
            // Folds %a and %t into %A and %T; the dollar sign is unaffected.
            const QChar letter = m.captured(1)[0].toUpper();
            const QString text = m.captured(2);
            if (letter == u'$') {
                AttributeCollection attributes;
                AppConst::ImageCaptionParse(text, attributes);
                if (!picture(attributes.number(QStringLiteral("ImageID"))))
                    missing << where + m.captured(0);
                for (const Hotspot &spot : HotspotList::read(attributes.text(QStringLiteral("Hotspots")))) {
                    // 0 means that the spot runs no action. A negative number is not excused and
                    // is reported.
                    if (spot.action != 0 && !action(spot.action))
                        missing << where + QStringLiteral("hot spot of ") + m.captured(0);
                }
            } else if (letter == u'A') {
                // Takes the field between the first and second pair of slashes, so Run//5//note
                // yields 5 and the note is ignored.
                if (!action(platform::leadingNumber(text.section(QStringLiteral("//"), 1, 1))))
                    missing << where + m.captured(0);
            } else if (!table(platform::leadingNumber(text))) {
                // Reached for table tags alone, as the pattern lets no other letter through.
                missing << where + m.captured(0);
            }
        }
        // The cells are filled from 1 without gaps, so the first empty matching word ends the
        // topic's links.
        for (std::int32_t k = 1; k <= HelpDocument::MaxTopicCells && !doc.fTopicLinksMatchingWord[t][k].isEmpty(); ++k) {
            if (!topic(doc.fTopicLinksTopicTitle[t][k]))
                missing << where + QStringLiteral("link to ") + doc.fTopicLinksTopicTitle[t][k];
        }
    }
    for (std::int32_t k = 1; k <= doc.fGlobalLinkCount; ++k) {
        if (!topic(doc.fGlobalLinksTopicTitle[k]))
            missing << QStringLiteral("global link to ") + doc.fGlobalLinksTopicTitle[k];
    }
    for (std::int32_t n = 1; n <= doc.fActionCount; ++n) {
        // Edit1 is looked up as a topic title for actions of the topic kind alone; for other kinds
        // it is not examined.
        if (doc.fActionMacOSXAction[n] == ActionKind::Topic && !topic(doc.fActionMacOSXEdit1[n]))
            missing << QStringLiteral("action \"") + doc.fActionTitle[n] + QStringLiteral("\"");
    }
    for (std::int32_t n = 1; n <= doc.fTableCount; ++n) {
        const TableRec *record = doc.fTable[n].get();
        // An empty place is no failure in itself. It is reported when a table tag names it,
        // through the lookup above.
        if (!record)
            continue;
        // Rows can have different numbers of cells, so the inner bound is asked for row by row and
        // leftovers past it are not checked.
        for (std::int32_t r = 1; r <= record->rowsInUse(); ++r) {
            for (std::int32_t c = 1; c <= record->cellsInUse(r); ++c) {
                const QString cell = QStringLiteral("table \"%1\" cell %2,%3").arg(record->fTitle).arg(r).arg(c);
                // As with hot spots, 0 stands for no picture and no action in a cell.
                if (record->fRowColImageID(r, c) != 0 && !picture(record->fRowColImageID(r, c)))
                    missing << cell + QStringLiteral(" picture");
                if (record->fRowColActionID(r, c) != 0 && !action(record->fRowColActionID(r, c)))
                    missing << cell + QStringLiteral(" action");
            }
        }
    }
    return missing;
}

inline QStringList topicTitles(const HelpDocument &doc)
{
    QStringList titles;
    for (std::int32_t t = 1; t <= doc.fTopicCount; ++t)
        titles << doc.fTopicTitle[t];
    return titles;
}
