#include "images/load_pictures.h"

#include "document/help_document.h"
#include "foundation/pixel_string.h"
#include "platform/background_task.h"

#include <QImage>
#include <QString>
#include <memory>

LoadPictures::LoadPictures(HelpDocument &doc, std::function<void()> onFinished)
    : m_doc(doc), m_generation(doc.generation()), m_onFinished(std::move(onFinished))
{
}

void LoadPictures::start(HelpDocument &doc, std::function<void()> onFinished)
{
    std::shared_ptr<LoadPictures> loader(new LoadPictures(doc, std::move(onFinished)));
    platform::startBackgroundTask([loader] { return loader->Event_Run(); }, &doc);
}

bool LoadPictures::Event_Run()
{
    if (m_doc.generation() != m_generation)
        return false;
    if (m_id <= HelpDocument::MaxImages) {
        // The slot is read afresh at every ID: the main thread changes slots between steps.
        // Pictures not marked are decoded too, so that few wait for their first drawing.
        if (m_doc.fImage[m_id].isNull() && !m_doc.pictureFailed(m_id) &&
            (m_doc.fImageLoading[m_id] || !m_doc.fImagePixelString[m_id].isEmpty())) {
            switch (decodeSlot(m_id)) {
            case Outcome::Stop:
                return false;
            case Outcome::Again:
                return true;
            case Outcome::Done:
                break;
            }
        }
        ++m_id;
        return true;
    }
    if (m_onFinished)
        m_onFinished();
    return false;
}

LoadPictures::Outcome LoadPictures::decodeSlot(std::int32_t id)
{
    // Copies: the decoder yields, and the main thread may give the slot another picture
    // (or clear the whole document) before it returns.
    const std::int32_t width = m_doc.fImageX[id];
    const std::int32_t height = m_doc.fImageY[id];
    const QString pixels = m_doc.fImagePixelString[id];
    QImage picture = ViewConst::PixelStringToPicture(width, height, pixels);

    if (platform::currentBackgroundTaskCancelled() || m_doc.generation() != m_generation)
        return Outcome::Stop;
    if (!m_doc.fImage[id].isNull())
        return Outcome::Done; // given a picture meanwhile: that one stays
    if (m_doc.fImagePixelString[id] != pixels || m_doc.fImageX[id] != width || m_doc.fImageY[id] != height)
        return m_doc.fImageLoading[id] ? Outcome::Again : Outcome::Done;
    if (picture.isNull() && !pixels.isEmpty())
        m_doc.notePictureFailed(id);
    m_doc.fImage[id] = std::move(picture);
    return Outcome::Done;
}
