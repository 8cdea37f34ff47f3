// From launching a program to its first topic painted on screen: the veltorine program with
// the sample document and with the largest legal document (largest_document.h) as its
// default document, beside the launch of a bare Qt window that paints one colour, the floor
// of the toolkit's own start-up on this machine. Runs alternate so that all three see the
// same machine. Goal: the largest document's first topic at most 50 ms after the bare
// window's paint. A further launch on the largest document has a host ask it a question as
// soon as its channel takes connections: launch to the answer, and the program's peak
// resident memory once the document is open and the answer given.
// Usage: launch_bench [rounds] [other veltorine program] (default 7 rounds); readings are
// medians. A second veltorine program (another build) is measured beside the first, its
// launches alternating with the first's.
// Every reading stops where the program reports it, when its paint call has returned: the
// window's pixels reach the screen after that, with the flush that follows (4-7 ms later for
// the veltorine program on the largest document).
#include "bench_median.h"
#include "largest_document.h"
#include "platform/event_channel.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

long long nowNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// Milliseconds from the launch to the reported first paint; negative when none came, or when
// the pane then showed another topic than `expectedTopic` (unless that is empty).
double launchToFirstPaint(const QString &program, const QStringList &arguments, const QProcessEnvironment &env,
                          const QByteArray &expectedTopic = QByteArray())
{
    QProcess process;
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    const long long start = nowNs();
    process.start(program, arguments);
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return -1;
    }
    double ms = -1;
    QByteArray shown;
    for (const QByteArray &line : process.readAllStandardOutput().split('\n')) {
        if (line.startsWith("first-paint "))
            ms = double(line.mid(12).toLongLong() - start) / 1e6;
        else if (line.startsWith("first-topic "))
            shown = line.mid(12);
    }
    if (!expectedTopic.isEmpty() && shown != expectedTopic) {
        std::fprintf(stderr, "launch_bench: the first paint showed \"%s\", not \"%s\"\n", shown.constData(),
                     expectedTopic.constData());
        return -1;
    }
    return ms;
}

// The peak resident memory of a running process so far, in MiB; negative when unknown.
double peakResidentMiBOf(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0; // kB
    }
    return -1;
}

struct HostLaunch
{
    double answerMs = -1;
    double peakMiB = -1;
};

// Launches the program and, as a host would, asks it for its document from the moment its
// channel takes connections until it answers. Once it has answered and painted its first
// topic, and the launch has settled, its peak memory is read and the program is ended.
HostLaunch launchToFirstAnswer(const QString &program, const QProcessEnvironment &env, const QString &runtime)
{
    constexpr int kSettleMs = 500;
    HostLaunch result;
    QDir(runtime).removeRecursively();
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    platform::setEventChannelFolder(runtime);
    QProcessEnvironment launchEnv = env;
    launchEnv.insert("XDG_RUNTIME_DIR", runtime);
    launchEnv.remove("VELTORINE_QUIT_AFTER_PAINT");
    QProcess process;
    process.setProcessEnvironment(launchEnv);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    const platform::AppEvent question{
        QStringLiteral("Help"), QStringLiteral("CMDS"), {{platform::kDirectObject, platform::kTextType, QStringLiteral("VeltorineGetFile")}}, {}};
    const long long start = nowNs();
    process.start(program, {});
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 60000 && process.state() != QProcess::NotRunning) {
        const platform::SendResult sent = platform::sendAppEvent(QStringLiteral("vtrn"), question, 60000);
        if (sent.status == platform::SendStatus::Replied) {
            if (sent.reply.ok && !sent.reply.text.isEmpty())
                result.answerMs = double(nowNs() - start) / 1e6;
            break;
        }
        QThread::msleep(1);
    }
    QByteArray output;
    while (waited.elapsed() < 60000 && !output.contains("first-topic ") && process.state() != QProcess::NotRunning) {
        process.waitForReadyRead(100);
        output += process.readAllStandardOutput();
    }
    QThread::msleep(kSettleMs);
    result.peakMiB = peakResidentMiBOf(process.processId());
    process.kill();
    process.waitForFinished();
    platform::setEventChannelFolder(QString());
    return result;
}

} // namespace

int main(int argc, char **argv)
{
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 7;
    const QString beside = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    QTemporaryDir root;
    QDir dir(root.path());
    for (const char *folder : {"runtime", "config", "sample", "largest"})
        dir.mkdir(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QFile::copy(VELTORINE_SAMPLE_DOCUMENT, dir.filePath("sample/Veltorine.vtrn"));
    {
        QFile largestFile(dir.filePath("largest/Veltorine.vtrn"));
        if (!largestFile.open(QIODevice::WriteOnly) || largestFile.write(largest().fileBytes()) < 0) {
            std::fprintf(stderr, "launch_bench: cannot write the largest document\n");
            return 1;
        }
    }

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_RUNTIME_DIR", dir.filePath("runtime"));
    env.insert("XDG_CONFIG_HOME", dir.filePath("config"));
    env.insert("VELTORINE_REPORT_FIRST_PAINT", "1");
    env.insert("VELTORINE_QUIT_AFTER_PAINT", "1");
    QProcessEnvironment sampleEnv = env;
    sampleEnv.insert("VELTORINE_APP_FOLDER", dir.filePath("sample"));
    QProcessEnvironment largestEnv = env;
    largestEnv.insert("VELTORINE_APP_FOLDER", dir.filePath("largest"));

    struct Program
    {
        QString path;
        std::vector<double> sample, large, answer, peak;
    };
    std::vector<Program> programs{{QStringLiteral(VELTORINE_PROGRAM), {}, {}, {}, {}}};
    if (!beside.isEmpty())
        programs.push_back({beside, {}, {}, {}, {}});

    // The sample's start topic, as its first paint must show it.
    const QByteArray sampleStart = "Contents";
    std::vector<double> bare;
    for (int i = 0; i < rounds; ++i) {
        bare.push_back(launchToFirstPaint(BARE_WINDOW_PROGRAM, {}, env));
        for (Program &p : programs) {
            p.sample.push_back(launchToFirstPaint(p.path, {}, sampleEnv, sampleStart));
            p.large.push_back(launchToFirstPaint(p.path, {}, largestEnv, LargestDocument::kStartTitle));
            const HostLaunch hosted = launchToFirstAnswer(p.path, largestEnv, dir.filePath("runtime"));
            p.answer.push_back(hosted.answerMs);
            p.peak.push_back(hosted.peakMiB);
        }
    }
    const double floor = median(bare);
    std::printf("Launch to first paint, median of %d rounds (platform %s):\n", rounds,
                qPrintable(env.value("QT_QPA_PLATFORM", "default")));
    std::printf("  bare Qt window, one colour:            %7.1f ms  (the floor)\n", floor);
    bool negative = floor < 0;
    for (const Program &p : programs) {
        const double sampleMs = median(p.sample);
        const double largestMs = median(p.large);
        const double answerMs = median(p.answer);
        const double peakMiB = median(p.peak);
        negative = negative || sampleMs < 0 || largestMs < 0 || answerMs < 0 || peakMiB < 0;
        std::printf("  %s:\n", qPrintable(p.path));
        std::printf("    sample document:                     %7.1f ms  (%+.1f ms beyond the floor)\n", sampleMs,
                    sampleMs - floor);
        std::printf("    largest document:                    %7.1f ms  (%+.1f ms beyond the floor; goal: <= +50 ms)\n",
                    largestMs, largestMs - floor);
        std::printf("    largest document, first host answer: %7.1f ms\n", answerMs);
        std::printf("    largest document, peak memory:       %7.1f MiB (once open and answered)\n", peakMiB);
    }
    std::printf("  (each paint stops at the paint call; the pixels reach the screen 4-7 ms later)\n");
    if (negative)
        std::printf("  (a negative reading: that program reported no first paint, or gave no answer)\n");
    return 0;
}
