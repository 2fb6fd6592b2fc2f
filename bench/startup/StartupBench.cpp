// Whole-process start-up of our program beside the minimal Qt window: time from just before
// the process is spawned to its first complete paint (the CLOCK_MONOTONIC time it prints), and
// peak resident memory (ru_maxrss from wait4). Both programs run alternately on one display:
// the one in DISPLAY, or an Xvfb with openbox that this harness starts itself.
//
//   startup_bench [--runs N] [--check] [--scale S] [--settings PATH] [--minimal PATH]
//
// --check makes the exit code 1 when a ratio is over its aim. --scale runs both programs at
// QT_SCALE_FACTOR=S, on a virtual display of S times 1280 x 1024 device pixels; the minimal
// window then shows the photograph's rendering at twice the size, as the program does.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iterator>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr double kTimeAim = 1.10;
constexpr double kMemoryAim = 1.05;
constexpr int kTimeoutMs = 30000;

long long MonotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

struct Sample {
    double Milliseconds = 0;
    double CpuMilliseconds = 0; // user and system time of the whole run, up to the exit
    double PeakMiB = 0;
    std::string ImagePlugins; // mapped at the first paint, as the program printed them
};

struct Child {
    pid_t Pid = -1;
    int Output = -1; // read end of the child's stdout, or -1
};

// Spawns Argv with stdout to a pipe (when WantOutput) and stderr and stdin as given.
Child Spawn(const std::vector<std::string>& Argv, bool WantOutput, int ExtraFd = -1) {
    std::vector<char*> args;
    for (const std::string& a : Argv) {
        args.push_back(const_cast<char*>(a.c_str()));
    }
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    int pipeFds[2] = {-1, -1};
    if (WantOutput) {
        if (pipe2(pipeFds, O_CLOEXEC) != 0) {
            throw std::runtime_error("pipe failed");
        }
        posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    } else {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    }
    if (ExtraFd >= 0) {
        posix_spawn_file_actions_adddup2(&actions, ExtraFd, 3);
    }
    Child child;
    const int rc = posix_spawnp(&child.Pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (WantOutput) {
        close(pipeFds[1]);
        child.Output = pipeFds[0];
    }
    if (rc != 0) {
        throw std::runtime_error("cannot start " + Argv[0] + ": " + std::strerror(rc));
    }
    return child;
}

// Reads from Fd until a whole line starting with Prefix arrives; returns the rest of it.
std::optional<std::string> ReadLineWithPrefix(int Fd, const std::string& Prefix, int TimeoutMs) {
    std::string buffer;
    const long long deadline = MonotonicNs() + static_cast<long long>(TimeoutMs) * 1000000LL;
    for (;;) {
        std::size_t start = 0;
        for (std::size_t end; (end = buffer.find('\n', start)) != std::string::npos;
             start = end + 1) {
            const std::string line = buffer.substr(start, end - start);
            if (line.rfind(Prefix, 0) == 0) {
                return line.substr(Prefix.size());
            }
        }
        buffer.erase(0, start);
        const long long left = (deadline - MonotonicNs()) / 1000000LL;
        if (left <= 0) {
            return std::nullopt;
        }
        pollfd p{Fd, POLLIN, 0};
        if (poll(&p, 1, static_cast<int>(left)) <= 0) {
            continue;
        }
        char chunk[256];
        const ssize_t n = read(Fd, chunk, sizeof chunk);
        if (n <= 0) {
            return std::nullopt; // the program ended without the line
        }
        buffer.append(chunk, static_cast<std::size_t>(n));
    }
}

Sample RunOnce(const std::string& Program) {
    const long long start = MonotonicNs();
    Child child = Spawn({Program}, true);
    const std::optional<std::string> stamp =
        ReadLineWithPrefix(child.Output, "first-paint ", kTimeoutMs);
    if (!stamp) {
        kill(child.Pid, SIGKILL);
    }
    close(child.Output);
    int status = 0;
    rusage usage{};
    while (wait4(child.Pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    if (!stamp) {
        throw std::runtime_error(Program + " printed no first-paint line");
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error(Program + " did not exit with code 0");
    }
    Sample sample;
    sample.Milliseconds = static_cast<double>(std::stoll(*stamp) - start) / 1e6;
    sample.CpuMilliseconds = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                             (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    sample.PeakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;
    const std::size_t space = stamp->find(' ');
    sample.ImagePlugins = space == std::string::npos ? "?" : stamp->substr(space + 1);
    return sample;
}

double Median(std::vector<double> Values) {
    std::sort(Values.begin(), Values.end());
    const std::size_t n = Values.size();
    return n % 2 == 1 ? Values[n / 2] : (Values[n / 2 - 1] + Values[n / 2]) / 2;
}

// A private display: Xvfb picks a free number and writes it to the pipe; openbox on it.
class VirtualDisplay {
public:
    explicit VirtualDisplay(double Scale) {
        int fds[2];
        if (pipe2(fds, O_CLOEXEC) != 0) {
            throw std::runtime_error("pipe failed");
        }
        const std::string screen = std::to_string(std::lround(1280 * Scale)) + "x" +
                                   std::to_string(std::lround(1024 * Scale)) + "x24";
        FXvfb = Spawn(
            {"Xvfb", "-displayfd", "3", "-screen", "0", screen, "-nolisten", "tcp", "-noreset"},
            false, fds[1]);
        close(fds[1]);
        const std::optional<std::string> number = ReadDisplayNumber(fds[0]);
        close(fds[0]);
        if (!number) {
            throw std::runtime_error("Xvfb did not start");
        }
        setenv("DISPLAY", (":" + *number).c_str(), 1);
        FOpenbox = Spawn({"openbox", "--sm-disable"}, false);
        WaitForWindowManager();
    }
    ~VirtualDisplay() {
        for (pid_t pid : {FOpenbox.Pid, FXvfb.Pid}) {
            if (pid > 0) {
                kill(pid, SIGTERM);
                waitpid(pid, nullptr, 0);
            }
        }
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

private:
    static std::optional<std::string> ReadDisplayNumber(int Fd) {
        std::string number;
        char c;
        pollfd p{Fd, POLLIN, 0};
        while (poll(&p, 1, kTimeoutMs) > 0 && read(Fd, &c, 1) == 1 && c != '\n') {
            number += c;
        }
        return number.empty() ? std::nullopt : std::optional<std::string>(number);
    }

    // openbox is up once it owns the window-manager check window on the root.
    static void WaitForWindowManager() {
        const long long deadline = MonotonicNs() + static_cast<long long>(kTimeoutMs) * 1000000LL;
        while (MonotonicNs() < deadline) {
            Child probe = Spawn({"xprop", "-root", "_NET_SUPPORTING_WM_CHECK"}, true);
            const bool up =
                ReadLineWithPrefix(probe.Output, "_NET_SUPPORTING_WM_CHECK(WINDOW)", 5000)
                    .has_value();
            close(probe.Output);
            waitpid(probe.Pid, nullptr, 0);
            if (up) {
                return;
            }
            usleep(50000);
        }
        throw std::runtime_error("openbox did not start");
    }

    Child FXvfb;
    Child FOpenbox;
};

struct Options {
    int Runs = 15;
    bool Check = false;
    double Scale = 1.0;
    std::string Settings = SETTINGS_FIRSTPAINT_EXE;
    std::string Minimal = MINIMAL_QT_WINDOW_EXE;
};

Options ParseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--runs" && hasValue) {
            options.Runs = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "--settings" && hasValue) {
            options.Settings = argv[++i];
        } else if (arg == "--minimal" && hasValue) {
            options.Minimal = argv[++i];
        } else if (arg == "--scale" && hasValue) {
            options.Scale = std::atof(argv[++i]);
            if (!(options.Scale >= 1.0 && options.Scale <= 4.0)) {
                throw std::runtime_error("--scale takes a factor from 1 to 4");
            }
        } else if (arg == "--check") {
            options.Check = true;
        } else {
            throw std::runtime_error("usage: startup_bench [--runs N] [--check] [--scale S] "
                                     "[--settings PATH] [--minimal PATH]");
        }
    }
    return options;
}

std::vector<double> Field(const std::vector<Sample>& Samples, double Sample::*Member) {
    std::vector<double> values;
    for (const Sample& s : Samples) {
        values.push_back(s.*Member);
    }
    return values;
}

// Every plugin that any run had mapped.
std::set<std::string> Plugins(const std::vector<Sample>& Samples) {
    std::set<std::string> names;
    for (const Sample& s : Samples) {
        std::size_t start = 0;
        while (start <= s.ImagePlugins.size()) {
            const std::size_t end =
                std::min(s.ImagePlugins.find(',', start), s.ImagePlugins.size());
            const std::string name = s.ImagePlugins.substr(start, end - start);
            if (!name.empty() && name != "-") {
                names.insert(name);
            }
            start = end + 1;
        }
    }
    return names;
}

std::string Joined(const std::set<std::string>& Names) {
    std::string list;
    for (const std::string& name : Names) {
        list += (list.empty() ? "" : " ") + name;
    }
    return list.empty() ? "none" : list;
}

void PrintRow(const char* Name, const std::vector<Sample>& Samples) {
    const std::vector<double> ms = Field(Samples, &Sample::Milliseconds);
    const std::vector<double> mib = Field(Samples, &Sample::PeakMiB);
    std::printf("%-20s %9.1f %9.1f %9.1f %9.1f   %9.1f %9.1f\n", Name, Median(ms),
                *std::min_element(ms.begin(), ms.end()), *std::max_element(ms.begin(), ms.end()),
                Median(Field(Samples, &Sample::CpuMilliseconds)), Median(mib),
                *std::max_element(mib.begin(), mib.end()));
}

// Qt wants a private runtime directory; without one each program warns on stderr. Made here
// when the environment has none, and removed again at the end.
class RuntimeDirectory {
public:
    RuntimeDirectory() {
        const char* current = std::getenv("XDG_RUNTIME_DIR");
        if (current != nullptr && *current != '\0') {
            return;
        }
        std::string pattern = "/tmp/startup-bench.XXXXXX";
        if (mkdtemp(pattern.data()) != nullptr) {
            FPath = pattern;
            setenv("XDG_RUNTIME_DIR", FPath.c_str(), 1);
        }
    }
    ~RuntimeDirectory() {
        if (!FPath.empty()) {
            rmdir(FPath.c_str());
        }
    }
    RuntimeDirectory(const RuntimeDirectory&) = delete;
    RuntimeDirectory& operator=(const RuntimeDirectory&) = delete;

private:
    std::string FPath;
};

int Run(const Options& options) {
    const RuntimeDirectory runtimeDirectory;
    std::optional<VirtualDisplay> display;
    if (std::getenv("DISPLAY") == nullptr || *std::getenv("DISPLAY") == '\0') {
        display.emplace(options.Scale);
    }
    if (options.Scale != 1.0) {
        setenv("QT_SCALE_FACTOR", std::to_string(options.Scale).c_str(), 1);
    }
    std::printf("display %s, scale %g, %d runs of each program, alternating\n",
                std::getenv("DISPLAY"), options.Scale, options.Runs);
    std::fflush(stdout);
    // One run of each first, not counted: it fills the file cache and font caches.
    RunOnce(options.Minimal);
    RunOnce(options.Settings);
    std::vector<Sample> ours;
    std::vector<Sample> minimal;
    for (int i = 0; i < options.Runs; ++i) {
        // Alternate which goes first, so that neither always follows the other.
        if (i % 2 == 0) {
            minimal.push_back(RunOnce(options.Minimal));
            ours.push_back(RunOnce(options.Settings));
        } else {
            ours.push_back(RunOnce(options.Settings));
            minimal.push_back(RunOnce(options.Minimal));
        }
    }
    const double timeRatio =
        Median(Field(ours, &Sample::Milliseconds)) / Median(Field(minimal, &Sample::Milliseconds));
    const double memoryRatio =
        Median(Field(ours, &Sample::PeakMiB)) / Median(Field(minimal, &Sample::PeakMiB));

    std::printf("\n%-20s %9s %9s %9s %9s   %9s %9s\n", "start to first paint", "median", "min",
                "max", "CPU", "peak RSS", "max");
    std::printf("%-20s %9s %9s %9s %9s   %9s %9s\n", "", "ms", "ms", "ms", "ms", "MiB", "MiB");
    PrintRow("Settings_firstpaint", ours);
    PrintRow("minimal_qt_window", minimal);
    std::printf("\ntime ratio   %.3f (aim <= %.2f) %s\n", timeRatio, kTimeAim,
                timeRatio <= kTimeAim ? "ok" : "OVER");
    std::printf("memory ratio %.3f (aim <= %.2f) %s\n", memoryRatio, kMemoryAim,
                memoryRatio <= kMemoryAim ? "ok" : "OVER");
    // The page decodes its own pictures, so it needs no image-format plugin that Qt does not
    // load for the bare window as well.
    const std::set<std::string> oursPlugins = Plugins(ours);
    const std::set<std::string> minimalPlugins = Plugins(minimal);
    std::vector<std::string> extra;
    std::set_difference(oursPlugins.begin(), oursPlugins.end(), minimalPlugins.begin(),
                        minimalPlugins.end(), std::back_inserter(extra));
    std::printf("\nimage-format plugins mapped at the first paint\n  %-20s %s\n  %-20s %s\n"
                "  extra for the page: %s\n",
                "Settings_firstpaint", Joined(oursPlugins).c_str(), "minimal_qt_window",
                Joined(minimalPlugins).c_str(), extra.empty() ? "none (ok)" : "OVER");
    const bool withinAims = timeRatio <= kTimeAim && memoryRatio <= kMemoryAim && extra.empty();
    return options.Check && !withinAims ? 1 : 0;
}

} // namespace

int main(int argc, char** argv) {
    try {
        return Run(ParseOptions(argc, argv));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "startup_bench: %s\n", e.what());
        return 2;
    }
}
