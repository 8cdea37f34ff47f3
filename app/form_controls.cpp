#include "app/veltorine_form.h"

#include "app/command_table.h"
#include "platform/resource_pictures.h"
#include "view/topic_view.h"
#include "view/tree_view.h"

#include <QColor>

namespace {

void caption(platform::PushButton &button, const char *text) { button.setCaption(QString::fromUtf8(text)); }

void text(platform::StaticText &label, const char *value) { label.setText(QString::fromUtf8(value)); }

void titleLabel(platform::StaticText &label)
{
    label.setText(QStringLiteral("Label"));
    label.setTextFont(QString(), 18);
    label.setBold(true);
    label.setTextColor(QColor(0, 0, 255));
    label.setAmpersandsDoubled(true); // it holds the title with every "&" doubled
}

void pageButton(platform::BevelButton &button, const char *value)
{
    button.setCaption(QString::fromUtf8(value));
    button.setToggle(true);
}

void verticalScrollBar(platform::ScrollBar &bar, int lineStep)
{
    bar.setMaximum(100);
    bar.setValue(0);
    bar.setLineStep(lineStep);
    bar.setPageStep(20);
}

void splitterGrip(platform::Canvas &grip)
{
    grip.onPaint = [&grip](platform::Graphics &g) {
        g.drawImage(QRect(0, 0, grip.width(), grip.height()), platform::resourcePicture(QStringLiteral("verticalseparator")),
                    QRect(0, 0, 8, 20));
    };
}

} // namespace

void VeltorineForm::CreateControls()
{
    setMinimumSize(750, 400);
    setMaximumSize(32000, 32000);
    setMenuBarVisible(true);
    setBackgroundColor(QColor(255, 255, 255));

    splitterGrip(ContentsSplitter);
    splitterGrip(IndexSplitter);
    splitterGrip(EditSplitter);
    // A topic scrolls by the pixel, a tree by the row.
    verticalScrollBar(ContentsScrollBar, 1);
    verticalScrollBar(IndexScrollBar, 1);
    verticalScrollBar(ContentsTreeScrollBar, TTreeView::RowHeight);
    verticalScrollBar(TopicScrollBar, TTreeView::RowHeight);
    text(SearchTitle, "Type Search Text:");
    IndexTreeView.setColumnCount(2); // the keyword, and the titles of its topics unseen
    titleLabel(ContentsTitleLabel);
    titleLabel(IndexTitleLabel);
    ContentsLabelPanel.setOpaque(QColor(255, 255, 255));
    IndexLabelPanel.setOpaque(QColor(255, 255, 255));
    ContentsTopicMemo.setVisible(false);
    IndexTopicMemo.setVisible(false);

    text(NameLabel, "Title:");
    NameEdit.setText(QStringLiteral("Click the New button to create a topic!"));
    BodyLabelCheckBox.setCaption(QStringLiteral("Body"));
    TagsBtn.setIcon(platform::resourcePicture(QStringLiteral("tooltagon")));
    text(LinksLabel, "Links (marked in body with syntax %@[matching words]):");
    text(KeywordsLabel, "Index Words (1 per line):");
    text(IDLabel, "ID:");
    text(ConditionLabel, "Condition:");
    caption(NewBtn, "New");
    caption(DeleteBtn, "Delete");
    caption(MoveBtn, "Move");
    caption(GroupBtn, "Group");

    pageButton(ContentsBtn, "Contents");
    pageButton(IndexBtn, "Index");
    pageButton(EditBtn, "Edit");
    pageButton(GeneralBtn, "General");
    ContentsBtn.setValue(true);
    Timer1.setPeriod(500);
    Timer1.setMode(platform::Timer::Mode::Multiple);

    BtnSeparator.onPaint = [this](platform::Graphics &g) {
        g.fillRect(QRect(0, 0, BtnSeparator.width(), 1), QColor(160, 160, 160));
    };
    SplitterGuide.onPaint = [this](platform::Graphics &g) {
        g.fillRect(QRect(0, 0, 1, SplitterGuide.height()), QColor(0, 0, 0));
    };
    SplitterGuide.setVisible(false);
}

void VeltorineForm::bindEvents()
{
    onResized = [this] { Event_Resized(); };
    onActivate = [this] { Event_Activate(); };
    onCloseRequest = [this] { return Event_Close(); };
    Timer1.onAction = [this] { Timer1_Action(); };

    createSplitters();
    bindCommandRows(*this);
    bindShortcutKeys();
    bindTopicEditor();
    IndexSearchEdit.onTextChange = [this] { IndexSearchEditChange(); };
    IndexTreeView.onChange = [this] { IndexTreeViewChange(); };
    IndexTreeView.onExpandRow = [this](int row) { IndexTreeView_ExpandRow(row); };
    IndexTreeView.onCollapseRow = [this](int row) { IndexTreeView_CollapseRow(row); };

    // The views paint their pages on their canvases, scroll with their bars and take clicks.
    ContentsTopicImage.onPaint = [this](platform::Graphics &) { ContentsTopicImage_Paint(); };
    IndexTopicImage.onPaint = [this](platform::Graphics &) { IndexTopicImage_Paint(); };
    ContentsTreeView.onPaint = [this](platform::Graphics &) { ContentsTreeView_Paint(); };
    TopicView.onPaint = [this](platform::Graphics &) { TopicView_Paint(); };
    ContentsScrollBar.onValueChanged = [this] { fContentsTopicView->ScrollbarYChanged(); };
    IndexScrollBar.onValueChanged = [this] { fIndexTopicView->ScrollbarYChanged(); };
    ContentsTreeScrollBar.onValueChanged = [this] { fContentsTreeView->ScrollbarYChanged(); };
    TopicScrollBar.onValueChanged = [this] { fTopicTreeView->ScrollbarYChanged(); };
    ContentsTopicImage.onMouseDown = [this](int x, int y) { return ContentsTopicImage_MouseDown(x, y); };
    IndexTopicImage.onMouseDown = [this](int x, int y) { return IndexTopicImage_MouseDown(x, y); };
    ContentsTreeView.onMouseDown = [this](int x, int y) { return ContentsTreeView_MouseDown(x, y); };
    TopicView.onMouseDown = [this](int x, int y) { return TopicView_MouseDown(x, y); };
}
