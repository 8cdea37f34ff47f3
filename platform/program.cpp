/*
 * Starts and runs the Qt application; the offscreen platform has to be put in the environment
 * before QApplication is constructed, since Qt reads it then, and a platform already set there is
 * kept.
 */
#include "platform/program.h"

#include <QApplication>
#include <QFile>

namespace platform {

Program::Program(int &argc, char **argv, Display display)
{
    if (display == Display::Offscreen && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    m_application = std::make_unique<QApplication>(argc, argv);
}

Program::~Program() = default;

QStringList Program::arguments() const { return QCoreApplication::arguments().mid(1); }

int Program::run() { return QApplication::exec(); }

bool isSystemEncodedName(const QByteArray &bytes) { return QFile::encodeName(QFile::decodeName(bytes)) == bytes; }

} // namespace platform
