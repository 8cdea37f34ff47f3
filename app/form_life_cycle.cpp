#include "app/veltorine_form.h"

#include "app/link_grid.h"
#include "document/help_document.h"
#include "document/preferences.h"
#include "foundation/app_string.h"
#include "foundation/line_break.h"
#include "foundation/option_name.h"
#include "foundation/path_helpers.h"
#include "platform/app_exit.h"
#include "platform/resource_pictures.h"
#include "view/topic_view.h"
#include "view/tree_view.h"

namespace {

struct ToolRow
{
    std::int32_t id;
    const char *on;
    const char *off;
    bool enabled;
    const char *helpTag;
};

constexpr ToolRow kControlBarTools[] = {
    {1, "toolleftarrowon", "toolleftarrowoff", false, "Back One Topic"},
    {2, "toolrightarrowon", "toolrightarrowoff", false, "Forward One Topic"},
    {3, "toolfindon", "toolfindoff", false, "Find"},
    {4, "toolfonton", "toolfonton", true, "Font"},
    {5, "toolopenprojecton", "toolopenprojectoff", true, "Open Help File"},
    {6, "toolprinton", "toolprintoff", false, "Print Topic"},
    {7, "toolabouton", "toolabouton", true, "About Veltorine"},
};

constexpr ToolRow kEditTools[] = {
    {1, "toolleftarrowon", "toolleftarrowoff", false, "Move Topic Left"},
    {2, "toolrightarrowon", "toolrightarrowoff", false, "Move Topic Right"},
    {3, "tooldownarrowon", "tooldownarrowoff", false, "Move Topic Down"},
    {4, "tooluparrowon", "tooluparrowoff", false, "Move Topic Up"},
    {5, "toolfindon", "toolfindoff", false, "Find Topic"},
};

template <std::size_t N>
void addTools(TButtonPalette &palette, const ToolRow (&tools)[N])
{
    for (const ToolRow &t : tools)
        palette.AddTool(t.id, platform::resourcePicture(QString::fromLatin1(t.on)),
                        platform::resourcePicture(QString::fromLatin1(t.off)), t.enabled,
                        QString::fromUtf8(t.helpTag));
}

} // namespace

void VeltorineForm::fillPalettes()
{
    const QColor black(0, 0, 0); // clears the palette's background instead of filling it
    SpeedBtnPalette.InitBegin(1, 7, nullptr, black);
    SpeedBtnPalette.fFixedBtnPositions = false;
    addTools(SpeedBtnPalette, kControlBarTools);
    SpeedBtnPalette.InitEnd();
    TButtonPalette &editPalette = *find<TButtonPalette>(QStringLiteral("EditPalette"));
    editPalette.InitBegin(1, 5, nullptr, black);
    addTools(editPalette, kEditTools);
    editPalette.InitEnd();
}

void VeltorineForm::prepareLinkGrids()
{
    m_edit->prepareLinkGrid();
    prepareLinkGrid(GlobalStringGrid, HelpDocument::MaxGlobalLinks);
}

void VeltorineForm::FormCreate(const QString &namedDocument)
{
    m_edit->fDefaultListItemProperties.clear();
    m_edit->fDefaultImageProperties.clear();
    fillPalettes();

    fContentsHistory = THistoryRec();
    fIndexHistory = THistoryRec();
    m_edit->bindOutline();
    m_contents->bindViews();
    m_index->bindViews();
    m_viewsBound = true;
    fContentsHistory.fForContents = true;
    ClearHistory(fContentsHistory);
    fIndexHistory.fForContents = false;
    ClearHistory(fIndexHistory);

    ViewConst::gCR = QString(QChar(13));
    fFirstHelpFileOpened = true;
    fEnableChangeTopic = true;
    m_doc->SetOpeningDefaults(*this);
    fSimulatedPlatform = 0;

    ReadVeltorineControlFile();

    GeneralConst::gOptionName = ViewConst::GetOptionName();
    fLastActivePage = 0;
    m_doc->fModified = false;
    // A preferences file that is not one ends the program, as the stop box said.
    if (const std::optional<int> exitCode = LoadOptionsAtStartUp()) {
        platform::endProgram(*exitCode);
        return;
    }

    // A document named on the command line takes the place of the preferences' choice: the
    // remembered and the default document are neither read nor written.
    const QString first =
        namedDocument.isEmpty() ? ChooseFirstDocument() : ViewConst::ChangeFileExt(namedDocument, QString());
    prepareLinkGrids();
    m_owner->switchDocument(DocumentRoad::StartUp, first, QString());
    SetPageControl(0);
    FormResize();
}

QString VeltorineForm::ChooseFirstDocument() const
{
    const QString appFolder = ViewConst::GetApplicationPath();
    const QString last = AppString::gAppOptions.LastHelpFileName;
    if (!last.isEmpty())
        return ViewConst::FileExists(last + QStringLiteral(".vtrn")) ? last : appFolder + QStringLiteral("Veltorine");
    if (ViewConst::FileExists(appFolder + QStringLiteral("Index Of.vtrn")))
        return appFolder + QStringLiteral("Index Of");
    return appFolder + QStringLiteral("Veltorine");
}

void VeltorineForm::FormClose()
{
    const bool mayQuit = saveBeforeQuitting();
    (void)mayQuit; // every answer of the box ends in quitting
    if (!AppString::gAppOptions.LastHelpFileName.isEmpty())
        AppString::gAppOptions.LastHelpFileName = ViewConst::ChangeFileExt(m_doc->fHelpFileName, QString());
    WriteOptions();
    DeleteVeltorineControlFile();
    close();
    platform::endProgram(0);
}
