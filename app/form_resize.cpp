#include "app/veltorine_form.h"

#include "view/topic_view.h"
#include "view/tree_view.h"

namespace {

// The topic canvas of a viewing page and what follows it: its wrap field, its scroll bar.
void sizeTopicArea(platform::StaticText &title, platform::Canvas &image, platform::EditField &memo,
                   platform::ScrollBar &bar, int pw, int wh)
{
    title.setWidth(pw - title.left());
    image.setWidth(pw - image.left() - 15);
    image.setHeight(wh - image.top() - 15);
    memo.setWidth(image.width() - 10);
    memo.setHeight(wh - memo.top() - 15);
    bar.setLeft(pw - 13);
    bar.setHeight(image.height());
}

} // namespace

void VeltorineForm::FormResize()
{
    // The page panel and the separator follow the window themselves.
    PageControl.setBounds(0, kControlBarHeight, width() - 2, height() - kControlBarHeight);
    BtnSeparator.setWidth(width());

    const int pw = PageControl.width();
    const int ph = PageControl.height();
    const int wh = height();

    sizeTopicArea(ContentsTitleLabel, ContentsTopicImage, ContentsTopicMemo, ContentsScrollBar, pw, wh);
    ContentsTreeView.setHeight(ph);
    ContentsTreeScrollBar.setHeight(ph);
    ContentsLabelPanel.setWidth(pw - ContentsLabelPanel.left());
    ContentsSplitter.setTop(ph / 2 + 16);

    sizeTopicArea(IndexTitleLabel, IndexTopicImage, IndexTopicMemo, IndexScrollBar, pw, wh);
    IndexTreeView.setHeight(ph - IndexTreeView.top() + 26);
    IndexLabelPanel.setWidth(pw - IndexLabelPanel.left());
    IndexSplitter.setTop(ph / 2 + 16);

    TopicView.setHeight(ph);
    TopicScrollBar.setHeight(ph);
    NameEdit.setWidth(pw - NameEdit.left() - 7);
    ConditionEdit.setWidth(pw - ConditionEdit.left() - 40);
    TagsBtn.setLeft(pw - 29);
    BodyMemo.setWidth(pw - BodyMemo.left() - 7);
    StringGrid.setWidth(pw - StringGrid.left() - 7);
    EditSplitter.setTop(ph / 2 + 16);

    m_general->layout(pw, ph);

    const bool bodyOnly = BodyLabelCheckBox.value();
    for (platform::Control *c : std::initializer_list<platform::Control *>{
             &LinksLabel, &StringGrid, &KeywordsLabel, &KeywordMemo, &EditPalette, &IDLabel, &IDEdit, &NewBtn,
             &DeleteBtn, &MoveBtn, &GroupBtn})
        c->setVisible(!bodyOnly);

    LinksLabel.setTop(ph - 192);
    StringGrid.setTop(ph - 172);
    KeywordsLabel.setTop(ph - 80);
    KeywordMemo.setTop(ph - 62);
    EditPalette.setTop(ph - 70);
    IDLabel.setTop(ph - 40);
    IDEdit.setTop(ph - 41);
    for (platform::PushButton *b : {&NewBtn, &DeleteBtn, &MoveBtn, &GroupBtn})
        b->setTop(ph - 13);

    BodyMemo.setHeight(bodyOnly ? ph - BodyMemo.top() + 8 : ph - BodyMemo.top() - 200);

    if (m_viewsBound) {
        fContentsTreeView->AdjustSize();
        fTopicTreeView->AdjustSize();
        fContentsTopicView->AdjustSize();
        fIndexTopicView->AdjustSize();
    }
    redraw();
}
