/*
 * Checks how a document's titles and font are prepared for display. AmpersandAdd doubles
 * ampersands for a label and AmpersandOut undoes it, so one table of title and label pairs is run
 * through both directions. The font tests take the font stored in a HelpDocument through
 * MacintoshFont and pass it to DisplayedFamily, which settles on a family to draw with and leaves
 * the stored name alone.
 */
#include "app/document_fonts.h"
#include "document/echo_document_host.h"
#include "document/help_document.h"
#include "platform/fonts.h"

#include <gtest/gtest.h>
#include <ostream>
#include <memory>

namespace {

struct AmpersandCase
{
    const char *name;
    QString title;
    QString label; // AmpersandAdd of the title
};

// Test names, not bytes, in failure reports.
void PrintTo(const AmpersandCase &c, std::ostream *os) { *os << c.name; }

class AmpersandTest : public ::testing::TestWithParam<AmpersandCase>
{
};

TEST_P(AmpersandTest, ALabelShowsTheTitleAndGivesItBack)
{
    EXPECT_EQ(AmpersandAdd(GetParam().title), GetParam().label);
    EXPECT_EQ(AmpersandOut(GetParam().label), GetParam().title);
}

const AmpersandCase kAmpersands[] = {
    {"NoAmpersand", "Getting started", "Getting started"},
    {"One", "Q&A", "Q&&A"},
    {"Four", "&&&&", "&&&&&&&&"},
    {"AtBothEnds", "&x&", "&&x&&"},
    {"Empty", "", ""},
};

INSTANTIATE_TEST_SUITE_P(Titles, AmpersandTest, ::testing::ValuesIn(kAmpersands),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(AmpersandOut, ATextThatWasNotEscapedLosesTheCharacterAfterEachAmpersand)
{
    // The ampersand is kept and the character after it dropped, whatever it is: here the D goes.
    EXPECT_EQ(AmpersandOut("R&D"), "R&");
    EXPECT_EQ(AmpersandOut("&&&&"), "&&");
    // Nothing follows the last ampersand, so nothing is dropped.
    EXPECT_EQ(AmpersandOut("end&"), "end&");
}

TEST(DocumentFonts, ANewDocumentIsShownInHelvetica14)
{
    EchoDocumentHost host;
    auto doc = std::make_unique<HelpDocument>();
    doc->SetOpeningDefaults(host);
    doc->InitHelpFile(host);
    const DocumentFont font = MacintoshFont(*doc);
    EXPECT_EQ(font.family, "Helvetica");
    EXPECT_EQ(font.size, 14);
}

TEST(DocumentFonts, AFamilyThatIsNotInstalledFallsBackButTheDocumentKeepsItsName)
{
    auto doc = std::make_unique<HelpDocument>();
    doc->fMacintoshFont = "Chicago Nowhere Sans";
    doc->fMacintoshSize = 12;
    const QString shown = DisplayedFamily(MacintoshFont(*doc));
    // Which family steps in depends on the machine, so only its being another, non-empty one is
    // checked.
    EXPECT_FALSE(shown.isEmpty());
    EXPECT_NE(shown, "Chicago Nowhere Sans");
    EXPECT_EQ(doc->fMacintoshFont, "Chicago Nowhere Sans");

    // An installed family is drawn as itself.
    doc->fMacintoshFont = "DejaVu Sans";
    EXPECT_EQ(DisplayedFamily(MacintoshFont(*doc)), "DejaVu Sans");
}

} // namespace
