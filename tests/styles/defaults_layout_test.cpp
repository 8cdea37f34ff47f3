// The Defaults window as the author sees it: every label shows its whole text and keeps clear
// of the control beside it.
#include "document/help_document.h"
#include "foundation/app_options.h"
#include "platform/static_text.h"
#include "platform/text_fit.h"
#include "platform/window_grab.h"
#include "platform/text_metrics.h"
#include "styles/defaults_dlg.h"
#include "tests/doubles/recording_defaults_host.h"

#include <QLabel>
#include <gtest/gtest.h>
#include <memory>

namespace {

QRect boxOf(const platform::Control &c) { return QRect(c.left(), c.top(), c.width(), c.height()); }

TEST(DefaultsLayout, EveryLabelShowsItsWholeTextClearOfItsNeighbour)
{
    auto doc = std::make_unique<HelpDocument>();
    AppOptions options;
    RecordingDefaultsHost host{*doc, options};
    DefaultsDlg dlg(host);
    int labels = 0;
    for (const auto &control : dlg.controls()) {
        const auto *label = dynamic_cast<const platform::StaticText *>(control.get());
        if (!label)
            continue;
        ++labels;
        const std::string name = label->name().toStdString();
        const QRect box = boxOf(*label);
        const int width = platform::textWidth(label->widget()->font(), label->text());
        EXPECT_LE(width, box.width()) << name;
        const bool rightAligned = qobject_cast<const QLabel *>(label->widget())->alignment() & Qt::AlignRight;
        const int textEnd = rightAligned ? box.right() + 1 : box.left() + width;
        // A control starting to its right on the same line starts a few pixels after the text ends.
        for (const auto &other : dlg.controls()) {
            const QRect beside = boxOf(*other);
            if (other.get() == control.get() || beside.left() <= box.left() || beside.top() >= box.bottom() ||
                beside.bottom() <= box.top())
                continue;
            EXPECT_GE(beside.left() - textEnd, 4) << name << " beside " << other->name().toStdString();
        }
    }
    EXPECT_EQ(labels, 15);
}

// In this machine's fonts, whatever they are: a caption the design drew too narrow for its
// text is grown to it, and the control to its right keeps clear of it (by the overlap the
// design gave them, none for the parameter file's label).
TEST(DefaultsLayout, CaptionsGrowToTheirTextAndPushTheirRowAlong)
{
    auto doc = std::make_unique<HelpDocument>();
    AppOptions options;
    RecordingDefaultsHost host{*doc, options};
    DefaultsDlg dlg(host);
    EXPECT_EQ(dlg.width(), 819) << "what moves stays inside the window";
    const struct
    {
        const char *control, *next;
        int overlap;
    } rows[] = {{"PositionRadio", "StaticText3", 4}, {"StaticText5", "ParameterFileEdit", 0}};
    for (const auto &row : rows) {
        const platform::Control &c = *dlg.control(QString::fromLatin1(row.control));
        const platform::Control &next = *dlg.control(QString::fromLatin1(row.next));
        const QSize need = platform::textNeed(c);
        EXPECT_LE(need.width(), c.width()) << row.control;
        EXPECT_LE(need.height(), c.height()) << row.control;
        EXPECT_LE(c.left() + c.width() - next.left(), row.overlap) << row.control;
        EXPECT_LE(next.left() + next.width(), dlg.width()) << row.next;
    }
    if (qEnvironmentVariableIsSet("VELTORINE_SAVE_RENDERINGS"))
        platform::grabWindow(dlg).save(qEnvironmentVariable("VELTORINE_SAVE_RENDERINGS") + "/defaults.png");
}

} // namespace
