#include "app/command_table.h"

#include "app/t_button_palette.h"
#include "app/veltorine_form.h"
#include "platform/bevel_button.h"
#include "platform/push_button.h"
#include "platform/resource_pictures.h"
#include "view/view_host.h"

#include <QColor>
#include <string>

namespace {

template <auto Command>
void reach(VeltorineForm &form)
{
    (void)(form.*Command)();
}

template <ViewHost::Page Page>
void turnTo(VeltorineForm &form)
{
    form.SetPageControl(static_cast<std::int32_t>(Page));
}

// The list answers with the one chosen; the button only lets the author edit them.
void editActions(VeltorineForm &form)
{
    QString chosen;
    form.DoActionListDlg(chosen);
}

void editTables(VeltorineForm &form)
{
    QString chosen;
    form.DoTableListDlg(chosen);
}

// A document that is read-only or failed to read is never written over its file.
void saveDocument(VeltorineForm &form) { form.owner().writeOpenDocument(); }

constexpr CommandRow button(const char *control, const char *handler, void (*command)(VeltorineForm &))
{
    return {control, 0, handler, command, nullptr, nullptr, false, nullptr};
}

constexpr CommandRow controlBarTool(std::int32_t tool, void (*command)(VeltorineForm &), const char *on,
                                    const char *off, bool enabled, const char *helpTag)
{
    return {"SpeedBtnPalette", tool, "SpeedBtnPalette_ToolClick", command, on, off, enabled, helpTag};
}

constexpr CommandRow editTool(std::int32_t tool, void (*command)(VeltorineForm &), const char *on, const char *off,
                              const char *helpTag)
{
    return {"EditPalette", tool, "EditPalette_ToolClick", command, on, off, false, helpTag};
}

using F = VeltorineForm;

constexpr CommandRow kRows[] = {
    controlBarTool(1, reach<&F::BackBtnClick>, "toolleftarrowon", "toolleftarrowoff", false, "Back One Topic"),
    controlBarTool(2, reach<&F::ForwardBtnClick>, "toolrightarrowon", "toolrightarrowoff", false, "Forward One Topic"),
    controlBarTool(3, reach<&F::FindTopicBtnClick>, "toolfindon", "toolfindoff", false, "Find"),
    controlBarTool(4, reach<&F::FontBtnClick>, "toolfonton", "toolfonton", true, "Font"),
    controlBarTool(5, reach<&F::OpenFileBtnClick>, "toolopenprojecton", "toolopenprojectoff", true, "Open Help File"),
    controlBarTool(6, reach<&F::PrintBtnClick>, "toolprinton", "toolprintoff", false, "Print Topic"),
    controlBarTool(7, reach<&F::DoAboutDlg>, "toolabouton", "toolabouton", true, "About Veltorine"),

    editTool(1, reach<&F::LeftBtnClick>, "toolleftarrowon", "toolleftarrowoff", "Move Topic Left"),
    editTool(2, reach<&F::RightBtnClick>, "toolrightarrowon", "toolrightarrowoff", "Move Topic Right"),
    editTool(3, reach<&F::DownBtnClick>, "tooldownarrowon", "tooldownarrowoff", "Move Topic Down"),
    editTool(4, reach<&F::UpBtnClick>, "tooluparrowon", "tooluparrowoff", "Move Topic Up"),
    editTool(5, reach<&F::FindBtnClick>, "toolfindon", "toolfindoff", "Find Topic"),

    button("ContentsBtn", "ContentsBtn_Action", turnTo<ViewHost::Page::Contents>),
    button("IndexBtn", "IndexBtn_Action", turnTo<ViewHost::Page::Index>),
    button("EditBtn", "EditBtn_Action", turnTo<ViewHost::Page::Edit>),
    button("GeneralBtn", "GeneralBtn_Action", turnTo<ViewHost::Page::General>),

    button("NewBtn", "NewBtn_Action", reach<&F::NewBtnClick>),
    button("DeleteBtn", "DeleteBtn_Action", reach<&F::DeleteBtnClick>),
    button("MoveBtn", "MoveBtn_Action", reach<&F::MoveBtnClick>),
    button("GroupBtn", "GroupBtn_Action", reach<&F::GroupBtnClick>),

    button("NewFileBtn", "NewFileBtn_Action", reach<&F::NewFileBtnClick>),
    button("OpenFileBtn", "OpenFileBtn_Action", reach<&F::OpenFileBtnClick>),
    button("ReopenBtn", "ReopenBtn_Action", reach<&F::ReopenBtnClick>),
    button("SaveFileBtn", "SaveFileBtn_Action", saveDocument),
    button("SaveAsBtn", "SaveAsBtn_Action", reach<&F::SaveAsFile>),
    button("DefaultIDBtn", "DefaultIDBtn_Action", reach<&F::DefaultIDBtnClick>),
    button("ImportBtn", "ImportBtn_Action", reach<&F::ImportBtnClick>),
    button("ListBtn", "ListBtn_Action", reach<&F::ListBtnClick>),
    button("ImagesBtn", "ImagesBtn_Action", reach<&F::ImagesBtnClick>),
    button("ActionsBtn", "ActionsBtn_Action", editActions),
    button("ConditionalBtn", "ConditionalBtn_Action", reach<&F::DefineConditionals>),
    button("TableBtn", "TableBtn_Action", editTables),
    button("DefaultsBtn", "DefaultsBtn_Action", reach<&F::DoDefaults>),
    button("VerifyBtn", "VerifyBtn_Action", reach<&F::VerifyBtnClick>),
    button("BookBtn", "BookBtn_Action", reach<&F::DoBook>),
    button("GuidesBtn", "GuidesBtn_Action", reach<&F::GuidesBtn_Action>),
};

// The palettes whose tools are rows. The control bar shows only the tools the document
// includes, side by side; the Edit palette keeps each tool in its place.
struct PaletteRow
{
    const char *control;
    bool packed;
};

constexpr PaletteRow kPalettes[] = {{"SpeedBtnPalette", true}, {"EditPalette", false}};

bool sameName(const char *name, std::string_view text) { return std::string_view(name) == text; }

// A palette's click runs the row of the tool clicked.
void bindPalette(VeltorineForm &form, TButtonPalette &palette)
{
    const std::string name = palette.name().toStdString();
    palette.ToolClick = [&form, name](std::int32_t tool) {
        for (const CommandRow &row : kRows) {
            if (row.tool == tool && sameName(row.control, name)) {
                row.command(form);
                return;
            }
        }
    };
}

void fillPalette(TButtonPalette &palette, bool packed)
{
    const std::string name = palette.name().toStdString();
    const auto ofPalette = [&name](const CommandRow &row) { return row.tool != 0 && sameName(row.control, name); };
    std::int32_t count = 0;
    for (const CommandRow &row : kRows)
        count += ofPalette(row) ? 1 : 0;
    const QColor black(0, 0, 0); // clears the palette's background instead of filling it
    palette.InitBegin(1, count, nullptr, black);
    palette.fFixedBtnPositions = !packed;
    for (const CommandRow &row : kRows) {
        if (!ofPalette(row))
            continue;
        palette.AddTool(row.tool, platform::resourcePicture(QString::fromLatin1(row.pictureOn)),
                        platform::resourcePicture(QString::fromLatin1(row.pictureOff)), row.enabled,
                        QString::fromUtf8(row.helpTag));
    }
    palette.InitEnd();
}

} // namespace

std::span<const CommandRow> commandRows() { return kRows; }

const CommandRow *commandRow(std::string_view handler, std::int32_t tool)
{
    for (const CommandRow &row : kRows) {
        if (sameName(row.handler, handler) && row.tool == tool)
            return &row;
    }
    return nullptr;
}

void bindCommandRows(VeltorineForm &form)
{
    for (const PaletteRow &p : kPalettes) {
        if (auto *palette = form.find<TButtonPalette>(QString::fromLatin1(p.control)))
            bindPalette(form, *palette);
    }
    for (const CommandRow &row : kRows) {
        if (row.tool != 0)
            continue;
        const QString name = QString::fromLatin1(row.control);
        const auto command = row.command;
        if (auto *push = form.find<platform::PushButton>(name))
            push->onAction = [&form, command] { command(form); };
        else if (auto *bevel = form.find<platform::BevelButton>(name))
            bevel->onAction = [&form, command] { command(form); };
    }
}

void fillPaletteTools(const platform::Window &window)
{
    for (const PaletteRow &p : kPalettes) {
        if (auto *palette = window.find<TButtonPalette>(QString::fromLatin1(p.control)))
            fillPalette(*palette, p.packed);
    }
}
