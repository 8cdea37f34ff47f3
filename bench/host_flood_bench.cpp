// Hosts that send back to back: 200 and 300 hosts, each with a connection of its own for every
// request and the next request sent as soon as the last is answered or refused, against the
// veltorine program on the sample document. Readings per program and flood: requests served
// per second, requests refused, the longest wait of a request that was let in, and the
// program's processor time while the flood lasts. Goal: none refused with 200 hosts, every
// request let in answered within a second, and served per second at least 0.8x the other
// program's when one is given. Usage:
//   host_flood_bench [program [other program]] [--rounds=n]
// (default: the veltorine program built beside it; 3 rounds). With two programs the runs
// alternate, so that both see the same machine; readings are medians.
#include "bench_median.h"
#include "platform/event_channel.h"
#include "platform/event_channel_frames.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>
#include <vector>

#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// A flood is this many requests times its hosts: 10,000 with 200 hosts and 15,000 with 300.
constexpr int kRequestsPerHost = 50;

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// One request on a connection of its own: the reply, or none when the connection closed or
// five seconds passed first.
std::optional<platform::EventReply> ask(const QByteArray &path, const QByteArray &request)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The address starts zeroed and the copy stops one byte short of the array, so the path keeps
    // its terminating zero.
    std::memcpy(address.sun_path, path.constData(), size_t(std::min<qsizetype>(path.size(), sizeof address.sun_path - 1)));
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return std::nullopt;
    // The limit holds for each blocking call on its own. It is set before connect because on Linux
    // the send timeout also bounds a connect that waits for room in the listener's queue.
    const timeval wait{5, 0};
    ::setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait);
    ::setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    std::optional<platform::EventReply> reply;
    if (::connect(socket, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0) {
        // The result is not looked at: after a failed send no full reply arrives, and the caller
        // gets none. MSG_NOSIGNAL keeps a connection closed by the program from ending this
        // process with SIGPIPE.
        [[maybe_unused]] const ssize_t sent =
            ::send(socket, request.constData(), size_t(request.size()), MSG_NOSIGNAL);
        QByteArray buffer;
        char chunk[4096];
        ssize_t got;
        // recv gives 0 when the other side closes and -1 on a timeout or error; both end the loop
        // with reply still empty.
        while (!reply && (got = ::recv(socket, chunk, sizeof chunk, 0)) > 0) {
            buffer.append(chunk, got);
            // A reply may arrive in pieces, so it is decoded only once the four bytes ahead of it
            // and the announced length are all there: a reply of 10 bytes needs 14 in the buffer.
            const std::optional<quint32> length = platform::channel_frames::announcedLength(buffer);
            if (length && buffer.size() >= 4 + qsizetype(*length))
                reply = platform::decodeReply(QByteArrayView(buffer).sliced(4, *length));
        }
    }
    ::close(socket);
    return reply;
}

// The processor time the process has used so far, in milliseconds.
double processorMs(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    // The file covers all threads of the process. When it cannot be opened or is cut short the
    // result is 0.
    const QByteArray line = stat.readAll();
    // The fields after the command's name, which is in parentheses and may hold spaces.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return 0;
    // Counting starts at the state, the third field of the line, so indexes 11 and 12 are its
    // fields 14 and 15, user and system time. They are in clock ticks: 250 ticks at 100 a second
    // are 2,500 ms.
    return double(fields[11].toLongLong() + fields[12].toLongLong()) * 1000.0 / double(::sysconf(_SC_CLK_TCK));
}

// The outcome of one flood. served, refused and unanswered add up to hosts times kRequestsPerHost,
// longestAnswerMs looks at served requests alone, and processorPercent passes 100 when the program
// keeps more than one core busy.
struct Reading
{
    double servedPerSecond = 0;
    int served = 0;
    int refused = 0;
    int unanswered = 0;
    double longestAnswerMs = 0;
    double processorPercent = 0;
};

// A private session of the program: its channel, preferences and application folder.
class Viewer
{
public:
    // Starts the program without waiting for it to be ready; waitUntilServing must succeed before
    // flood gives a meaningful reading.
    Viewer(const QString &program, const QString &sampleDocument)
    {
        QDir root(m_root.path());
        for (const char *folder : {"runtime", "config", "app"})
            root.mkdir(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // The copy takes the name Veltorine.vtrn in the private application folder, so the program
        // works on it and not on the shared sample.
        QFile::copy(sampleDocument, root.filePath("app/Veltorine.vtrn"));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_RUNTIME_DIR", root.filePath("runtime"));
        env.insert("XDG_CONFIG_HOME", root.filePath("config"));
        env.insert("VELTORINE_APP_FOLDER", root.filePath("app"));
        env.insert("VELTORINE_ANSWER_BOXES_WITH_DEFAULT", "1");
        m_process.setProcessEnvironment(env);
        m_process.setStandardOutputFile(QProcess::nullDevice());
        m_process.setStandardErrorFile(QProcess::nullDevice());
        m_process.start(program, {});
        // The channel folder is a setting of this whole process. It points at the private runtime
        // folder, the same one the child got in its environment, just long enough to work out the
        // path, and is then reset.
        platform::setEventChannelFolder(root.filePath("runtime"));
        m_path = QFile::encodeName(platform::eventChannelPath(QStringLiteral("vtrn")));
        platform::setEventChannelFolder(QString());
    }
    ~Viewer()
    {
        // The program must be gone before the members go, since m_root removes the folders it is
        // using, and before the next Viewer starts and is measured on the same machine.
        m_process.kill();
        m_process.waitForFinished(5000);
    }

    // Sends the flood's own request every 50 ms until one is answered with ok, so a refusal during
    // start-up counts as not ready yet. Gives up after a minute, or sooner when QProcess reports
    // that the program is not running.
    bool waitUntilServing(const QByteArray &request)
    {
        const Clock::time_point start = Clock::now();
        while (msSince(start) < 60000 && m_process.state() != QProcess::NotRunning) {
            if (std::optional<platform::EventReply> reply = ask(m_path, request); reply && reply->ok)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }

    Reading flood(int hosts, const QByteArray &request)
    {
        // Shared by all host threads, hence atomic; they are read into the Reading only after
        // every thread has been joined.
        std::atomic<int> served{0}, refused{0}, unanswered{0};
        std::atomic<long long> longestUs{0};
        const double processorBefore = processorMs(m_process.processId());
        const Clock::time_point start = Clock::now();
        std::vector<std::thread> threads;
        for (int h = 0; h < hosts; ++h)
            threads.emplace_back([&] {
                // A host has one request under way at a time, so the number of hosts is also the
                // most connections this process holds open at once.
                for (int i = 0; i < kRequestsPerHost; ++i) {
                    const Clock::time_point sent = Clock::now();
                    const std::optional<platform::EventReply> reply = ask(m_path, request);
                    const long long waitedUs =
                        std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - sent).count();
                    if (!reply) {
                        ++unanswered;
                    } else if (!reply->ok) {
                        ++refused;
                    } else {
                        ++served;
                        // Raises the shared maximum without a lock. With 700 stored and 900
                        // measured the exchange is tried; if another thread stored 950 meanwhile,
                        // the failed exchange loads 950 into longest and the loop ends, keeping
                        // the larger value.
                        long long longest = longestUs;
                        while (waitedUs > longest && !longestUs.compare_exchange_weak(longest, waitedUs)) {
                        }
                    }
                }
            });
        for (std::thread &thread : threads)
            thread.join();
        // The time runs from before the first thread starts until the last host is done, so the
        // rate includes starting the threads and the tail in which few hosts still send.
        const double elapsedMs = msSince(start);
        Reading reading;
        reading.served = served;
        reading.refused = refused;
        reading.unanswered = unanswered;
        reading.servedPerSecond = served * 1000.0 / elapsedMs;
        reading.longestAnswerMs = double(longestUs) / 1000.0;
        // Processor time over wall time: 6,000 ms used during a flood of 4,000 ms gives 150 %.
        reading.processorPercent = (processorMs(m_process.processId()) - processorBefore) * 100.0 / elapsedMs;
        return reading;
    }

private:
    QTemporaryDir m_root;
    QProcess m_process;
    QByteArray m_path;
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList programs;
    int rounds = 3;
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        // A value that is no number reads as 0, and anything below 1 becomes 1, so the medians
        // have at least one reading. Other arguments that begin with a dash are ignored.
        if (argument.startsWith("--rounds="))
            rounds = std::max(1, argument.mid(9).toInt());
        else if (!argument.startsWith("-"))
            programs << QString::fromLocal8Bit(argument);
    }
    if (programs.isEmpty())
        programs << QStringLiteral(VELTORINE_PROGRAM);
    // Each host's socket is a descriptor of this process.
    rlimit limit{};
    ::getrlimit(RLIMIT_NOFILE, &limit);
    // The soft limit is raised to at least 4096 but not beyond the hard limit, which an ordinary
    // process cannot exceed: with a hard limit of 1024 it ends at 1024.
    limit.rlim_cur = std::min<rlim_t>(std::max<rlim_t>(limit.rlim_cur, 4096), limit.rlim_max);
    ::setrlimit(RLIMIT_NOFILE, &limit);

    // Encoded once, outside the timed part; the readiness check and all host threads send these
    // same bytes.
    const QByteArray request = platform::channel_frames::frame(platform::encodeEvent(
        {QStringLiteral("Help"), QStringLiteral("CMDS"),
         {{platform::kDirectObject, platform::kTextType, QStringLiteral("VeltorineGetTopic")}}, {}}));
    const std::vector<int> floods{200, 300};
    // readings[program][flood][round]
    std::vector<std::vector<std::vector<Reading>>> readings(
        size_t(programs.size()), std::vector<std::vector<Reading>>(floods.size()));
    // Rounds are the outer loop, so a slow spell of the machine falls on all programs and not on
    // the one that happens to be running.
    for (int round = 0; round < rounds; ++round) {
        for (qsizetype p = 0; p < programs.size(); ++p) {
            for (size_t f = 0; f < floods.size(); ++f) {
                // Each flood gets a freshly started program, ended at the close of this block, so
                // nothing left over from one flood weighs on the next.
                Viewer viewer(programs[p], QStringLiteral(VELTORINE_SAMPLE_DOCUMENT));
                if (!viewer.waitUntilServing(request)) {
                    std::fprintf(stderr, "host_flood_bench: %s never served its channel\n", qPrintable(programs[p]));
                    // One program that does not serve ends the whole run, and no table is printed
                    // for the others.
                    return 1;
                }
                readings[size_t(p)][f].push_back(viewer.flood(floods[f], request));
            }
        }
    }

    std::printf("Hosts that send back to back, %d requests each, a connection per request; median of %d rounds:\n",
                kRequestsPerHost, rounds);
    // One flat row of rates, program by program: with two floods, the second program's 300-host
    // rate is at 1 * 2 + 1 = 3.
    std::vector<double> servedRate(programs.size() * floods.size());
    for (qsizetype p = 0; p < programs.size(); ++p) {
        std::printf("  %s\n", qPrintable(programs[p]));
        for (size_t f = 0; f < floods.size(); ++f) {
            const std::vector<Reading> &runs = readings[size_t(p)][f];
            // Collects one field over all rounds as doubles, so that counts and times go through
            // the same median and maximum.
            const auto pick = [&](auto field) {
                std::vector<double> values;
                for (const Reading &r : runs)
                    values.push_back(double(field(r)));
                return values;
            };
            const double rate = median(pick([](const Reading &r) { return r.servedPerSecond; }));
            servedRate[size_t(p) * floods.size() + f] = rate;
            const std::vector<double> refused = pick([](const Reading &r) { return r.refused; });
            const std::vector<double> unanswered = pick([](const Reading &r) { return r.unanswered; });
            const std::vector<double> longest = pick([](const Reading &r) { return r.longestAnswerMs; });
            std::printf("    %d hosts: %8.0f served/s; refused %.0f (most %.0f) of %d; unanswered %.0f (most %.0f); "
                        "longest answer %.0f ms (most %.0f ms); processor %.0f %%\n",
                        floods[f], rate, median(refused), *std::max_element(refused.begin(), refused.end()),
                        floods[f] * kRequestsPerHost, median(unanswered),
                        *std::max_element(unanswered.begin(), unanswered.end()), median(longest),
                        *std::max_element(longest.begin(), longest.end()),
                        median(pick([](const Reading &r) { return r.processorPercent; })));
        }
    }
    // Only the first two programs are compared, even when more were given; the second's rates
    // begin at floods.size(). A rate of 900 against 1,000 prints as 0.90x.
    if (programs.size() > 1) {
        for (size_t f = 0; f < floods.size(); ++f)
            std::printf("  %d hosts: served/s of the first program, %.2fx the second's (goal: >= 0.80x)\n",
                        floods[f], servedRate[f] / servedRate[floods.size() + f]);
    }
    return 0;
}
