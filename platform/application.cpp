// The application object. Its channel carries the open-document event and the program's
// own events. An open-document event is answered at once and its opens wait for the event
// loop, outside every modal run: a host or a second start never waits on a box, and no
// document is switched under a box that is showing.
#include "platform/application.h"

#include "platform/deferred_requests.h"
#include "platform/edit_field.h"
#include "platform/event_channel.h"
#include "platform/file_kind.h"

#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

namespace platform {

namespace {

Application *g_instance = nullptr;

std::function<void()> &frontRoutine()
{
    static std::function<void()> routine;
    return routine;
}

bool isStandardEditItem(const QString &name)
{
    static const QStringList names{QStringLiteral("EditUndo"),  QStringLiteral("EditCut"),
                                   QStringLiteral("EditCopy"),  QStringLiteral("EditPaste"),
                                   QStringLiteral("EditClear"), QStringLiteral("EditSelectAll")};
    return names.contains(name);
}

QWidget *focusedTextField()
{
    QWidget *focus = QApplication::focusWidget();
    if (qobject_cast<QLineEdit *>(focus) || qobject_cast<QTextEdit *>(focus) || qobject_cast<QPlainTextEdit *>(focus))
        return focus;
    return nullptr;
}

// Undo, Cut, Paste and Clear change the field's text; Copy and Select All do not.
bool changesText(const QString &name)
{
    return name != QStringLiteral("EditCopy") && name != QStringLiteral("EditSelectAll");
}

// Whether a command may act on the field: one that changes its text only while it takes
// edits, or while it answers them as their keys. The widget's own undo, cut and paste calls
// skip its read-only mark, which the owner's mark and a field showing only part of its text
// both set.
bool offeredOn(const QWidget *field, const QString &name)
{
    return field && (!changesText(name) || !field->property("readOnly").toBool() ||
                     field->property(EditField::kAnswersEditsProperty).toBool());
}

// The command's own key: what the field does on it, the menu's command does.
QKeyEvent keyOf(const QString &name)
{
    if (name == QStringLiteral("EditClear"))
        return QKeyEvent(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    const QKeySequence::StandardKey standard = name == QStringLiteral("EditUndo") ? QKeySequence::Undo
                                               : name == QStringLiteral("EditCut")  ? QKeySequence::Cut
                                                                                    : QKeySequence::Paste;
    const QKeyCombination chord = QKeySequence(standard)[0];
    return QKeyEvent(QEvent::KeyPress, chord.key(), chord.keyboardModifiers());
}

// The framework's standard editing of the focused text field.
bool standardEdit(const QString &name)
{
    QWidget *field = focusedTextField();
    if (!offeredOn(field, name))
        return false;
    if (name == QStringLiteral("EditClear") || (changesText(name) && field->property("readOnly").toBool())) {
        QKeyEvent press = keyOf(name);
        QCoreApplication::sendEvent(field, &press);
        return true;
    }
    if (name == QStringLiteral("EditSelectAll"))
        return QMetaObject::invokeMethod(field, "selectAll");
    const QByteArray slot = name.mid(4).toLower().toLatin1(); // "undo", "cut", "copy", "paste"
    return QMetaObject::invokeMethod(field, slot.constData());
}

// Why no document can be opened at the path, judged before anything is opened there; empty
// when one may be (a regular file, or none yet).
QString whyNoDocumentAt(const QString &posixPath)
{
    if (!isStorablePath(posixPath)) {
        QString shown = posixPath;
        shown.replace(QChar(u'\0'), QLatin1String("\\0"));
        return QStringLiteral("the path holds a character no file name can hold: ") + shown;
    }
    switch (fileKind(posixPath)) {
    case FileKind::Folder:
        return QStringLiteral("a folder is not a document: ") + posixPath;
    case FileKind::Special:
        return QStringLiteral("not a regular file: ") + posixPath;
    case FileKind::Missing:
    case FileKind::Regular:
        break;
    }
    return {};
}

} // namespace

// Menu shortcuts that the focused field does not take itself (Cmd+Q, and the items the
// program serves): a text field keeps its own undo, cut, copy and paste keys.
struct Application::KeyFilter : QObject
{
    explicit KeyFilter(Application &app) : app(app) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType() || !app.menuBar())
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        if ((key->modifiers() & ~Qt::ShiftModifier) != Qt::ControlModifier || key->key() < Qt::Key_A ||
            key->key() > Qt::Key_Z)
            return false;
        const QString letter(QChar(char16_t(key->key())));
        app.updateMenuEnabling();
        MenuItem *item = app.menuBar()->itemForShortcut(letter);
        if (!item || (isStandardEditItem(item->name) && !item->onAction))
            return false;
        return app.runItem(*item);
    }

    Application &app;
};

Application::Application() : m_keyFilter(std::make_unique<KeyFilter>(*this))
{
    g_instance = this;
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(m_keyFilter.get());
}

Application::~Application()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(m_keyFilter.get());
    if (g_instance == this)
        g_instance = nullptr;
}

Application *Application::instance() { return g_instance; }

void Application::setMenuBar(std::unique_ptr<MenuBar> menuBar) { m_menuBar = std::move(menuBar); }

void Application::updateMenuEnabling()
{
    if (!m_menuBar)
        return;
    const QWidget *field = focusedTextField();
    for (const Menu &menu : m_menuBar->menus())
        for (const MenuItem &entry : menu.items) {
            MenuItem *item = m_menuBar->item(entry.name);
            item->enabled = item->autoEnable || (isStandardEditItem(item->name) && offeredOn(field, item->name));
        }
    if (onEnableMenuItems)
        onEnableMenuItems();
}

bool Application::chooseMenuItem(const QString &name)
{
    updateMenuEnabling();
    MenuItem *item = m_menuBar ? m_menuBar->item(name) : nullptr;
    if (!item || !item->enabled || item->isSeparator())
        return false;
    return runItem(*item);
}

bool Application::runItem(MenuItem &item)
{
    // A key can choose an item while a box shows or an operation runs; the command may
    // switch or rewrite what they are using.
    if (deferredRequestsHeld() && !(isStandardEditItem(item.name) && !item.onAction)) {
        deferRequest([name = item.name] {
            Application *app = Application::instance();
            MenuItem *later = app && app->m_menuBar ? app->m_menuBar->item(name) : nullptr;
            // The queue runs this once nothing else runs; the hold there is this run's own,
            // and asking again would only put the item back in the queue, for ever.
            if (later)
                app->runItemNow(*later);
        });
        return true;
    }
    return runItemNow(item);
}

bool Application::runItemNow(MenuItem &item)
{
    if (item.onAction && item.onAction())
        return true;
    if (item.kind == MenuItem::Kind::Quit) {
        if (onQuit)
            onQuit();
        return true;
    }
    return isStandardEditItem(item.name) && standardEdit(item.name);
}

bool Application::serveEvents(const QString &creatorCode)
{
    m_server = std::make_unique<EventChannelServer>(creatorCode);
    m_server->onEventWithReply = [this](AppEvent &event, EventReplyHandle &reply) { dispatch(event, reply); };
    if (m_server->listen()) {
        m_channelError.clear();
        return true;
    }
    m_channelError = m_server->errorString();
    m_server.reset();
    return false;
}

void Application::dispatch(AppEvent &event, EventReplyHandle reply)
{
    if (event.is(QStringLiteral("aevt"), QStringLiteral("odoc"))) {
        const bool ownProcess = event.fromOwnProcess;
        // The application object that is there when the open runs.
        const auto open = [ownProcess](const FolderItem &item) {
            deferRequest([item, ownProcess] {
                Application *app = Application::instance();
                if (app && app->onOpenDocument)
                    app->onOpenDocument(item.isNull() ? nullptr : &item, ownProcess);
            });
        };
        bool named = false;
        QStringList refused;
        for (const AppEventParameter &parameter : event.parameters) {
            if (parameter.keyword != kDirectObject)
                continue;
            named = true;
            // The sender learns why at once; the open still runs, and says so in its box.
            const QString why = whyNoDocumentAt(parameter.value);
            if (!why.isEmpty())
                refused << why;
            open(FolderItem::fromPosixPath(parameter.value));
        }
        if (!named)
            open(FolderItem());
        event.refusal = refused.join(QLatin1Char('\n'));
        return;
    }
    if (event.is(QStringLiteral("aevt"), QStringLiteral("rapp")) || (isServedAnytime && isServedAnytime(event))) {
        serve(event);
        return;
    }
    // Served inside a running operation or a box it would switch or rewrite the document they
    // are using: it waits its turn in the queue, and its sender for the reply.
    if (freeToServeEvent()) {
        const DeferredRequestHold running;
        serve(event);
        return;
    }
    reply.postpone();
    deferRequest([event, reply]() mutable {
        Application *app = Application::instance();
        if (!app)
            return; // the dropped reply tells the sender
        app->serve(event);
        reply.give(event);
    });
}

void Application::serve(AppEvent &event)
{
    if (event.is(QStringLiteral("aevt"), QStringLiteral("rapp"))) {
        bringProgramToFront();
        return;
    }
    if (onAppEvent)
        onAppEvent(event, event.eventClass, event.eventID);
}

void Application::openDocumentsLater(const QStringList &posixPaths)
{
    for (const QString &path : posixPaths) {
        AppEvent event = openDocumentEvent(QFileInfo(path).absoluteFilePath());
        dispatch(event);
    }
}

void bringProgramToFront()
{
    if (frontRoutine()) {
        frontRoutine()();
        return;
    }
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        if (window->isMinimized())
            window->showNormal();
        window->raise();
        window->activateWindow();
    }
    // A box that shows stays above the windows it holds back, or nothing could answer it.
    if (QWidget *box = QApplication::activeModalWidget()) {
        box->raise();
        box->activateWindow();
    }
}

BringToFrontScope::BringToFrontScope(std::function<void()> routine) : m_previous(std::move(frontRoutine()))
{
    frontRoutine() = std::move(routine);
}

BringToFrontScope::~BringToFrontScope() { frontRoutine() = std::move(m_previous); }

FolderItem commandLineItem(const QString &argument)
{
    return FolderItem::fromPosixPath(QFileInfo(argument).absoluteFilePath());
}

AppEvent reopenApplicationEvent() { return AppEvent{QStringLiteral("aevt"), QStringLiteral("rapp"), {}, {}}; }

HandOff handToRunningProgram(const QString &creatorCode, const QStringList &posixPaths, QStringList *refusals,
                             int replyTimeoutMs)
{
    if (!isProgramRunning(creatorCode))
        return HandOff::NotRunning;
    QList<AppEvent> events;
    for (const QString &path : posixPaths)
        events << openDocumentEvent(QFileInfo(path).absoluteFilePath());
    if (events.isEmpty())
        events << reopenApplicationEvent();
    bool refused = false;
    for (const AppEvent &event : events) {
        const SendResult result = sendAppEvent(creatorCode, event, replyTimeoutMs);
        if (result.status == SendStatus::NotRunning)
            return HandOff::NotRunning;
        if (result.status != SendStatus::Replied)
            return HandOff::Failed;
        // A document the running program cannot open does not keep the others from it.
        if (!result.reply.ok) {
            refused = true;
            if (refusals)
                *refusals << result.reply.text;
        }
    }
    return refused ? HandOff::Refused : HandOff::HandedOff;
}

} // namespace platform
