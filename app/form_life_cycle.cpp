#include "app/veltorine_form.h"

#include "app/command_table.h"
#include "app/link_grid.h"
#include "document/help_document.h"
#include "document/preferences.h"
#include "foundation/app_string.h"
#include "foundation/line_break.h"
#include "foundation/option_name.h"
#include "foundation/path_helpers.h"
#include "platform/app_exit.h"
#include "view/topic_view.h"
#include "view/tree_view.h"

void VeltorineForm::FormCreate(const QString &namedDocument)
{
    m_edit->fDefaultListItemProperties.clear();
    m_edit->fDefaultImageProperties.clear();
    fillPaletteTools(*this);

    m_edit->bindOutline();
    m_contents->bindViews();
    m_index->bindViews();
    m_viewsBound = true;
    m_navigation->ClearHistory(m_navigation->fContentsHistory);
    m_navigation->ClearHistory(m_navigation->fIndexHistory);

    ViewConst::gCR = QString(QChar(13));
    fFirstHelpFileOpened = true;
    fEnableChangeTopic = true;
    m_doc->SetOpeningDefaults(m_documentHost);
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
    m_edit->prepareLinkGrid();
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
