/*
 * Checks the reading of translation files on texts in memory, without a window or a volume. Each
 * case is read to its end through GetNextKeyword, and then the entries and the reader's account of
 * why, where and at which key it stopped are compared. The line numbers matter because the import
 * shows them to the translator.
 */
#include "tools/glossmere/translation_file.h"
#include "tools/glossmere/translation_reader.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

struct ReadCase
{
    const char *name;
    QString text;
    // "Key=source=translation" per entry read.
    QStringList entries;
    TranslationReader::Stop stop;
    // Counts from 1; 0 goes with Stop::None.
    std::int32_t stopLine;
    // The unknown key without its "%%" and ":"; empty for the other kinds of stop.
    QString stopKey = {};
};

// Collects entries until GetNextKeyword returns false, which happens at a proper end and at a stop
// alike. The position starts at 1 and is carried from call to call.
QStringList entriesOf(TranslationReader &reader)
{
    QStringList read;
    std::int32_t position = 1;
    std::int32_t kind = 0;
    QString source;
    QString translation;
    while (reader.GetNextKeyword(position, kind, source, translation))
        read << TranslationFile::keyName(kind) + u'=' + source + u'=' + translation;
    return read;
}

void PrintTo(const ReadCase &c, std::ostream *os) { *os << c.name; }

class TranslationReading : public ::testing::TestWithParam<ReadCase>
{
};

TEST_P(TranslationReading, ReadsEntriesAsWritten)
{
    TranslationReader reader(GetParam().text);
    EXPECT_TRUE(reader.hasHeader());
    EXPECT_EQ(entriesOf(reader), GetParam().entries);
    // The stop values are asked for after entriesOf, since it is the call that runs the reader to
    // its end.
    EXPECT_EQ(reader.stop(), GetParam().stop);
    EXPECT_EQ(reader.stopLine(), GetParam().stopLine);
    EXPECT_EQ(reader.stopKey(), GetParam().stopKey);
}

const QString H = QStringLiteral("Veltorine Language Translation\r\r");
using S = TranslationReader::Stop;

INSTANTIATE_TEST_SUITE_P(
    Cases, TranslationReading,
    ::testing::Values(
        ReadCase{"AsExported", H + "%%TopicTitle:A\r%%Translation:B\r%%---\r%%TopicBody:x\r%%Translation:y\r%%---\r",
                 {"TopicTitle=A=B", "TopicBody=x=y"}, S::None, 0},
        ReadCase{"EditorSavedCrLf", H + "%%TopicTitle:A\r\n%%Translation:B\r\n%%---\r\n", {"TopicTitle=A=B"}, S::None, 0},
        ReadCase{"EditorSavedLf", H + "%%TopicTitle:A\n%%Translation:B\n%%---\n", {"TopicTitle=A=B"}, S::None, 0},
        // Inside a text every line break becomes CR, the document's, at which the viewer breaks.
        ReadCase{"MultiLineTakesTheDocumentsBreaks", H + "%%TopicBody:a\nb\n%%Translation:c\r\nd\r\n%%---",
                 {"TopicBody=a\rb=c\rd"}, S::None, 0},
        ReadCase{"MixedBreaksInsideATextEachCountOnce", H + "%%TopicBody:x\r%%Translation:a\r\nb\nc\rd\n\ne\r\n%%---",
                 {"TopicBody=x=a\rb\rc\rd\r\re"}, S::None, 0},
        ReadCase{"TrailingBreakOfTheTextStaysAsCrInAnLfFile", H + "%%TopicBody:a\n\n%%Translation:b\r\n\r\n%%---",
                 {"TopicBody=a\r=b\r"}, S::None, 0},
        ReadCase{"TrailingCrOfTheTextStays", H + "%%TopicBody:a\r\r%%Translation:b\r\r%%---\r", {"TopicBody=a\r=b\r"},
                 S::None, 0},
        ReadCase{"NoSeparators", H + "%%TopicTitle:A\r%%translation:B\r%%IndexTitle:C\r%%Translation:D\r%%",
                 {"TopicTitle=A=B", "IndexTitle=C=D"}, S::MarkerInText, 7},
        ReadCase{"HeaderOnThirdLineWithMark", QStringLiteral("\uFEFFx\r\r") + H + "%%IndexTitle:I\r%%Translation:J\r",
                 {}, S::OpenEnd, 6},
        ReadCase{"KeyLetterCaseMatters", H + "%%topictitle:A\r%%Translation:B\r", {}, S::UnknownKey, 3, "topictitle"},
        ReadCase{"UnknownKey", H + "%%TopicTitle:A\r%%Translation:B\r%%TopicNote:n\r%%Translation:m\r%%---\r",
                 {"TopicTitle=A=B"}, S::UnknownKey, 5, "TopicNote"},
        ReadCase{"MarkerInsideATranslation", H + "%%TopicTitle:A\r%%Translation:100%% sure\r%%---\r",
                 {"TopicTitle=A=100"}, S::MarkerInText, 4},
        ReadCase{"KeyLikeWordInsideATextIsNoKey", H + "%%TopicTitle:A\r%%Translation:see%%Note: x\r%%---\r",
                 {"TopicTitle=A=see"}, S::MarkerInText, 4},
        ReadCase{"TwoSeparators", H + "%%TopicTitle:A\r%%Translation:B\r%%---\r%%---\r%%TopicBody:x\r%%Translation:y\r",
                 {"TopicTitle=A=B"}, S::SecondSeparator, 6},
        ReadCase{"EntryWithoutTranslation", H + "%%TableTitle:T\r%%TableCell:c\r", {}, S::NoTranslation, 3}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(TranslationFileLines, EachLineEndCountsOnce)
{
    EXPECT_EQ(TranslationFile::lineAt(u"a\r\nb\rc\nd", 1), 1);
    EXPECT_EQ(TranslationFile::lineAt(u"a\r\nb\rc\nd", 4), 2);
    EXPECT_EQ(TranslationFile::lineAt(u"a\r\nb\rc\nd", 6), 3);
    EXPECT_EQ(TranslationFile::lineAt(u"a\r\nb\rc\nd", 8), 4);
}

} // namespace
