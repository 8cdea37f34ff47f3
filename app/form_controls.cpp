#include "app/veltorine_form.h"

#include "app/page_controls.h"
#include "platform/resource_pictures.h"
#include "view/topic_view.h"
#include "view/tree_view.h"

#include <QColor>

namespace {

void caption(platform::PushButton &button, const char *text) { button.setCaption(QString::fromUtf8(text)); }

void text(platform::StaticText &label, const char *value) { label.setText(QString::fromUtf8(value)); }

void pageButton(platform::BevelButton &button, const char *value)
{
    button.setCaption(QString::fromUtf8(value));
    button.setToggle(true);
}

} // namespace

void VeltorineForm::CreateControls()
{
    setMinimumSize(750, 400);
    setMaximumSize(32000, 32000);
    setMenuBarVisible(true);
    setBackgroundColor(QColor(255, 255, 255));

    text(FileLabel, "File Label");
    text(StaticText2, "File Commands:");
    text(StaticText3, "Global Links (Apply to %@[matching words] in any topic):");
    text(TopicCountLabel, "Topic Count:");
    caption(NewFileBtn, "New");
    caption(OpenFileBtn, "Open");
    caption(VerifyBtn, "Verify");
    caption(ImportBtn, "Import");
    caption(ReopenBtn, "Reopen");
    caption(SaveFileBtn, "Save");
    caption(SaveAsBtn, "Save As");
    caption(ListBtn, "List");
    caption(ImagesBtn, "Images");
    caption(ConditionalBtn, "Conditionals");
    caption(DefaultIDBtn, "Default IDs");
    caption(TableBtn, "Tables");
    caption(ActionsBtn, "Actions");
    caption(DefaultsBtn, "Defaults");
    caption(BookBtn, "Book");
    caption(GuidesBtn, "Guides");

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

    struct Grip
    {
        platform::Canvas &canvas;
        bool (VeltorineForm::*down)(std::int32_t, std::int32_t);
        void (VeltorineForm::*drag)(std::int32_t, std::int32_t);
        void (VeltorineForm::*up)(std::int32_t, std::int32_t);
    };
    for (const Grip &grip : {Grip{m_contents->splitterGrip(), &VeltorineForm::ContentsSplitter_MouseDown,
                                  &VeltorineForm::ContentsSplitter_MouseDrag, &VeltorineForm::ContentsSplitter_MouseUp},
                             Grip{m_index->splitterGrip(), &VeltorineForm::IndexSplitter_MouseDown,
                                  &VeltorineForm::IndexSplitter_MouseDrag, &VeltorineForm::IndexSplitter_MouseUp},
                             Grip{m_edit->splitterGrip(), &VeltorineForm::EditSplitter_MouseDown,
                                  &VeltorineForm::EditSplitter_MouseDrag, &VeltorineForm::EditSplitter_MouseUp}}) {
        const auto down = grip.down;
        const auto drag = grip.drag;
        const auto up = grip.up;
        grip.canvas.onMouseDown = [this, down](int x, int y) { return (this->*down)(x, y); };
        grip.canvas.onMouseDrag = [this, drag](int x, int y) { (this->*drag)(x, y); };
        grip.canvas.onMouseUp = [this, up](int x, int y) { (this->*up)(x, y); };
        grip.canvas.onMouseEnter = [this] { setCursor(Cursor::ColumnSizer); };
        grip.canvas.onMouseExit = [this] { setCursor(Cursor::Arrow); };
    }

    bindCommands();
    onKeyDown = [this](const QString &key) { return Event_KeyDown(key); };
}
