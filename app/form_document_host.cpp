/*
 * Passes the requests of the document's reader and writer on to the window, its pages, the
 * splitters, the picture loader and the progress window. It holds no document itself: the methods
 * that need one get it as an argument. The window and the splitter array are kept by reference, so
 * both must outlive this host.
 */
#include "app/form_document_host.h"

#include "app/progress_window.h"
#include "app/veltorine_form.h"
#include "document/keyword_index.h"
#include "images/load_pictures.h"

#include <algorithm>

FormDocumentHost::FormDocumentHost(VeltorineForm &window, const Splitters &splitters,
                                   std::function<void()> picturesDecoded)
    : m_window(window), m_splitters(splitters), m_picturesDecoded(std::move(picturesDecoded))
{
}

void FormDocumentHost::SetReadWriteState(HelpDocument &) { m_window.SetReadWriteState(); }

void FormDocumentHost::setIndexButtonVisible(bool visible) { m_window.IndexBtn.setVisible(visible); }

// The document's stored splits, applied by the reader.
std::int32_t FormDocumentHost::splitterLeft(Splitter splitter) const
{
    // The enum's value is used directly as the index into the three splitters, and the entry must
    // already have been created when this is called.
    return m_splitters[static_cast<std::size_t>(splitter)]->left();
}

void FormDocumentHost::adjustSplitter(Splitter splitter, std::int64_t delta)
{
    // A stored position far outside the window moves the split no further than 32 bits allow.
    const auto d = static_cast<std::int32_t>(std::clamp<std::int64_t>(delta, -1000000, 1000000));
    // The clamp comes before the narrowing: a delta of 5000000000 moves the split by 1000000,
    // where a bare cast to 32 bits would give 705032704.
    m_splitters[static_cast<std::size_t>(splitter)]->move(d);
}

void FormDocumentHost::startPictureLoader(HelpDocument &doc) { LoadPictures::start(doc, m_picturesDecoded); }

// The writer's request to store the edited topic first.
void FormDocumentHost::SaveTopic(HelpDocument &) { m_window.edit().SaveTopic(); }

void FormDocumentHost::LoadGlobalTopicLinks(HelpDocument &doc) { m_window.general().LoadGlobalTopicLinks(doc); }
void FormDocumentHost::SaveGlobalTopicLinks(HelpDocument &doc) { m_window.general().SaveGlobalTopicLinks(doc); }

QString FormDocumentHost::GetPreCompiledIndex(HelpDocument &doc, std::int32_t platformCode)
{
    // The :: selects the free function, which the method's own name would otherwise hide; this
    // host goes along as its third argument.
    return ::GetPreCompiledIndex(doc, platformCode, *this);
}

void FormDocumentHost::progressStart(const QString &label) { ProgressWindow::start(label); }
void FormDocumentHost::progressUpdate(const QString &text) { ProgressWindow::update(text); }
void FormDocumentHost::progressClose() { ProgressWindow::close(); }

std::int32_t FormDocumentHost::windowHeight() const { return m_window.height(); }
std::int32_t FormDocumentHost::windowWidth() const { return m_window.width(); }
std::int32_t FormDocumentHost::windowTop() const { return m_window.top(); }
std::int32_t FormDocumentHost::windowLeft() const { return m_window.left(); }
