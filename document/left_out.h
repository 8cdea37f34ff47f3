#pragma once

#include "xml/fast_tree.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

// What a read left out of a file that goes beyond the model's ranges: for each kind, how many
// the file holds and how many the model kept. Such a file is never written over: what it
// holds beyond the ranges would be lost.
class LeftOut
{
public:
    enum class Kind { Topics, GlobalLinks, Conditionals, Actions, Tables, Keywords, TopicLinks, CustomStyles, Pictures };

    // A list that reaches `reach` (its "Count" or its furthest item) where the model has
    // `last` slots; noted only when it reaches further.
    void noteList(Kind kind, std::int64_t reach, std::int32_t last);
    // The same for one topic's cell list; each topic whose list reaches further is counted.
    void noteCells(Kind kind, std::int64_t reach, std::int32_t last);
    // A numbered picture: kept when its number is one of the model's picture slots.
    void notePicture(bool kept);

    bool empty() const;
    // The box's text, with the path of the file in the user's form.
    QString report(const QString &path) const;

private:
    QStringList lines() const;

    struct Tally
    {
        std::int64_t inFile = 0;
        std::int64_t kept = 0;
        std::int32_t topics = 0; // the topics whose cell list reaches further
    };
    std::array<Tally, 9> m_tally{};
};

// How far a list reaches in the file: its "Count" when `counted`, or the furthest position
// past `last` that holds an element named `item` when that lies further.
std::int64_t listReach(const xml::Element &list, QLatin1String item, std::int32_t last, bool counted = true);
