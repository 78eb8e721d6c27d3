// Start-up of Arvelo against two yardsticks: a bare Qt window with a menu
// bar, and the same window holding Arvelo's 70 controls as plain widgets
// (the floor for a window like Arvelo's). Each is timed from the moment the
// process is started to the first idle moment after its window has opened,
// with the peak memory of the process. All run in a private home folder of
// their own, so none reads the user's settings: headless (offscreen), and
// on an X server of their own (Xvfb). The probes are separate programs
// (startup_probe_*.cpp).

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/mman.h>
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

int waitFor(pid_t child, rusage *usage = nullptr)
{
    int status = 0;
    while (wait4(child, &status, 0, usage) < 0) {
        if (errno != EINTR)
            throw std::runtime_error(std::strerror(errno));
    }
    return status;
}

// An X server of our own that draws in memory, for as long as the object
// lives. It picks a free display number itself and writes it on a pipe.
class VirtualDisplay
{
public:
    VirtualDisplay()
    {
        const QString program = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (program.isEmpty())
            throw std::runtime_error("Xvfb is not installed (scripts/install-deps.sh installs it)");
        int numberPipe[2];
        if (pipe(numberPipe) != 0)
            throw std::runtime_error(std::strerror(errno));
        const std::string path = program.toStdString();
        const std::string fd = std::to_string(numberPipe[1]);
        std::vector<std::string> arguments{path, "-displayfd", fd, "-nolisten", "tcp", "-screen", "0", "1920x1080x24"};
        std::vector<char *> argv;
        for (std::string &argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, numberPipe[0]);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        const int spawned = posix_spawn(&m_server, path.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(numberPipe[1]);
        if (spawned != 0) {
            close(numberPipe[0]);
            throw std::runtime_error(std::string("cannot start Xvfb: ") + std::strerror(spawned));
        }
        std::string number;
        pollfd ready{numberPipe[0], POLLIN, 0};
        char c = 0;
        while (poll(&ready, 1, 10000) > 0 && read(numberPipe[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(numberPipe[0]);
        if (number.empty()) {
            stop();
            throw std::runtime_error("Xvfb gave no display");
        }
        m_display = ":" + number;
    }

    ~VirtualDisplay() { stop(); }

    VirtualDisplay(const VirtualDisplay &) = delete;
    VirtualDisplay &operator=(const VirtualDisplay &) = delete;

    const std::string &name() const { return m_display; }

private:
    void stop()
    {
        if (m_server > 0) {
            kill(m_server, SIGTERM);
            waitFor(m_server);
            m_server = 0;
        }
    }

    pid_t m_server = 0;
    std::string m_display;
};

// The benchmark's own environment, less what would lead a probe to the
// user's files or screen, plus the private home and the platform: offscreen
// without a display, else the X server on that display.
std::vector<std::string> probeEnvironment(const PrivateHome &home, const std::string &display)
{
    static const std::vector<std::string> replaced{"HOME=", "XDG_DATA_HOME=", "XDG_CONFIG_HOME=", "XDG_CACHE_HOME=",
                                                   "XDG_RUNTIME_DIR=", "QT_QPA_PLATFORM=", "DISPLAY=",
                                                   "WAYLAND_DISPLAY=", "XAUTHORITY="};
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
    if (display.empty()) {
        variables.push_back("QT_QPA_PLATFORM=offscreen");
    } else {
        variables.push_back("QT_QPA_PLATFORM=xcb");
        variables.push_back("DISPLAY=" + display);
    }
    return variables;
}

// What a probe wrote on its standard error, its first few lines.
std::string readNotes(int notes)
{
    std::string said(2048, '\0');
    const ssize_t count = pread(notes, said.data(), said.size(), 0);
    said.resize(count > 0 ? std::size_t(count) : 0);
    return said;
}

// Starts the probe, reads the clock it writes at its first idle moment and
// waits for its end. Throws when it fails or writes no time.
Run runProbe(const char *program, const PrivateHome &home, const std::string &display)
{
    std::vector<std::string> variables = probeEnvironment(home, display);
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
    // Qt's notes (the offscreen platform has a few) stay out of the table,
    // and off the disk: a file written between the timed starts would have
    // the disk's own work (its journal, its write-back) run into the next
    // one. They are shown when the probe fails.
    const int notes = memfd_create("probe-notes", MFD_CLOEXEC);
    if (notes < 0) {
        posix_spawn_file_actions_destroy(&actions);
        close(output[0]);
        close(output[1]);
        throw std::runtime_error(std::strerror(errno));
    }
    posix_spawn_file_actions_adddup2(&actions, notes, STDERR_FILENO);

    const qint64 started = monotonicNanoseconds();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program, &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(output[1]);
    if (spawned != 0) {
        close(output[0]);
        close(notes);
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

    rusage usage{};
    const int status = waitFor(child, &usage);
    const std::string said = readNotes(notes);
    close(notes);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(std::string(program) + " failed: " + said);
    const long long idle = std::atoll(written.c_str());
    if (idle <= started)
        throw std::runtime_error(std::string(program) + " wrote no time: " + said);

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

struct Probe
{
    const char *program;
    PrivateHome home;
    std::vector<double> seconds;
    std::vector<double> peakMiB;
};

// Every iteration starts the three programs one after the other, each
// iteration in another order, so that all see the same machine load and
// none always comes first; the iteration time is Arvelo's. The counters
// give the medians, which a busy machine disturbs less than means, and
// their ratios (targets: Arvelo at most 1.15 times the window of plain
// controls, its peak memory at most 1.2 times the bare window's).
void measureStartup(benchmark::State &state, const std::string &display)
{
    enum { Bare, Controls, Arvelo };
    std::array<Probe, 3> probes{{{ARVELO_BARE_PROBE, {}, {}, {}},
                                 {ARVELO_CONTROLS_PROBE, {}, {}, {}},
                                 {ARVELO_STARTUP_PROBE, {}, {}, {}}}};
    // Untimed: Arvelo's first start writes its settings; the timed ones
    // are ordinary starts. All warm the file cache.
    for (Probe &probe : probes)
        runProbe(probe.program, probe.home, display);

    std::size_t turn = 0;
    for (auto _ : state) {
        double arvelo = 0;
        for (std::size_t i = 0; i < probes.size(); ++i) {
            const std::size_t which = (turn + i) % probes.size();
            Probe &probe = probes[which];
            const Run run = runProbe(probe.program, probe.home, display);
            probe.seconds.push_back(run.seconds);
            probe.peakMiB.push_back(run.peakMiB);
            if (which == Arvelo)
                arvelo = run.seconds;
        }
        ++turn;
        state.SetIterationTime(arvelo);
    }
    if (probes[Arvelo].seconds.empty())
        return;
    const double bare = median(probes[Bare].seconds);
    const double controls = median(probes[Controls].seconds);
    const double arvelo = median(probes[Arvelo].seconds);
    state.counters["arvelo_ms"] = arvelo * 1000.0;
    state.counters["controls_ms"] = controls * 1000.0;
    state.counters["bare_ms"] = bare * 1000.0;
    state.counters["ratio_to_controls"] = arvelo / controls;
    state.counters["ratio_to_bare"] = arvelo / bare;
    state.counters["controls_to_bare"] = controls / bare;
    state.counters["arvelo_peak_MiB"] = median(probes[Arvelo].peakMiB);
    state.counters["bare_peak_MiB"] = median(probes[Bare].peakMiB);
    state.counters["memory_ratio"] = median(probes[Arvelo].peakMiB) / median(probes[Bare].peakMiB);
}

} // namespace

static void BM_StartupOffscreen(benchmark::State &state)
{
    try {
        measureStartup(state, std::string());
    } catch (const std::exception &error) {
        state.SkipWithError(error.what());
    }
}
BENCHMARK(BM_StartupOffscreen)->UseManualTime()->Unit(benchmark::kMillisecond);

static void BM_StartupX11(benchmark::State &state)
{
    try {
        const VirtualDisplay display;
        measureStartup(state, display.name());
    } catch (const std::exception &error) {
        state.SkipWithError(error.what());
    }
}
BENCHMARK(BM_StartupX11)->UseManualTime()->Unit(benchmark::kMillisecond);
