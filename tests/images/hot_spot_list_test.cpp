/*
 * Checks the text form of a picture's hot spots in both directions: bars part the records, and
 * commas part their numbers, which are top, left, bottom, right and action. Reading tolerates
 * missing, extra and malformed fields, while writing gives one plain form that reads back to the
 * same records. Two parameterised suites run their tables through the list functions, and a last
 * test covers which action numbers a record may refer to.
 */
#include "images/hot_spot_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Found by argument lookup, so beside the record type's namespace.
void PrintTo(const Hotspot &h, std::ostream *os)
{
    *os << "(" << h.top << "," << h.left << "," << h.bottom << "," << h.right << " -> " << h.action << ")";
}

namespace {

struct ReadCase
{
    std::string name;
    QString list;
    std::vector<Hotspot> records;
};

// GoogleTest calls this to describe a parameter, which it would otherwise print as raw bytes.
void PrintTo(const ReadCase &c, std::ostream *os) { *os << c.name; }

class HotspotListRead : public ::testing::TestWithParam<ReadCase>
{
};

// Every reader (the topic view, the editor, the verifier) must see the same records.
TEST_P(HotspotListRead, ReadsEveryRecordByTheNumberRule)
{
    EXPECT_EQ(HotspotList::read(GetParam().list), GetParam().records);

    std::vector<Hotspot> oneByOne;
    HotspotList::Reader reader(GetParam().list);
    // The nines expose a field the reader fails to set: "10,20" must give 0, not a leftover 9, for
    // the last three.
    Hotspot h{9, 9, 9, 9, 9};
    while (reader.next(h))
        oneByOne.push_back(h);
    EXPECT_EQ(oneByOne, GetParam().records);
    EXPECT_FALSE(reader.next(h)) << "a finished reader stays finished";
}

// A text with n bars holds n + 1 records, so "|" gives two all-zero ones, but the empty text gives
// none. In a field, leading blanks and a plus sign are accepted, ".5" gives 0, and values beyond
// 32 bits stop at the nearest limit.
const ReadCase kReadCases[] = {
    {"EmptyTextIsTheEmptyList", "", {}},
    {"OneRecord", "10,20,30,40,3", {{10, 20, 30, 40, 3}}},
    {"RecordsInOrder", "10,20,30,40,2|5,5,50,50,0", {{10, 20, 30, 40, 2}, {5, 5, 50, 50, 0}}},
    {"MissingFieldsReadAsZero", "10,20", {{10, 20, 0, 0, 0}}},
    {"TrailingBarGivesAnEmptyRecord", "1,2,3,4,5|", {{1, 2, 3, 4, 5}, {}}},
    {"LeadingBarGivesAnEmptyRecord", "|1,2,3,4,5", {{}, {1, 2, 3, 4, 5}}},
    {"LoneBarIsTwoEmptyRecords", "|", {{}, {}}},
    {"EmptyFieldsReadAsZero", ",,,,7", {{0, 0, 0, 0, 7}}},
    {"ExtraFieldsAreIgnored", "1,2,3,4,5,6,7", {{1, 2, 3, 4, 5}}},
    {"NegativeValuesStay", "-10,-1,-0,3,-2", {{-10, -1, 0, 3, -2}}},
    {"NumberAtTheStartOfTheField", "12px,3.9,-3.9,+4,2x", {{12, 3, -3, 4, 2}}},
    {"NotANumberReadsAsZero", "abc,x1,.5,-,", {{0, 0, 0, 0, 0}}},
    {"LeadingBlanksAreSkipped", " 1,  2,\t3,4, 5", {{1, 2, 3, 4, 5}}},
    {"HugeValuesAreClamped", "99999999999,-99999999999,0,0,1",
     {{2147483647, -2147483647 - 1, 0, 0, 1}}},
    {"FieldSeparatorBelongsToItsRecordOnly", "1,2|3,4", {{1, 2, 0, 0, 0}, {3, 4, 0, 0, 0}}},
};

// The case names become part of the test names, so they must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(HotspotList, HotspotListRead, ::testing::ValuesIn(kReadCases),
                         [](const auto &info) { return info.param.name; });

struct WriteCase
{
    std::string name;
    std::vector<Hotspot> records;
    QString list;
};

void PrintTo(const WriteCase &c, std::ostream *os) { *os << c.name; }

class HotspotListWrite : public ::testing::TestWithParam<WriteCase>
{
};

TEST_P(HotspotListWrite, WritesWholeNumbersAndReadsBackTheSame)
{
    const QString list = HotspotList::write(GetParam().records);
    EXPECT_EQ(list, GetParam().list);
    // This holds for no records as well, because empty text reads as none and not as one all-zero
    // record.
    EXPECT_EQ(HotspotList::read(list), GetParam().records);
}

const WriteCase kWriteCases[] = {
    {"NoRecordsIsTheEmptyText", {}, ""},
    {"OneRecord", {{10, 20, 30, 40, 3}}, "10,20,30,40,3"},
    {"NoSeparatorBeforeTheFirstOrAfterTheLast", {{0, 0, 120, 300, 1}, {5, 6, 7, 8, 2}},
     "0,0,120,300,1|5,6,7,8,2"},
    // The editor never stores such a record, but what it is given it writes as it reads.
    {"AllZeroRecordKeepsItsPlace", {{}, {1, 1, 1, 1, 1}}, "0,0,0,0,0|1,1,1,1,1"},
    {"NegativeAndExtremeValues", {{-1, 2147483647, -2147483647 - 1, 0, -5}},
     "-1,2147483647,-2147483648,0,-5"},
};

INSTANTIATE_TEST_SUITE_P(HotspotList, HotspotListWrite, ::testing::ValuesIn(kWriteCases),
                         [](const auto &info) { return info.param.name; });

TEST(HotspotRecord, RefersToAnActionOnlyFromOneToTheActionCount)
{
    // Action numbers start at 1 and end at this count, so 0, -1 and 4 refer to nothing, and with a
    // count of 0 even 1 does not.
    const std::int32_t actions = 3;
    EXPECT_FALSE((Hotspot{0, 0, 1, 1, 0}).refersToAction(actions));
    EXPECT_FALSE((Hotspot{0, 0, 1, 1, -1}).refersToAction(actions));
    EXPECT_TRUE((Hotspot{0, 0, 1, 1, 1}).refersToAction(actions));
    EXPECT_TRUE((Hotspot{0, 0, 1, 1, 3}).refersToAction(actions));
    EXPECT_FALSE((Hotspot{0, 0, 1, 1, 4}).refersToAction(actions));
    EXPECT_FALSE((Hotspot{0, 0, 1, 1, 1}).refersToAction(0));
}

} // namespace
