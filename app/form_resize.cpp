#include "app/veltorine_form.h"

#include "view/topic_view.h"
#include "view/tree_view.h"

void VeltorineForm::FormResize()
{
    // The page panel and the separator follow the window themselves.
    PageControl.setBounds(0, kControlBarHeight, width() - 2, height() - kControlBarHeight);
    BtnSeparator.setWidth(width());

    const int pw = PageControl.width();
    const int ph = PageControl.height();
    const int wh = height();

    m_contents->layout(pw, ph, wh);
    m_index->layout(pw, ph, wh);

    TopicView.setHeight(ph);
    TopicScrollBar.setHeight(ph);
    NameEdit.setWidth(pw - NameEdit.left() - 7);
    ConditionEdit.setWidth(pw - ConditionEdit.left() - 40);
    TagsBtn.setLeft(pw - 29);
    BodyMemo.setWidth(pw - BodyMemo.left() - 7);
    StringGrid.setWidth(pw - StringGrid.left() - 7);
    EditSplitter.setTop(ph / 2 + 16);

    FileLabel.setWidth(pw - 13);
    GlobalStringGrid.setWidth(pw - GlobalStringGrid.left() + 2);
    GlobalStringGrid.setHeight(ph - GlobalStringGrid.top() + 8);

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
        fTopicTreeView->AdjustSize();
    }
    redraw();
}
