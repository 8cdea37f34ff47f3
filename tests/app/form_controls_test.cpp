// How the main window's controls are set up: what its labels show and how far its scroll
// bars step.
#include "form_fixture.h"
#include "tests/app/viewing_pages.h"
#include "tests/app/form_control.h"
#include "topic_documents.h"
#include "view/tree_view.h"

#include <QLabel>
#include <QScrollBar>
#include <ostream>

namespace {

QString shown(const platform::StaticText &label) { return static_cast<QLabel *>(label.widget())->text(); }

class FormControls : public FormFixture
{
protected:
    VeltorineForm &openWith(const std::vector<TestTopic> &topics)
    {
        writeDocument(pathText(QStringLiteral("Veltorine.vtrn")), topics);
        return open();
    }
};

// The title labels hold the title with every "&" doubled, as the framework's labels take
// it; each shows the title itself.
TEST_F(FormControls, TitleLabelsShowTheTitleAsWritten)
{
    VeltorineForm &form = openWith({{QStringLiteral("Start"), {}, {}, QStringLiteral("Contents")},
                                    {QStringLiteral("Q & A && more"), {}, {}, {}}});
    const QString title = QStringLiteral("Q & A && more");
    form.contents().fContentsTreeView->SelectByTitle(title);
    form.navigation().ShowContentsTopic(title, false);
    for (const platform::StaticText *label : {&contentsTitle(form), &indexTitle(form)}) {
        SCOPED_TRACE(label->name().toStdString());
        EXPECT_EQ(label->text(), QStringLiteral("Q && A &&&& more"));
        EXPECT_EQ(shown(*label), title);
    }
    // Other labels show their text as set.
    formControl<platform::StaticText>(form, "TopicCountLabel").setText(QStringLiteral("R&&D"));
    EXPECT_EQ(shown(formControl<platform::StaticText>(form, "TopicCountLabel")), QStringLiteral("R&&D"));
}

struct BarCase
{
    const char *name;
    int lineStep;
};

void PrintTo(const BarCase &c, std::ostream *os) { *os << c.name; }

class ScrollBarSteps : public FormControls, public ::testing::WithParamInterface<BarCase>
{
};

// A click on an arrow moves a tree by a row and a topic by a pixel.
TEST_P(ScrollBarSteps, OneArrowClick)
{
    VeltorineForm &form = openWith(numberedTopics(QStringLiteral("Topic "), 3));
    auto *bar = form.find<platform::ScrollBar>(QString::fromLatin1(GetParam().name));
    ASSERT_NE(bar, nullptr);
    bar->setMaximum(1000);
    bar->setValue(100);
    static_cast<QScrollBar *>(bar->widget())->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(bar->value(), 100 + GetParam().lineStep);
    static_cast<QScrollBar *>(bar->widget())->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(bar->value(), 100);
}

INSTANTIATE_TEST_SUITE_P(MainWindow, ScrollBarSteps,
                         ::testing::Values(BarCase{"ContentsTreeScrollBar", 20}, BarCase{"TopicScrollBar", 20},
                                           BarCase{"ContentsScrollBar", 1}, BarCase{"IndexScrollBar", 1}),
                         [](const ::testing::TestParamInfo<BarCase> &info) { return std::string(info.param.name); });

} // namespace
