// A program that serves a channel while its descriptors run out, for the tests of the
// listener's road when accepting itself fails: it runs under a low descriptor limit, and takes
// or gives back every free descriptor when told on its input, so that nothing but its own
// reserve can make room for a connection.
//
// Usage: short_of_descriptors_server <channel folder> <creator code> <descriptor limit>
// Input lines, each answered by a line on the output:
//   listen        listens as usual                    -> "listening" or "failed <why>"
//   listen-last   listens with one descriptor free    -> "listening" or "failed <why>"
//   fill          takes every free descriptor          -> "filled <count>"
//   free          gives them back                      -> "freed"
// Every event is answered "served".
#include "platform/event_channel.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cstdio>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace {

std::vector<int> taken;

void fill()
{
    for (int descriptor; (descriptor = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;)
        taken.push_back(descriptor);
}

void release()
{
    for (const int descriptor : taken)
        ::close(descriptor);
    taken.clear();
}

// Written straight to the descriptor: the output must not need one more.
void say(const QByteArray &line)
{
    const QByteArray out = line + '\n';
    [[maybe_unused]] const ssize_t written = ::write(STDOUT_FILENO, out.constData(), size_t(out.size()));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <channel folder> <creator code> <descriptor limit>\n", argv[0]);
        return 2;
    }
    rlimit limit{};
    ::getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = rlim_t(QByteArray(argv[3]).toULong());
    if (::setrlimit(RLIMIT_NOFILE, &limit) != 0)
        return 2;
    platform::setEventChannelFolder(QString::fromLocal8Bit(argv[1]));
    platform::EventChannelServer server(QString::fromLatin1(argv[2]));
    server.onEvent = [](platform::AppEvent &event) { event.replyString = QStringLiteral("served"); };

    QByteArray input;
    QSocketNotifier commands(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&commands, &QSocketNotifier::activated, &app, [&] {
        char chunk[256];
        const ssize_t got = ::read(STDIN_FILENO, chunk, sizeof chunk);
        if (got <= 0) {
            QCoreApplication::quit();
            return;
        }
        input.append(chunk, got);
        for (qsizetype end; (end = input.indexOf('\n')) >= 0; input.remove(0, end + 1)) {
            const QByteArray command = input.left(end);
            if (command == "listen" || command == "listen-last") {
                if (command == "listen-last") {
                    fill();
                    if (!taken.empty()) {
                        ::close(taken.back());
                        taken.pop_back();
                    }
                }
                say(server.listen() ? QByteArray("listening") : "failed " + server.errorString().toLocal8Bit());
            } else if (command == "fill") {
                fill();
                say("filled " + QByteArray::number(qsizetype(taken.size())));
            } else if (command == "free") {
                release();
                say("freed");
            }
        }
    });
    return app.exec();
}
