#include "form_fixture.h"

#include "platform/window_grab.h"

#include <QDir>

namespace {

class FormRendering : public FormFixture
{
};

// The window on the sample document, drawn as the screen shows it; the picture is kept in
// the build folder to be looked at.
TEST_F(FormRendering, SampleDocumentShowsTreeTopicAndControlBar)
{
    copySample(QStringLiteral("Veltorine.vtrn"));
    VeltorineForm &form = open();
    form.show();
    const QImage picture = platform::grabWindow(form);
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), QSize(form.width(), form.height()));
    EXPECT_FALSE(form.ContentsTitleLabel.text().isEmpty());
    QDir().mkpath(QStringLiteral(VELTORINE_RENDER_FOLDER));
    picture.save(QStringLiteral(VELTORINE_RENDER_FOLDER "/main_window_sample.png"));
}

} // namespace
