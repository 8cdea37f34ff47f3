// Which keys are down, kept from the key events of this program's own windows: an X
// server tells a program nothing about keys pressed while another program has the focus.
#include "platform/key_state.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>

#include <array>

namespace platform {

namespace {

struct KeyCode
{
    std::int32_t mac;
    int qt;
};

constexpr std::array kKnownKeys{KeyCode{kMacKeyF1, Qt::Key_F1}};

std::set<int> &keysDown()
{
    static std::set<int> keys;
    return keys;
}

KeyDownScope *g_keyDownScope = nullptr;

// Watches every event of the application for key presses and releases; it takes none.
class KeyWatch : public QObject
{
public:
    using QObject::QObject;
    ~KeyWatch() override { keysDown().clear(); }

    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            const auto *key = static_cast<const QKeyEvent *>(event);
            // A held key repeats as release-press pairs; it stays down until really let go.
            if (key->isAutoRepeat())
                break;
            if (event->type() == QEvent::KeyPress)
                keysDown().insert(key->key());
            else
                keysDown().erase(key->key());
            break;
        }
        case QEvent::ApplicationDeactivate:
            // The release of a key held while another program came to the front goes to that
            // program; without this the key would stay down here for good.
            keysDown().clear();
            break;
        case QEvent::ApplicationStateChange:
            if (static_cast<const QApplicationStateChangeEvent *>(event)->applicationState() != Qt::ApplicationActive)
                keysDown().clear();
            break;
        default:
            break;
        }
        return false;
    }
};

// From the application object's construction on, so no press made before the first
// question is missed.
void installKeyWatch()
{
    QCoreApplication *app = QCoreApplication::instance();
    app->installEventFilter(new KeyWatch(app));
}

Q_COREAPP_STARTUP_FUNCTION(installKeyWatch)

} // namespace

bool isKeyDown(std::int32_t macVirtualKeyCode)
{
    if (g_keyDownScope)
        return g_keyDownScope->m_down.count(macVirtualKeyCode) > 0;
    for (const KeyCode &known : kKnownKeys)
        if (known.mac == macVirtualKeyCode)
            return keysDown().count(known.qt) > 0;
    return false;
}

KeyDownScope::KeyDownScope(std::initializer_list<std::int32_t> down) : m_previous(g_keyDownScope), m_down(down)
{
    g_keyDownScope = this;
}

KeyDownScope::~KeyDownScope() { g_keyDownScope = m_previous; }

void KeyDownScope::setDown(std::int32_t macVirtualKeyCode, bool down)
{
    if (down)
        m_down.insert(macVirtualKeyCode);
    else
        m_down.erase(macVirtualKeyCode);
}

} // namespace platform
