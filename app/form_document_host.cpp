#include "app/veltorine_form.h"

#include "app/progress_window.h"
#include "document/help_document.h"
#include "document/keyword_index.h"
#include "images/load_pictures.h"
#include "view/topic_view.h"

void VeltorineForm::setIndexButtonVisible(bool visible) { IndexBtn.setVisible(visible); }

void VeltorineForm::LoadGlobalTopicLinks(HelpDocument &doc) { m_general->LoadGlobalTopicLinks(doc); }
void VeltorineForm::SaveGlobalTopicLinks(HelpDocument &doc) { m_general->SaveGlobalTopicLinks(doc); }

void VeltorineForm::startPictureLoader(HelpDocument &doc)
{
    // Decoded pictures reach what is on view once the loader is done.
    LoadPictures::start(doc, [this] { refreshDecodedPictures(); });
}

QString VeltorineForm::GetPreCompiledIndex(HelpDocument &doc, std::int32_t platformCode)
{
    return ::GetPreCompiledIndex(doc, platformCode, *this);
}

void VeltorineForm::progressStart(const QString &label) { ProgressWindow::start(label); }
void VeltorineForm::progressUpdate(const QString &text) { ProgressWindow::update(text); }
void VeltorineForm::progressClose() { ProgressWindow::close(); }

std::int32_t VeltorineForm::windowHeight() const { return height(); }
std::int32_t VeltorineForm::windowWidth() const { return width(); }
std::int32_t VeltorineForm::windowTop() const { return top(); }
std::int32_t VeltorineForm::windowLeft() const { return left(); }
