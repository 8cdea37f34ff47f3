/*
 * Checks that IDforTitle keeps only unaccented letters and digits of a title and cuts the result
 * to forty characters. Each row of the table runs as a test of its own.
 */
#include "app/default_topic_id.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct IDCase
{
    std::string name;
    QString title;
    QString id;
};

void PrintTo(const IDCase &c, std::ostream *os) { *os << c.name; }

// The third row shows that dropping comes before cutting: its 44 characters lose 4 and give 40,
// where cutting first would leave 36.
std::vector<IDCase> idCases()
{
    const QString fifty = QString(50, u'x');
    const QString forty = QString(40, u'y');
    return {
        {"PunctuationAndBlanksDropped", "2.1 Getting Started!", "21GettingStarted"},
        {"CutToForty", fifty, QString(40, u'x')},
        {"BlanksDoNotCountTowardsForty", forty.left(20) + "  - " + forty.mid(20), forty},
        {"HyphenDropped", "A-B", "AB"},
        {"NoLettersNoID", "*** ---", ""},
        {"AccentedLettersDropped", QString::fromUtf8("Caf\u00e9 Men\u00fc"), "CafMen"},
    };
}

class IDforTitleTest : public ::testing::TestWithParam<IDCase>
{
};

TEST_P(IDforTitleTest, MakesTheDefaultID) { EXPECT_EQ(IDforTitle(GetParam().title), GetParam().id); }

INSTANTIATE_TEST_SUITE_P(DefaultTopicID, IDforTitleTest, ::testing::ValuesIn(idCases()),
                         [](const auto &info) { return info.param.name; });

} // namespace
