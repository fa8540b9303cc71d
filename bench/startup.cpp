// Time from exec to the first presented frame of a scene, as a user starts the app: each run execs
// the release `zanth --scene SCENE` in a window (needs a display: bench/startup.sh runs it under
// Xvfb) with ZANTH_STARTUP_CLOCK set to the CLOCK_MONOTONIC time just before exec; the app logs
// "Startup: first frame presented N us after exec" once the first frame of the loaded scene is on
// the window, and the run is then ended. Several binaries are run in turn, run after run, so a
// machine whose load changes treats them alike. Each run gets a fresh, empty data folder, as on a
// first start, and leaves the user's own preferences alone.
//
//   bench_startup [--runs N] [--scene NAME] ZANTH [ZANTH...]
// Prints each run's time and, for each binary, the median and the minimum in milliseconds.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr const char* kMarker = "Startup: first frame presented ";
constexpr int kTimeoutMs = 30000;

long long MonotonicNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

// Ends the child: SIGTERM lets the app quit as a closed window does; a child that is still there
// after two seconds is killed.
void Stop(pid_t pid) {
    kill(pid, SIGTERM);
    for (int i = 0; i < 200; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) return;
        usleep(10000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

// One run: the time to the first frame in milliseconds, or nothing when the app ended or timed out
// without logging it (its output is then printed).
std::optional<double> RunOnce(const std::string& binary, const std::string& scene) {
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("zanth-startup-" + std::to_string(getpid()));
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    int out[2];
    if (pipe(out) != 0) return std::nullopt;
    const pid_t pid = fork();
    if (pid < 0) return std::nullopt;
    if (pid == 0) {
        dup2(out[1], STDERR_FILENO);
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        setenv("XDG_DATA_HOME", data.c_str(), 1);
        setenv("ZANTH_STARTUP_CLOCK", std::to_string(MonotonicNs()).c_str(), 1);
        execl(binary.c_str(), binary.c_str(), "--scene", scene.c_str(),
              static_cast<char*>(nullptr));
        std::perror("exec");
        _exit(127);
    }
    close(out[1]);
    std::string text;
    std::optional<double> result;
    const long long deadline = MonotonicNs() + kTimeoutMs * 1000000LL;
    for (;;) {
        const long long left = (deadline - MonotonicNs()) / 1000000;
        if (left <= 0) break;
        pollfd p{out[0], POLLIN, 0};
        if (poll(&p, 1, static_cast<int>(left)) <= 0) break;
        char buffer[4096];
        const ssize_t n = read(out[0], buffer, sizeof buffer);
        if (n <= 0) break;
        text.append(buffer, static_cast<size_t>(n));
        const size_t at = text.find(kMarker);
        if (at != std::string::npos && text.find('\n', at) != std::string::npos) {
            result =
                std::strtod(text.c_str() + at + std::char_traits<char>::length(kMarker), nullptr) /
                1000.0;
            break;
        }
    }
    Stop(pid);
    close(out[0]);
    std::filesystem::remove_all(data);
    if (!result)
        std::fprintf(stderr, "%s: no first frame logged:\n%s\n", binary.c_str(), text.c_str());
    return result;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 10;
    std::string scene = "MainMenu";
    std::vector<std::string> binaries;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--runs" && i + 1 < argc)
            runs = std::max(1, std::atoi(argv[++i]));
        else if (arg == "--scene" && i + 1 < argc)
            scene = argv[++i];
        else
            binaries.push_back(arg);
    }
    if (binaries.empty()) {
        std::fprintf(stderr, "usage: bench_startup [--runs N] [--scene NAME] ZANTH [ZANTH...]\n");
        return 2;
    }
    std::vector<std::vector<double>> times(binaries.size());
    for (int run = 0; run < runs; ++run)
        for (size_t b = 0; b < binaries.size(); ++b) {
            const std::optional<double> ms = RunOnce(binaries[b], scene);
            if (!ms) return 1;
            times[b].push_back(*ms);
            std::printf("run %2d  %-60s %8.1f ms\n", run + 1, binaries[b].c_str(), *ms);
            std::fflush(stdout);
        }
    for (size_t b = 0; b < binaries.size(); ++b)
        std::printf("%s --scene %s: median %.1f ms, minimum %.1f ms (%d runs)\n",
                    binaries[b].c_str(), scene.c_str(), Median(times[b]),
                    *std::min_element(times[b].begin(), times[b].end()), runs);
    return 0;
}
