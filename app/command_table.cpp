/*
 * Ties the main window's buttons and palette tools to their operations through one constant table,
 * from which clicks are bound, rows are looked up and palettes are filled. A click goes through
 * the callback that bindCommandRows installs to its row, whose function pointer calls the form or
 * one of its parts. Palette tools are matched by palette name and tool number, buttons by control
 * name, so the names in the table must agree with those the controls carry. Filling and binding
 * are separate calls that both walk kPalettes, so a new palette needs an entry there as well as
 * its rows.
 */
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

// A row's command: the name of the operation and its call, written once. It is the window's,
// or a part's the window gives.
#define VF_FORM(name) #name, [](VeltorineForm &form) { (void)form.name(); }
#define VF_PART(part, name) #name, [](VeltorineForm &form) { (void)form.part().name(); }

// The page is a template argument rather than a parameter, so each page gets its own function that
// fits the row's pointer with nothing captured.
template <ViewHost::Page Page>
void turnTo(VeltorineForm &form)
{
    form.SetPageControl(static_cast<std::int32_t>(Page));
}

// The list answers with the one chosen; the button only lets the author edit them.
void editActions(VeltorineForm &form)
{
    QString chosen;
    form.actionHost().DoActionListDlg(chosen);
}

void editTables(VeltorineForm &form)
{
    // The dialog needs a place for its answer; the choice is dropped when this call returns.
    QString chosen;
    form.tableHost().DoTableListDlg(chosen);
}

// A document that is read-only or failed to read is never written over its file.
void saveDocument(VeltorineForm &form) { form.owner().writeOpenDocument(); }

// Tool 0 marks a button: it keeps the row out of fillPalette and sends it to the button loop of
// bindCommandRows. The pictures and help tag are null here, so read them only from rows with a
// tool number.
constexpr CommandRow button(const char *control, const char *handler, const char *name,
                            void (*command)(VeltorineForm &))
{
    return {control, 0, handler, name, command, nullptr, nullptr, false, nullptr};
}

// These rows all share one handler name, so only the tool number tells them apart in commandRow.
constexpr CommandRow controlBarTool(std::int32_t tool, const char *name, void (*command)(VeltorineForm &),
                                    const char *on, const char *off, bool enabled, const char *helpTag)
{
    return {"SpeedBtnPalette", tool, "SpeedBtnPalette_ToolClick", name, command, on, off, enabled, helpTag};
}

// There is no enabled argument because an Edit tool's row has it false in every case, unlike the
// control bar, where Font, Open and About start enabled.
constexpr CommandRow editTool(std::int32_t tool, const char *name, void (*command)(VeltorineForm &), const char *on,
                              const char *off, const char *helpTag)
{
    return {"EditPalette", tool, "EditPalette_ToolClick", name, command, on, off, false, helpTag};
}

// The table must keep static storage: button callbacks hold references to its rows and commandRows
// returns a view of it. A tool number may occur once per palette, since searches stop at the first
// match, and tools are added to their palette in the order listed here.
constexpr CommandRow kRows[] = {
    controlBarTool(1, VF_PART(navigation, BackBtnClick), "toolleftarrowon", "toolleftarrowoff", false, "Back One Topic"),
    controlBarTool(2, VF_PART(navigation, ForwardBtnClick), "toolrightarrowon", "toolrightarrowoff", false, "Forward One Topic"),
    controlBarTool(3, VF_PART(findHost, FindTopicBtnClick), "toolfindon", "toolfindoff", false, "Find"),
    controlBarTool(4, VF_FORM(FontBtnClick), "toolfonton", "toolfonton", true, "Font"),
    controlBarTool(5, VF_FORM(OpenFileBtnClick), "toolopenprojecton", "toolopenprojectoff", true, "Open Help File"),
    controlBarTool(6, VF_FORM(PrintBtnClick), "toolprinton", "toolprintoff", false, "Print Topic"),
    controlBarTool(7, VF_PART(findHost, DoAboutDlg), "toolabouton", "toolabouton", true, "About Veltorine"),

    editTool(1, VF_PART(edit().outline, LeftBtnClick), "toolleftarrowon", "toolleftarrowoff", "Move Topic Left"),
    editTool(2, VF_PART(edit().outline, RightBtnClick), "toolrightarrowon", "toolrightarrowoff", "Move Topic Right"),
    editTool(3, VF_PART(edit().outline, DownBtnClick), "tooldownarrowon", "tooldownarrowoff", "Move Topic Down"),
    editTool(4, VF_PART(edit().outline, UpBtnClick), "tooluparrowon", "tooluparrowoff", "Move Topic Up"),
    editTool(5, VF_PART(findHost, FindBtnClick), "toolfindon", "toolfindoff", "Find Topic"),

    button("ContentsBtn", "ContentsBtn_Action", "SetPageControl", turnTo<ViewHost::Page::Contents>),
    button("IndexBtn", "IndexBtn_Action", "SetPageControl", turnTo<ViewHost::Page::Index>),
    button("EditBtn", "EditBtn_Action", "SetPageControl", turnTo<ViewHost::Page::Edit>),
    button("GeneralBtn", "GeneralBtn_Action", "SetPageControl", turnTo<ViewHost::Page::General>),

    button("NewBtn", "NewBtn_Action", VF_PART(editPageHost, NewBtnClick)),
    button("DeleteBtn", "DeleteBtn_Action", VF_PART(editPageHost, DeleteBtnClick)),
    button("MoveBtn", "MoveBtn_Action", VF_PART(edit().outline, MoveBtnClick)),
    button("GroupBtn", "GroupBtn_Action", VF_PART(edit().group, GroupBtnClick)),

    button("NewFileBtn", "NewFileBtn_Action", VF_FORM(NewFileBtnClick)),
    button("OpenFileBtn", "OpenFileBtn_Action", VF_FORM(OpenFileBtnClick)),
    button("ReopenBtn", "ReopenBtn_Action", VF_FORM(ReopenBtnClick)),
    button("SaveFileBtn", "SaveFileBtn_Action", "writeOpenDocument", saveDocument),
    button("SaveAsBtn", "SaveAsBtn_Action", VF_FORM(SaveAsFile)),
    button("DefaultIDBtn", "DefaultIDBtn_Action", VF_PART(edit().outline, DefaultIDBtnClick)),
    button("ImportBtn", "ImportBtn_Action", VF_FORM(ImportBtnClick)),
    button("ListBtn", "ListBtn_Action", VF_PART(findHost, ListBtnClick)),
    button("ImagesBtn", "ImagesBtn_Action", VF_PART(imageHost, ImagesBtnClick)),
    button("ActionsBtn", "ActionsBtn_Action", "DoActionListDlg", editActions),
    button("ConditionalBtn", "ConditionalBtn_Action", VF_PART(verifyHost, DefineConditionals)),
    button("TableBtn", "TableBtn_Action", "DoTableListDlg", editTables),
    button("DefaultsBtn", "DefaultsBtn_Action", VF_PART(defaultsHost, DoDefaults)),
    button("VerifyBtn", "VerifyBtn_Action", VF_PART(verifyHost, VerifyBtnClick)),
    button("BookBtn", "BookBtn_Action", VF_PART(bookHost, DoBook)),
    button("GuidesBtn", "GuidesBtn_Action", VF_PART(findHost, GuidesBtn_Action)),
};

#undef VF_FORM
#undef VF_PART

// The palettes whose tools are rows. The control bar shows only the tools the document
// includes, side by side; the Edit palette keeps each tool in its place.
struct PaletteRow
{
    const char *control;
    bool packed;
};

constexpr PaletteRow kPalettes[] = {{"SpeedBtnPalette", true}, {"EditPalette", false}};

// Compares the characters, not the pointers; `name` must not be null.
bool sameName(const char *name, std::string_view text) { return std::string_view(name) == text; }

// A palette's click runs the row of the tool clicked.
void bindPalette(TButtonPalette &palette, const std::function<void(const CommandRow &)> &run)
{
    const std::string name = palette.name().toStdString();
    // The palette's name and `run` are copied into the callback, which outlives this call. The row
    // is searched for at each click, and a tool number without a row does nothing.
    palette.ToolClick = [run, name](std::int32_t tool) {
        for (const CommandRow &row : kRows) {
            if (row.tool == tool && sameName(row.control, name)) {
                run(row);
                return;
            }
        }
    };
}

void fillPalette(TButtonPalette &palette, bool packed)
{
    const std::string name = palette.name().toStdString();
    const auto ofPalette = [&name](const CommandRow &row) { return row.tool != 0 && sameName(row.control, name); };
    // InitBegin takes the number of tools before the first AddTool, hence a counting pass first: 7
    // for SpeedBtnPalette, 5 for EditPalette.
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

// A handler alone finds a button, as "NewBtn_Action" with the default tool 0.
// "SpeedBtnPalette_ToolClick" with 3 finds the Find tool, but with 0 it gives null, because
// palette rows start at 1.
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
    // The form is captured by reference, so it must outlive the callbacks left in its controls.
    bindCommandRows(form, [&form](const CommandRow &row) { row.command(form); });
}

void bindCommandRows(VeltorineForm &form, std::function<void(const CommandRow &)> run)
{
    for (const PaletteRow &p : kPalettes) {
        // A palette the window does not have is passed over, so a window with only some of the
        // controls can be bound too.
        if (auto *palette = form.find<TButtonPalette>(QString::fromLatin1(p.control)))
            bindPalette(*palette, run);
    }
    for (const CommandRow &row : kRows) {
        if (row.tool != 0)
            continue;
        const QString name = QString::fromLatin1(row.control);
        // `run` is copied for each button, while the row is held by reference into the static
        // table. The name is tried as a push button, then as a bevel button; if neither is found,
        // the row stays unbound without an error.
        if (auto *push = form.find<platform::PushButton>(name))
            push->onAction = [run, &row] { run(row); };
        else if (auto *bevel = form.find<platform::BevelButton>(name))
            bevel->onAction = [run, &row] { run(row); };
    }
}

void fillPaletteTools(const platform::Window &window)
{
    for (const PaletteRow &p : kPalettes) {
        if (auto *palette = window.find<TButtonPalette>(QString::fromLatin1(p.control)))
            fillPalette(*palette, p.packed);
    }
}
