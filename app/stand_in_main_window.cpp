/*
 * Owns a window with a title line, a drawing area and a scroll bar, and shows one topic of one
 * help document in it. Opening a file replaces the document and the view built on it; the topic is
 * then found by ID or taken as the first with text, and showTopic sets the title and hands the
 * body to the view. A file has to be opened before a topic can be shown, since the constructor
 * makes a document but no view.
 */
#include "app/stand_in_main_window.h"

#include "document/help_document.h"
#include "foundation/path_helpers.h"
#include "images/load_pictures.h"
#include "platform/app_exit.h"
#include "platform/canvas.h"
#include "platform/scroll_bar.h"
#include "platform/static_text.h"
#include "platform/text_compare.h"
#include "platform/window.h"
#include "view/topic_view.h"

namespace {
constexpr int kWidth = 760;
constexpr int kHeight = 560;
constexpr int kTitleHeight = 24;
constexpr int kScrollBarWidth = 15;
} // namespace

void StandInMainWindow::Host::startPictureLoader(HelpDocument &doc)
{
    EchoDocumentHost::startPictureLoader(doc);
    LoadPictures::start(doc);
}

StandInMainWindow::StandInMainWindow()
    : m_window(std::make_unique<platform::Window>(platform::Window::Frame::Document, QStringLiteral("Veltorine"), kWidth,
                                                  kHeight)),
      m_doc(std::make_unique<HelpDocument>())
{
    m_title = &m_window->add<platform::StaticText>(QStringLiteral("ContentsTopicTitle"), 8, 4, kWidth - 16, kTitleHeight - 4);
    m_canvas = &m_window->add<platform::Canvas>(QStringLiteral("ContentsTopicImage"), 0, kTitleHeight,
                                                kWidth - kScrollBarWidth, kHeight - kTitleHeight);
    m_scrollBar = &m_window->add<platform::ScrollBar>(QStringLiteral("ContentsScrollBar"), kWidth - kScrollBarWidth,
                                                      kTitleHeight, kScrollBarWidth, kHeight - kTitleHeight);
    // No view exists until a file is opened, and a paint may come before that. The scroll bar only
    // invalidates the canvas, so scrolled content is drawn here too.
    m_canvas->onPaint = [this](platform::Graphics &) {
        if (m_view) {
            m_view->refreshCanvas(0, 0, m_canvas->width(), m_canvas->height());
            m_view->refreshBackground();
        }
    };
    m_scrollBar->onValueChanged = [this] { m_canvas->invalidate(); };
    m_window->onClose = [] { platform::endProgram(0); };
}

StandInMainWindow::~StandInMainWindow()
{
    // The view was initialised with the canvas and scroll bar added to this window, so it goes
    // first.
    m_view.reset();
    m_window.reset();
}

void StandInMainWindow::FormCreate()
{
    const QString defaultDocument = ViewConst::GetApplicationPath() + QStringLiteral("Veltorine.vtrn");
    if (!ViewConst::FileExists(defaultDocument)) {
        HelpDocument fresh;
        fresh.SetOpeningDefaults(m_host);
        fresh.fHelpFileName = defaultDocument;
        fresh.InitHelpFile(m_host);
        fresh.WriteHelpFile(m_host);
    }
    OpenHelpFile(defaultDocument, QString());
}

void StandInMainWindow::OpenHelpAndOrGotoTopic(const QString &pathAndTopic)
{
    // Cut at the first slash: "Guide.vtrn/intro" asks for topic "intro" of Guide.vtrn. When that
    // file is already open, it is not read again.
    const qsizetype slash = pathAndTopic.indexOf(QLatin1Char('/'));
    const QString path = slash < 0 ? pathAndTopic : pathAndTopic.left(slash);
    const QString topic = slash < 0 ? QString() : pathAndTopic.mid(slash + 1);
    if (platform::equalsIgnoringCase(path, m_doc->fHelpFileName))
        GotoTopicID(topic);
    else
        OpenHelpFile(path, topic);
}

void StandInMainWindow::OpenHelpFile(const QString &fileName, const QString &topicID)
{
    // The view was built on the document about to be replaced, so it must go first.
    m_view.reset();
    m_doc = std::make_unique<HelpDocument>();
    m_doc->SetOpeningDefaults(m_host);
    // The name has to be set before the read, which is handed no path of its own.
    m_doc->fHelpFileName = fileName;
    m_doc->InitHelpFile(m_host);
    m_doc->ReadHelpFile(m_host);
    m_window->setTitle(ViewConst::ExtractFileName(fileName));
    m_view = std::make_unique<TTopicView>(*m_doc, [this] { return m_title->text(); });
    m_view->setLinkCheck([](const QString &, std::int32_t, std::int32_t) { return true; });
    m_view->Init(m_canvas, m_scrollBar);
    if (topicID.isEmpty())
        showTopic(firstTopicWithBody());
    else
        GotoTopicID(topicID);
}

void StandInMainWindow::GotoTopicID(const QString &topicID)
{
    // The first match wins, and an unknown ID leaves the display as it was.
    for (std::int32_t i = 1; i <= m_doc->fTopicCount; ++i)
        if (platform::equalsIgnoringCase(m_doc->fTopicID[i], topicID)) {
            showTopic(i);
            return;
        }
}

// Headings of the contents often have no text of their own.
std::int32_t StandInMainWindow::firstTopicWithBody() const
{
    for (std::int32_t i = 1; i <= m_doc->fTopicCount; ++i)
        if (!QString(m_doc->fTopicBody[i]).trimmed().isEmpty())
            return i;
    // Also returned for a document without topics; showTopic then finds 1 out of range and clears
    // the title and body.
    return 1;
}

void StandInMainWindow::showTopic(std::int32_t i)
{
    if (i < 1 || i > m_doc->fTopicCount) {
        m_title->setText(QString());
        m_view->LoadTopic(QString());
        return;
    }
    // The view gets the title through the callback set in OpenHelpFile, so the new one is in place
    // before the body loads.
    m_title->setText(m_doc->fTopicTitle[i]);
    m_view->LoadTopic(m_doc->fTopicBody[i]);
}

QString StandInMainWindow::shownTitle() const { return m_title->text(); }

QString StandInMainWindow::DoCommand(const QString &) { return QString(); }

void StandInMainWindow::DoAboutDlg() {}

QString StandInMainWindow::helpFileName() const { return m_doc->fHelpFileName; }

void StandInMainWindow::show() { m_window->show(); }

void StandInMainWindow::close() { m_window->close(); }
