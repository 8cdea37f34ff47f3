/*
 * Plays the application's beep unless a BeepScope has put its own routine in the shared slot; each
 * scope holds the routine it displaced, so nested scopes must end in reverse order.
 */
#include "platform/beep.h"

#include <QApplication>

namespace platform {

namespace {
std::function<void()> &currentSound()
{
    static std::function<void()> sound;
    return sound;
}
} // namespace

void beep()
{
    if (currentSound())
        currentSound()();
    else if (qobject_cast<QApplication *>(QCoreApplication::instance()))
        QApplication::beep();
}

BeepScope::BeepScope(std::function<void()> sound) : m_previous(std::move(currentSound()))
{
    currentSound() = std::move(sound);
}

BeepScope::~BeepScope() { currentSound() = std::move(m_previous); }

} // namespace platform
