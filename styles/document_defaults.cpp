/*
 * Carries the open document's settings into the Defaults window and, after OK, back into the
 * document. DoDefaults fills the controls, runs the window modally and goes on to store only when
 * OK was the button that closed it. fill and store mirror each other: a setting added to one needs
 * its line in the other, or OK would overwrite it with whatever its control happened to hold.
 * Ranges are applied in store alone, so fill shows the document's numbers as they are.
 */
#include "document/help_document.h"
#include "foundation/app_options.h"
#include "foundation/list_sorting.h"
#include "foundation/path_helpers.h"
#include "platform/modal.h"
#include "platform/text_compare.h"
#include "platform/yield.h"
#include "styles/custom_titles.h"
#include "styles/defaults_dlg.h"
#include "styles/defaults_host.h"

#include <algorithm>
#include <array>

namespace {

// The boxes of the control-bar tools 1 to 7, in order.
std::array<platform::CheckBox *, HelpDocument::ControlBarTools> toolBoxes(DefaultsDlg &d)
{
    // Position i holds the box of tool i + 1. A missing entry would still compile and leave a null
    // pointer at the end, which fill and store would then dereference.
    return {&d.IncludeBackCheckBox, &d.IncludeForwardCheckBox, &d.IncludeFindCheckBox, &d.IncludeFontCheckBox,
            &d.IncludeOpenCheckBox, &d.IncludePrintCheckBox,   &d.IncludeAboutCheckBox};
}

// An image limit outside 9 to 999 is replaced rather than moved to the nearest bound: 8 becomes
// 200, while 9 and 999 stay. An empty field reads as 0 and so also gives 200.
constexpr std::int32_t kLowestImageSizeLimit = 9;
constexpr std::int32_t kHighestImageSizeLimit = 999;
constexpr std::int32_t kImageSizeLimitInstead = 200;
// Window sides and offsets are clamped instead: a height of 350 is stored as 400 and 2500 as 2000,
// and a left of 1200 becomes 1000.
constexpr std::int32_t kSmallestWindowSide = 400;
constexpr std::int32_t kLargestWindowSide = 2000;
constexpr std::int32_t kFarthestWindowOffset = 1000;

// The colour rule: the row of that name, case ignored, else row 0.
void showColor(platform::PopupMenu &popup, const QString &name)
{
    // A colour the list lacks is shown as row 0, and OK then stores row 0's name in its place.
    const std::int32_t row = ViewConst::IndexOfPopup(popup, name);
    popup.setListIndex(row < 0 ? 0 : row);
}

QString number(std::int32_t value) { return QString::number(value); }

// The number rule: the number the text starts with, 0 when it starts with none.
std::int32_t readNumber(const platform::EditField &field) { return platform::leadingNumber(field.text()); }

void fill(DefaultsDlg &d, const HelpDocument &doc, const AppOptions &options)
{
    d.SaveRevisionsCheckBox.setValue(doc.fSaveRevisions);
    d.ReadonlyCheckBox.setValue(doc.fReadOnly);
    d.UnderlineLinksCheckBox.setValue(doc.fUnderlineLinks);
    d.UnderlineActionsCheckBox.setValue(doc.fUnderlineActions);
    d.ParameterFileEdit.setText(doc.fParameterFile);
    // Titles of "A$|~B" fill the first two fields and leave the third empty; OK then stores
    // "A$|~B$|~".
    d.CustomContents.setText(CustomTitles::Field(doc.fCustomTitles, 1));
    d.CustomIndex.setText(CustomTitles::Field(doc.fCustomTitles, 2));
    d.CustomSearch.setText(CustomTitles::Field(doc.fCustomTitles, 3));
    d.HideIndexCheckBox.setValue(doc.fHideIndex);
    // The box carries the reopen preference through the window without showing it.
    d.ReopenLastProjectCheckBox.setValue(!options.LastHelpFileName.isEmpty());
    d.ReopenLastProjectCheckBox.setVisible(false);
    d.ImageSizeLimitEdit.setText(number(doc.fImageSizeLimit));
    (doc.fOpenFullScreen ? d.FullScreenRadio : d.SizeRadio).setValue(true);
    d.HeightEdit.setText(number(doc.fWindowHeight));
    d.WidthEdit.setText(number(doc.fWindowWidth));
    (doc.fOpenCenter ? d.CenterRadio : doc.fOpenTopRight ? d.TopRightRadio : d.PositionRadio).setValue(true);
    d.OpenNoResizeCheckBox.setValue(doc.fOpenNoResize);
    d.OpenNoMinimizeCheckBox.setValue(doc.fOpenNoMinimize);
    d.TopEdit.setText(number(doc.fWindowTop));
    d.LeftEdit.setText(number(doc.fWindowLeft));
    d.PreCompiledIndexMacOSXCheckBox.setValue(doc.fPreCompiledIndexMacOSX);
    d.PreCompiledIndexWindowsCheckBox.setValue(doc.fPreCompiledIndexWindows);
    d.WindowsSizeEdit.setText(number(doc.fWindowsSize));
    d.WindowsFontEdit.setText(doc.fWindowsFont);
    // Entry 0 is the header tag. The window has no field for its name, so neither fill nor store
    // touches it.
    d.HeaderBoldCheckBox.setValue(doc.fCustomTagBold[0]);
    d.HeaderItalicCheckBox.setValue(doc.fCustomTagItalic[0]);
    d.HeaderUnderlineCheckBox.setValue(doc.fCustomTagUnderline[0]);
    showColor(d.HeaderColorPopup, doc.fCustomTagColor[0]);
    for (int k = 0; k < DefaultsDlg::kCustomTagRows; ++k) {
        // Row 0 is tag 1 and row 8 is tag 9, since entry 0 belongs to the header controls.
        const int tag = k + 1;
        d.TagName[k]->setText(doc.fCustomTagTagName[tag]);
        d.BoldCheckBox[k]->setValue(doc.fCustomTagBold[tag]);
        d.ItalicCheckBox[k]->setValue(doc.fCustomTagItalic[tag]);
        d.UnderlineCheckBox[k]->setValue(doc.fCustomTagUnderline[tag]);
        showColor(*d.ColorPopup[k], doc.fCustomTagColor[tag]);
        platform::yield();
    }
    // Tools count from 1 and the array of boxes from 0, hence the - 1; entry 0 of fControlBarBtns
    // is not used here.
    for (std::int32_t tool = 1; tool <= HelpDocument::ControlBarTools; ++tool)
        toolBoxes(d)[tool - 1]->setValue(doc.fControlBarBtns[tool]);
}

void store(DefaultsDlg &d, HelpDocument &doc, AppOptions &options)
{
    // Set without comparing old and new values, so an OK that alters nothing also marks the
    // document as changed.
    doc.fModified = true;
    doc.fSaveRevisions = d.SaveRevisionsCheckBox.value();
    const std::int32_t limit = readNumber(d.ImageSizeLimitEdit);
    doc.fImageSizeLimit =
        limit < kLowestImageSizeLimit || limit > kHighestImageSizeLimit ? kImageSizeLimitInstead : limit;
    doc.fReadOnly = d.ReadonlyCheckBox.value();
    doc.fUnderlineLinks = d.UnderlineLinksCheckBox.value();
    doc.fUnderlineActions = d.UnderlineActionsCheckBox.value();
    doc.fParameterFile = d.ParameterFileEdit.text();
    doc.fCustomTitles = CustomTitles::Join(d.CustomContents.text(), d.CustomIndex.text(), d.CustomSearch.text());
    doc.fHideIndex = d.HideIndexCheckBox.value();
    // The hidden box still has the value fill gave it. An empty preference therefore stays empty,
    // and one that named a project now names this document, with its extension replaced by an
    // empty one.
    options.LastHelpFileName =
        d.ReopenLastProjectCheckBox.value() ? ViewConst::ChangeFileExt(doc.fHelpFileName, QString()) : QString();
    doc.fOpenFullScreen = d.FullScreenRadio.value();
    doc.fWindowHeight = std::clamp(readNumber(d.HeightEdit), kSmallestWindowSide, kLargestWindowSide);
    doc.fWindowWidth = std::clamp(readNumber(d.WidthEdit), kSmallestWindowSide, kLargestWindowSide);
    doc.fOpenCenter = d.CenterRadio.value();
    // At most one of the two flags ends up true, and neither means the typed position. fill tests
    // the centre flag first as well, so a document with both set shows Center and loses the second
    // flag on OK.
    doc.fOpenTopRight = !doc.fOpenCenter && d.TopRightRadio.value();
    doc.fWindowTop = std::clamp(readNumber(d.TopEdit), 0, kFarthestWindowOffset);
    doc.fWindowLeft = std::clamp(readNumber(d.LeftEdit), 0, kFarthestWindowOffset);
    doc.fOpenNoResize = d.OpenNoResizeCheckBox.value();
    doc.fOpenNoMinimize = d.OpenNoMinimizeCheckBox.value();
    doc.fPreCompiledIndexMacOSX = d.PreCompiledIndexMacOSXCheckBox.value();
    doc.fPreCompiledIndexWindows = d.PreCompiledIndexWindowsCheckBox.value();
    // No range is applied to this number; an empty field stores 0.
    doc.fWindowsSize = readNumber(d.WindowsSizeEdit);
    doc.fWindowsFont = d.WindowsFontEdit.text();
    doc.fCustomTagBold[0] = d.HeaderBoldCheckBox.value();
    doc.fCustomTagItalic[0] = d.HeaderItalicCheckBox.value();
    doc.fCustomTagUnderline[0] = d.HeaderUnderlineCheckBox.value();
    doc.fCustomTagColor[0] = d.HeaderColorPopup.text();
    for (int k = 0; k < DefaultsDlg::kCustomTagRows; ++k) {
        const int tag = k + 1;
        doc.fCustomTagTagName[tag] = d.TagName[k]->text();
        doc.fCustomTagBold[tag] = d.BoldCheckBox[k]->value();
        doc.fCustomTagItalic[tag] = d.ItalicCheckBox[k]->value();
        doc.fCustomTagUnderline[tag] = d.UnderlineCheckBox[k]->value();
        doc.fCustomTagColor[tag] = d.ColorPopup[k]->text();
        platform::yield();
    }
    for (std::int32_t tool = 1; tool <= HelpDocument::ControlBarTools; ++tool)
        doc.fControlBarBtns[tool] = toolBoxes(d)[tool - 1]->value();
}

} // namespace

void DoDefaults(DefaultsDlg &d, DefaultsHost &host)
{
    HelpDocument &doc = host.defaultsDocument();
    AppOptions &options = host.defaultsPreferences();
    fill(d, doc, options);
    // The same dialog object can be shown again, and an "OKBtn" left from an earlier run would
    // turn a window closed without a button into an OK.
    d.fBtnName.clear();
    platform::runModal(d);
    if (!platform::equalsIgnoringCase(d.fBtnName, QStringLiteral("OKBtn")))
        return;

    // Has to be taken before store, which overwrites the flag; the comparison at the end needs the
    // old state.
    const bool wasReadOnly = doc.fReadOnly;
    store(d, doc, options);
    // Both calls come after store because they pass on what the document's flags now say.
    host.applyReadWriteState();
    host.showIndexButton(!doc.fHideIndex);
    // Every setting is in the model before the one write that a changed read-only state
    // makes, so none of this OK's changes is lost to it.
    if (doc.fReadOnly != wasReadOnly)
        host.writeDocumentSettings();
}
