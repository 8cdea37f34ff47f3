// From launching a program to its first topic painted on screen: the veltorine program with
// the sample document and with the largest legal document (largest_document.h) as its
// default document, beside the launch of a bare Qt window that paints one colour, the floor
// of the toolkit's own start-up on this machine. Runs alternate so that all three see the
// same machine. Goal: the largest document's first topic at most 50 ms after the bare
// window's paint. Usage: launch_bench [rounds] (default 7); readings are medians.
// Every reading stops where the program reports it, when its paint call has returned: the
// window's pixels reach the screen after that, with the flush that follows (4-7 ms later for
// the veltorine program on the largest document).
#include "largest_document.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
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

double median(std::vector<double> values)
{
    if (values.empty())
        return -1;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 7;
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

    // The sample's start topic, as its first paint must show it.
    const QByteArray sampleStart = "Contents";
    std::vector<double> bare, sample, large;
    for (int i = 0; i < rounds; ++i) {
        bare.push_back(launchToFirstPaint(BARE_WINDOW_PROGRAM, {}, env));
        sample.push_back(launchToFirstPaint(VELTORINE_PROGRAM, {}, sampleEnv, sampleStart));
        large.push_back(launchToFirstPaint(VELTORINE_PROGRAM, {}, largestEnv, LargestDocument::kStartTitle));
    }
    const double floor = median(bare);
    const double sampleMs = median(sample);
    const double largestMs = median(large);
    std::printf("Launch to first paint, median of %d rounds (platform %s):\n", rounds,
                qPrintable(env.value("QT_QPA_PLATFORM", "default")));
    std::printf("  bare Qt window, one colour:            %7.1f ms  (the floor)\n", floor);
    std::printf("  veltorine, sample document:            %7.1f ms  (%+.1f ms beyond the floor)\n", sampleMs,
                sampleMs - floor);
    std::printf("  veltorine, largest document:           %7.1f ms  (%+.1f ms beyond the floor; goal: <= +50 ms)\n",
                largestMs, largestMs - floor);
    std::printf("  (each stops at the paint call; the pixels reach the screen 4-7 ms later)\n");
    if (floor < 0 || sampleMs < 0 || largestMs < 0)
        std::printf("  (a negative reading: that program reported no first paint)\n");
    return 0;
}
