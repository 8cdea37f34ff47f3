#include "fuzz/fuzz_support.h"

#include "foundation/error_report.h"

#include <QApplication>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

namespace fuzz {

namespace {

QtMessageHandler g_previousHandler = nullptr;

// The offscreen platform warns on every box shown (no raise, no size hints); thousands of
// inputs a second would spend their time printing that. Critical and fatal messages stay.
void quietMessages(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if ((type == QtCriticalMsg || type == QtFatalMsg) && g_previousHandler)
        g_previousHandler(type, context, message);
}

} // namespace

void startWidgetApplication()
{
    g_previousHandler = qInstallMessageHandler(quietMessages);
    static int argc = 1;
    static char name[] = "veltorine-fuzz";
    static char *argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    // Never destroyed: the shared boxes live until the process ends.
    static auto *app = new QApplication(argc, argv);
    (void)app;
}

InputScope::InputScope()
    : m_responder([](platform::ModalRun &run) { run.cancel(); })
{
}

InputScope::~InputScope()
{
    GeneralConst::gConflictType = 0;
    GeneralConst::gErrorString.clear();
}

void fail(const char *what)
{
    std::fprintf(stderr, "fuzz invariant broken: %s\n", what);
    std::abort();
}

QString scratchPath(const QString &name)
{
    static QTemporaryDir folder;
    if (!folder.isValid())
        fail("no temporary folder");
    return folder.filePath(name);
}

void writeInputFile(const QString &path, const std::uint8_t *data, std::size_t size)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(reinterpret_cast<const char *>(data), static_cast<qint64>(size)) != static_cast<qint64>(size))
        fail("cannot write the input file");
}

} // namespace fuzz
