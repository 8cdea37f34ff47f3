#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// Puts the user's home folder ("~/") in place for a scope.
class HomeScope
{
public:
    explicit HomeScope(const QString &posixFolder) : m_previous(qgetenv("HOME"))
    {
        qputenv("HOME", posixFolder.toLocal8Bit());
    }
    ~HomeScope() { qputenv("HOME", m_previous); }
    HomeScope(const HomeScope &) = delete;
    HomeScope &operator=(const HomeScope &) = delete;

private:
    QByteArray m_previous;
};
