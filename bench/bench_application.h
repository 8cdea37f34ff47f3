#pragma once

#include <QApplication>
#include <QCoreApplication>

// The application object a benchmark needs, made once: a plain one for the store and the
// document, a widget one on the offscreen platform for anything that draws.
inline void ensureCoreApplication()
{
    static int argc = 1;
    static char name[] = "bench";
    static char *argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);
}

inline void ensureOffscreenApplication()
{
    static int argc = 1;
    static char name[] = "bench";
    static char *argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!QCoreApplication::instance())
        new QApplication(argc, argv);
}
