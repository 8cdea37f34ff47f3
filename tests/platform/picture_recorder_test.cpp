// Widths a picture measures are kept while its text settings stay: every change of font,
// size, bold or of the text metrics measures anew.
#include "platform/picture_recorder.h"
#include "platform/text_metrics.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

struct SettingCase
{
    std::string name;
    // Applied to two recorders in the test, so it must depend on nothing but the recorder it is
    // given.
    std::function<void(platform::PictureRecorder &)> change;
};

void PrintTo(const SettingCase &c, std::ostream *os) { *os << c.name; }

class KeptWidths : public ::testing::TestWithParam<SettingCase>
{
};

TEST_P(KeptWidths, AreThoseOfTheCurrentSettings)
{
    platform::PictureRecorder picture(10, 10);
    picture.setTextFont("DejaVu Sans");
    picture.setTextSize(12);
    const QString text = "Measured Width";
    // Measuring before the change gives the recorder a width to keep; without this call a stale
    // width could not show up afterwards.
    const double before = picture.stringWidth(text);
    GetParam().change(picture);
    const double after = picture.stringWidth(text);

    // The reference gets the same settings but has measured nothing before, so its width cannot
    // come from an earlier setting.
    platform::PictureRecorder fresh(10, 10);
    fresh.setTextFont("DejaVu Sans");
    fresh.setTextSize(12);
    GetParam().change(fresh);
    // Guards the case itself: if the change left the width as it was, the comparison with the
    // fresh recorder would prove nothing.
    EXPECT_NE(after, before);
    EXPECT_EQ(after, fresh.stringWidth(text));
}

const SettingCase kSettingCases[] = {
    {"Size", [](platform::PictureRecorder &p) { p.setTextSize(20); }},
    {"Bold", [](platform::PictureRecorder &p) { p.setTextBold(true); }},
    {"Font", [](platform::PictureRecorder &p) { p.setTextFont("Liberation Serif"); }},
};

INSTANTIATE_TEST_SUITE_P(PictureRecorder, KeptWidths, ::testing::ValuesIn(kSettingCases),
                         [](const auto &info) { return info.param.name; });

TEST(KeptWidthsMetrics, AScopeOfOtherMetricsMeasuresAnew)
{
    platform::PictureRecorder picture(10, 10);
    const double real = picture.stringWidth("abcd");
    {
        // Under this scope each character counts 100 wide, so four give 400. The real width
        // measured above must not be used here, nor the 400 after the scope ends.
        const platform::TextMetricsScope metrics{100, 12};
        EXPECT_EQ(picture.stringWidth("abcd"), 400);
    }
    EXPECT_EQ(picture.stringWidth("abcd"), real);
}

TEST(KeptWidthsMetrics, SettingsBackAsTheyWereMeasureAsBefore)
{
    platform::PictureRecorder picture(10, 10);
    picture.setTextFont("DejaVu Sans");
    const double plain = picture.stringWidth("abcd");
    // Nothing is measured while bold is on; switching there and back must by itself leave the
    // width unchanged.
    picture.setTextBold(true);
    picture.setTextBold(false);
    EXPECT_EQ(picture.stringWidth("abcd"), plain);
}

} // namespace
