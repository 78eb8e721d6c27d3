// Start-up of Arvelo against a bare Qt window with a menu bar: from the
// moment the process is started to the first idle moment after its window
// has opened, and the peak memory of each process. Both run headless
// (offscreen) in a private home folder of their own, so neither reads the
// user's settings. The probes are separate programs (startup_probe_*.cpp).

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

struct Run
{
    double seconds = 0;
    double peakMiB = 0;
};

qint64 monotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// A home folder as a fresh account has it, with its own runtime folder.
class PrivateHome
{
public:
    PrivateHome()
    {
        if (!m_dir.isValid())
            throw std::runtime_error("no temporary folder");
        const QDir home(m_dir.path());
        for (const char *folder : {".local/share", ".config", ".cache", "run"}) {
            if (!home.mkpath(QString::fromLatin1(folder)))
                throw std::runtime_error("cannot make the private home");
        }
        QFile::setPermissions(home.filePath(QStringLiteral("run")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    std::string path(const char *below = "") const
    {
        return (QDir(m_dir.path()).filePath(QString::fromLatin1(below))).toStdString();
    }

private:
    QTemporaryDir m_dir;
};

// The benchmark's own environment, less what would lead a probe to the
// user's files or screen, plus the private home and the offscreen platform.
std::vector<std::string> probeEnvironment(const PrivateHome &home)
{
    static const std::vector<std::string> replaced{"HOME=", "XDG_DATA_HOME=", "XDG_CONFIG_HOME=", "XDG_CACHE_HOME=",
                                                   "XDG_RUNTIME_DIR=", "QT_QPA_PLATFORM=", "DISPLAY=",
                                                   "WAYLAND_DISPLAY="};
    std::vector<std::string> variables;
    for (char **entry = environ; *entry; ++entry) {
        const std::string variable(*entry);
        bool keep = true;
        for (const std::string &prefix : replaced)
            keep = keep && variable.rfind(prefix, 0) != 0;
        if (keep)
            variables.push_back(variable);
    }
    variables.push_back("HOME=" + home.path());
    variables.push_back("XDG_DATA_HOME=" + home.path(".local/share"));
    variables.push_back("XDG_CONFIG_HOME=" + home.path(".config"));
    variables.push_back("XDG_CACHE_HOME=" + home.path(".cache"));
    variables.push_back("XDG_RUNTIME_DIR=" + home.path("run"));
    variables.push_back("QT_QPA_PLATFORM=offscreen");
    return variables;
}

// Starts the probe, reads the clock it writes at its first idle moment and
// waits for its end. Throws when it fails or writes no time.
Run runProbe(const char *program, const PrivateHome &home)
{
    std::vector<std::string> variables = probeEnvironment(home);
    std::vector<char *> envp;
    for (std::string &variable : variables)
        envp.push_back(variable.data());
    envp.push_back(nullptr);
    std::string name(program);
    char *argv[] = {name.data(), nullptr};

    int output[2];
    if (pipe2(output, O_CLOEXEC) != 0)
        throw std::runtime_error(std::strerror(errno));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    // Qt's notes (the offscreen platform has a few) stay out of the table.
    const std::string log = home.path("probe.log");
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);

    const qint64 started = monotonicNanoseconds();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program, &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(output[1]);
    if (spawned != 0) {
        close(output[0]);
        throw std::runtime_error(std::string("cannot start ") + program + ": " + std::strerror(spawned));
    }

    std::string written;
    char buffer[256];
    for (;;) {
        const ssize_t count = read(output[0], buffer, sizeof buffer);
        if (count > 0)
            written.append(buffer, std::size_t(count));
        else if (count == 0 || errno != EINTR)
            break;
    }
    close(output[0]);

    int status = 0;
    rusage usage{};
    while (wait4(child, &status, 0, &usage) < 0) {
        if (errno != EINTR)
            throw std::runtime_error(std::strerror(errno));
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(std::string(program) + " failed; see " + log);
    const long long idle = std::atoll(written.c_str());
    if (idle <= started)
        throw std::runtime_error(std::string(program) + " wrote no time");

    Run run;
    run.seconds = double(idle - started) / 1e9;
    run.peakMiB = double(usage.ru_maxrss) / 1024.0; // ru_maxrss is in KiB on Linux
    return run;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

} // namespace

// Each iteration starts the bare window, then Arvelo, so that both see the
// same machine load; the iteration time is Arvelo's. The counters give the
// medians, which a busy machine disturbs less than means, and their ratios
// (targets: time at most 1.5, memory at most 1.3).
static void BM_StartupAgainstBareWindow(benchmark::State &state)
{
    try {
        const PrivateHome arveloHome;
        const PrivateHome bareHome;
        // Untimed: Arvelo's first start writes its settings; the timed ones
        // are ordinary starts. Both warm the file cache.
        runProbe(ARVELO_BARE_PROBE, bareHome);
        runProbe(ARVELO_STARTUP_PROBE, arveloHome);

        std::vector<double> arveloSeconds, bareSeconds, arveloMiB, bareMiB;
        for (auto _ : state) {
            const Run bare = runProbe(ARVELO_BARE_PROBE, bareHome);
            const Run arvelo = runProbe(ARVELO_STARTUP_PROBE, arveloHome);
            state.SetIterationTime(arvelo.seconds);
            bareSeconds.push_back(bare.seconds);
            bareMiB.push_back(bare.peakMiB);
            arveloSeconds.push_back(arvelo.seconds);
            arveloMiB.push_back(arvelo.peakMiB);
        }
        if (!arveloSeconds.empty()) {
            state.counters["arvelo_ms"] = median(arveloSeconds) * 1000.0;
            state.counters["bare_ms"] = median(bareSeconds) * 1000.0;
            state.counters["time_ratio"] = median(arveloSeconds) / median(bareSeconds);
            state.counters["arvelo_peak_MiB"] = median(arveloMiB);
            state.counters["bare_peak_MiB"] = median(bareMiB);
            state.counters["memory_ratio"] = median(arveloMiB) / median(bareMiB);
        }
    } catch (const std::exception &error) {
        state.SkipWithError(error.what());
    }
}
BENCHMARK(BM_StartupAgainstBareWindow)->UseManualTime()->Unit(benchmark::kMillisecond);
