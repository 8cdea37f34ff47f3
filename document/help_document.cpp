/*
 * Gives the open document its opening settings, copies topics between slots and turns stored pixel
 * strings into pictures on demand. A picture is decoded when first drawn and kept in fImage for
 * later calls, while a failed decode leaves a record of the slot's sizes and string length that
 * stops a second try. The destructor cancels background work begun for the document.
 */
#include "document/help_document.h"

#include "document/document_host.h"
#include "foundation/pixel_string.h"
#include "platform/background_task.h"
#include "platform/yield.h"
#include "tables/table_rec.h"

HelpDocument::HelpDocument() = default;

// Work started for this document (the picture loader) must not outlive it.
HelpDocument::~HelpDocument() { platform::cancelBackgroundTasks(this); }

// InitHelpFile itself resets only fReadOnly among these, so the other settings carry over when the
// model is emptied.
void HelpDocument::SetOpeningDefaults(DocumentHost &host)
{
    fSaveRevisions = false;
    fImageSizeLimit = 200;
    fShowHints = true;
    fExpandContentsTopics = false;
    fReadOnly = false;
    fNaturalTopicOrder = true;
    fUnderlineLinks = false;
    fUnderlineActions = false;
    fParameterFile.clear();
    fCustomTitles = QStringLiteral("$|~$|~");
    fOpenFullScreen = false;
    fOpenNoResize = false;
    fOpenNoMinimize = false;
    fOpenCenter = false;
    fOpenTopRight = false;
    fWindowHeight = host.windowHeight();
    fWindowWidth = host.windowWidth();
    fWindowTop = host.windowTop();
    fWindowLeft = host.windowLeft();
    fHideIndex = false;
    fPreCompiledIndexMacOS9 = fPreCompiledIndexMacOSX = fPreCompiledIndexWindows = fPreCompiledIndexLinux = false;
    fIndexMacOS9.clear();
    fIndexMacOSX.clear();
    fIndexWindows.clear();
    fIndexLinux.clear();
    fModified = false;
}

// The result can be below fImageCount because slots may be empty: with slots 1 and 3 filled and
// fImageCount 3, it is 2.
std::int32_t HelpDocument::GetImageCount() const
{
    std::int32_t count = 0;
    for (std::int32_t k = 1; k <= std::min(fImageCount, MaxImages); ++k) {
        if (!fImagePixelString[k].isEmpty())
            ++count;
    }
    return count;
}

// Swapping topics a and b through scratch takes the calls (0, a), (a, b), (b, 0). A topic array
// added to the class must be copied here too, or a moved topic would pick up another one's value.
void HelpDocument::CopyTopic(std::int32_t to, std::int32_t from)
{
    fTopicTitle[to] = fTopicTitle[from];
    fTopicID[to] = fTopicID[from];
    fTopicLevel[to] = fTopicLevel[from];
    fTopicExpanded[to] = fTopicExpanded[from];
    fTopicBody[to] = fTopicBody[from];
    fTopicCondition[to] = fTopicCondition[from];
    fTopicState[to] = fTopicState[from];
    fTopicKeywords[to] = fTopicKeywords[from];
    fTopicLinksMatchingWord[to] = fTopicLinksMatchingWord[from];
    fTopicLinksTopicTitle[to] = fTopicLinksTopicTitle[from];
    fTopicLinksIsUsed[to] = fTopicLinksIsUsed[from];
}

const QImage &HelpDocument::picture(std::int32_t id) const
{
    static const QImage none;
    if (!fImage.inRange(id))
        return none;
    QImage &image = fImage[id];
    if (image.isNull() && !fImageLoading[id] && !fImagePixelString[id].isEmpty() && !pictureFailed(id)) {
        // Asked for while something is drawn: no other event may run meanwhile.
        const platform::NoYieldScope drawing;
        image = ViewConst::PixelStringToPicture(fImageX[id], fImageY[id], fImagePixelString[id]);
        if (image.isNull())
            notePictureFailed(id);
    }
    return image;
}

bool HelpDocument::pictureFailed(std::int32_t id) const
{
    const PictureAttempt &a = m_failedPicture[id];
    // A fresh slot has length -1, which no string size equals, so it does not count as failed. A
    // new width, height or string length allows another try.
    return a.length == fImagePixelString[id].size() && a.x == fImageX[id] && a.y == fImageY[id];
}

void HelpDocument::notePictureFailed(std::int32_t id) const
{
    m_failedPicture[id] = {fImageX[id], fImageY[id], fImagePixelString[id].size()};
}
