/*
 * Fills a list box with the plain files of one folder and hands the clicked one to the desktop.
 * Event_Open adds each file to the list box and to fFileNames in the same pass, and
 * DocumentListbox_CellClick relies on that pairing to turn a row into a path. Both look the path
 * up through MyGetFolderItem, so a missing folder just leaves the list empty.
 */
#include "find_print/guides_dlg.h"

#include "foundation/path_helpers.h"
#include "platform/folder_entries.h"
#include "platform/folder_item.h"
#include "platform/launch.h"

TGuidesDlg::TGuidesDlg()
    : platform::Window(platform::Window::Frame::Document, QStringLiteral("Documents and Guides"), 375, 158),
      DocumentListbox(add<platform::ListBox>(QStringLiteral("DocumentListbox"), 20, 14, 335, 124))
{
    setGrowBox(false);
    setZoomBox(false);
    setCollapseBox(false);
    DocumentListbox.onCellClick = [this](int row, int column, int x, int y) {
        return DocumentListbox_CellClick(row, column, x, y);
    };
    onMouseDown = [this](int x, int y) { return Event_MouseDown(x, y); };
}

void TGuidesDlg::Event_Open()
{
    setLeft(100);
    setTop(100);
    fFileNames = StrList();
    const platform::FolderItem folder =
        GeneralLib::MyGetFolderItem(ViewConst::GetApplicationPath() + QStringLiteral("Documents and Guides"));
    if (folder.isNull() || !folder.isFolder())
        return;
    const QString folderPath = ViewConst::MyAbsolutePath(folder);
    for (const platform::FolderEntry &entry : platform::folderEntries(folder.posixPath())) {
        if (entry.isFolder || entry.isAlias)
            continue;
        const QString name = platform::FolderItem::programNameFromPosix(entry.name);
        // A name that is nothing but an extension leaves no text to show. It is passed over before
        // either list grows, so rows and paths stay in step.
        const QString shown = ViewConst::ChangeFileExt(name, QString());
        if (shown.isEmpty())
            continue;
        fFileNames.AddStr(folderPath + name);
        DocumentListbox.addRow(shown);
    }
}

bool TGuidesDlg::DocumentListbox_CellClick(std::int32_t row, std::int32_t, std::int32_t, std::int32_t)
{
    // Rows count from 0 and the string list from 1, so row 0 opens item 1.
    if (row != -1 && row >= 0 && row < fFileNames.CountStr()) {
        const platform::FolderItem file = GeneralLib::MyGetFolderItem(fFileNames.GetStr(row + 1));
        if (!file.isNull() && file.exists())
            platform::openWithDesktop(file.posixPath());
    }
    // The window goes away after any click here, even one that opened nothing.
    hide();
    return false;
}

// A click on the background goes to the modal script hook, which does nothing.
bool TGuidesDlg::Event_MouseDown(int, int) { return false; }
