#pragma once

#include <QByteArray>
#include <QStringList>
#include <memory>

class QApplication;

namespace platform {

// The application object of a program's main: its arguments, and the offscreen platform
// when none is chosen and the program has no window to show (command-line tools).
class Program
{
public:
    enum class Display { Needed, Offscreen };
    Program(int &argc, char **argv, Display display = Display::Needed);
    ~Program();
    Program(const Program &) = delete;
    Program &operator=(const Program &) = delete;

    // The arguments after the program's own name.
    QStringList arguments() const;

    // Runs the event loop until the program ends (platform::endProgram); its exit code.
    int run();

private:
    std::unique_ptr<QApplication> m_application;
};

// Whether the bytes read as a file name in the system's encoding and back unchanged: a name
// that does not would be taken for another.
bool isSystemEncodedName(const QByteArray &bytes);

} // namespace platform
