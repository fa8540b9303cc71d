// zanth_soak: plays many levels of the real game scene with random input and interference, each
// level in a forked child process, and counts wins, losses, scene leaves, soft-locks, time-outs,
// crashes and sanitizer reports. The parent never builds an engine: it only forks, waits and reads
// what each child left (a report file and the child's stderr). Every level's random choices come
// from one seed derived from --seed and the level's index, so a finding is replayed with
// --index I (and --inline --trace to watch it in this process).
//
//   zanth_soak [--levels N] [--seed S] [--jobs J] [--max-seconds T] [--level L] [--index I]
//              [--inline] [--trace] [--out DIR] [--wall-timeout SECONDS]
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "tools/soak/SoakPlayer.h"

namespace {

struct Options {
    int levels = 1000;
    uint64_t seed = 1;
    int jobs = 1;
    double maxSeconds = 300;
    int onlyLevel = 0;   // play only this level number (0: random shipped levels)
    int onlyIndex = -1;  // play only this index of the run
    bool inlineRun = false;
    bool trace = false;
    std::string outDir;
    double wallTimeout = 900;
};

[[noreturn]] void Usage(const char* why) {
    std::fprintf(stderr,
                 "zanth_soak: %s\nusage: zanth_soak [--levels N] [--seed S] [--jobs J] "
                 "[--max-seconds T] [--level L] [--index I] [--inline] [--trace] [--out DIR] "
                 "[--wall-timeout SECONDS]\n",
                 why);
    std::exit(2);
}

Options ParseOptions(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) Usage(("missing value after " + arg).c_str());
            return argv[++i];
        };
        if (arg == "--levels") o.levels = std::max(0, std::atoi(value().c_str()));
        else if (arg == "--seed") o.seed = std::strtoull(value().c_str(), nullptr, 10);
        else if (arg == "--jobs") o.jobs = std::max(1, std::atoi(value().c_str()));
        else if (arg == "--max-seconds") o.maxSeconds = std::max(1.0, std::atof(value().c_str()));
        else if (arg == "--level") o.onlyLevel = std::atoi(value().c_str());
        else if (arg == "--index") o.onlyIndex = std::atoi(value().c_str());
        else if (arg == "--inline") o.inlineRun = true;
        else if (arg == "--trace") o.trace = true;
        else if (arg == "--out") o.outDir = value();
        else if (arg == "--wall-timeout") o.wallTimeout = std::max(1.0, std::atof(value().c_str()));
        else Usage(("unknown option " + arg).c_str());
    }
    return o;
}

volatile sig_atomic_t interrupted = 0;

void OnInterrupt(int) { interrupted = 1; }

uint64_t SplitMix(uint64_t x) {
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

std::string AssetFolder() {
    if (const char* env = std::getenv("ZANTH_ASSETS"); env && *env) return env;
    return std::string(ZANTH_SOURCE_DIR) + "/assets";
}

// The level numbers shipped in the asset folder, ascending.
std::vector<int> ShippedLevels() {
    std::vector<int> levels;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(AssetFolder() + "/Levels", error)) {
        const std::string stem = entry.path().stem().string();
        if (entry.path().extension() != ".json" || stem.empty() ||
            !std::all_of(stem.begin(), stem.end(), ::isdigit))
            continue;
        levels.push_back(std::atoi(stem.c_str()));
    }
    std::sort(levels.begin(), levels.end());
    return levels;
}

soak::LevelPlan PlanFor(const Options& o, const std::vector<int>& levels, int index) {
    soak::LevelPlan plan;
    plan.index = index;
    plan.seed = SplitMix(o.seed * 0x100000001b3ULL + static_cast<uint64_t>(index));
    plan.level = o.onlyLevel > 0 ? o.onlyLevel
                                 : levels[static_cast<size_t>(SplitMix(plan.seed) % levels.size())];
    plan.maxSeconds = o.maxSeconds;
    plan.trace = o.trace;
    return plan;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct Totals {
    int levels = 0;
    int won = 0;      // levels that ended on the win popup
    int lost = 0;     // levels that ended on the lose popup
    int left = 0;     // levels that ended by leaving the scene
    int winPopups = 0;
    int losePopups = 0;
    int restarts = 0;
    int softLocks = 0;
    int timeouts = 0;
    int crashes = 0;
    int hangs = 0;
    int sanitizerReports = 0;
    int loggedErrors = 0;
    double gameSeconds = 0;
    double playWallSeconds = 0;
    double cpuSeconds = 0;  // the children's, user and system
    std::vector<double> levelSeconds;
};

struct Child {
    pid_t pid = 0;
    soak::LevelPlan plan;
    std::string reportPath;
    std::string stderrPath;
    std::chrono::steady_clock::time_point started;
    bool killed = false;
    bool cancelled = false;  // ended by an interrupt: not counted
};

// Runs in the forked child: one level, its report written to a file, then out without the
// process's exit handlers (the engine is already gone).
[[noreturn]] void RunChild(const Child& child) {
    const int err = ::open(child.stderrPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (err >= 0) {
        ::dup2(err, STDERR_FILENO);
        ::dup2(err, STDOUT_FILENO);
        ::close(err);
    }
    engine::Log::SetStderrEnabled(false);
    const soak::LevelReport report = soak::PlayLevel(child.plan);
    {
        std::ofstream out(child.reportPath);
        out << report.Serialize();
    }
    std::fflush(nullptr);
    ::_exit(0);
}

int CountLines(const std::string& text, const char* needle) {
    int n = 0;
    for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) ++n;
    return n;
}

// Reads what a finished child left and adds it to the totals; prints every finding.
void Collect(const Child& child, int status, const rusage& usage, Totals& totals,
             std::ofstream& log) {
    if (child.cancelled) {
        std::filesystem::remove(child.stderrPath);
        std::filesystem::remove(child.reportPath);
        return;
    }
    ++totals.levels;
    totals.cpuSeconds += static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    const std::string errText = ReadFile(child.stderrPath);
    const int sanitizer = CountLines(errText, "ERROR: AddressSanitizer") +
                          CountLines(errText, "ERROR: LeakSanitizer") +
                          CountLines(errText, "runtime error:");
    totals.sanitizerReports += sanitizer;
    soak::LevelReport report;
    const bool reported = soak::LevelReport::Parse(ReadFile(child.reportPath), report);
    std::ostringstream head;
    head << "index " << child.plan.index << " level " << child.plan.level << " seed "
         << child.plan.seed;
    std::string finding;
    if (child.killed) {
        ++totals.hangs;
        finding = "HANG (killed after the wall-clock limit)";
    } else if (WIFSIGNALED(status)) {
        ++totals.crashes;
        finding = "CRASH on signal " + std::to_string(WTERMSIG(status)) + " (" +
                  strsignal(WTERMSIG(status)) + ")";
    } else if (WIFEXITED(status) && WEXITSTATUS(status) != 0) {
        ++totals.crashes;
        finding = "CRASH with exit status " + std::to_string(WEXITSTATUS(status));
    } else if (!reported) {
        ++totals.crashes;
        finding = "CRASH: no report";
    }
    if (reported) {
        totals.winPopups += report.wins;
        totals.losePopups += report.losses;
        totals.restarts += report.restarts;
        totals.loggedErrors += report.loggedErrors;
        totals.gameSeconds += report.gameSeconds;
        totals.levelSeconds.push_back(report.gameSeconds);
        totals.playWallSeconds += report.wallSeconds;
        switch (report.outcome) {
            case soak::Outcome::Won: ++totals.won; break;
            case soak::Outcome::Lost: ++totals.lost; break;
            case soak::Outcome::Left: ++totals.left; break;
            case soak::Outcome::SoftLock:
                ++totals.softLocks;
                if (finding.empty()) finding = "SOFT-LOCK";
                break;
            case soak::Outcome::TimedOut:
                ++totals.timeouts;
                if (finding.empty()) finding = "TIME-OUT";
                break;
            case soak::Outcome::NoLevel:
                if (finding.empty()) finding = "NO LEVEL";
                break;
        }
    }
    if (sanitizer > 0 && finding.empty()) finding = "SANITIZER REPORT";
    const bool keep = !finding.empty() || sanitizer > 0;
    if (keep) {
        std::ostringstream text;
        text << finding << ": " << head.str() << " (" << sanitizer << " sanitizer lines; stderr in "
             << child.stderrPath << ")\n"
             << report.details;
        // A time-out is no fault: its details go to the findings file only.
        const bool brief = reported && report.outcome == soak::Outcome::TimedOut && sanitizer == 0 &&
                           finding == "TIME-OUT";
        if (brief)
            std::printf("%s: %s\n", finding.c_str(), head.str().c_str());
        else
            std::fputs(text.str().c_str(), stdout);
        std::fflush(stdout);
        log << text.str();
        log.flush();
    } else {
        std::filesystem::remove(child.stderrPath);
    }
    std::filesystem::remove(child.reportPath);
}

// The game seconds of the median and the 90th-percentile level.
std::pair<double, double> Percentiles(std::vector<double> seconds) {
    if (seconds.empty()) return {0, 0};
    std::sort(seconds.begin(), seconds.end());
    auto at = [&seconds](double q) {
        return seconds[std::min(seconds.size() - 1, static_cast<size_t>(q * static_cast<double>(seconds.size())))];
    };
    return {at(0.5), at(0.9)};
}

std::string Summary(const Totals& t, double wallSeconds) {
    const auto [p50, p90] = Percentiles(t.levelSeconds);
    char line[640];
    std::snprintf(line, sizeof line,
                  "soak summary: levels=%d won=%d lost=%d left=%d softlocks=%d timeouts=%d "
                  "crashes=%d hangs=%d sanitizer=%d | win_popups=%d lose_popups=%d restarts=%d "
                  "logged_errors=%d game_seconds=%.0f (p50 %.0f, p90 %.0f per level) "
                  "ms_per_frame=%.2f (cpu %.2f) wall_seconds=%.0f",
                  t.levels, t.won, t.lost, t.left, t.softLocks, t.timeouts, t.crashes, t.hangs,
                  t.sanitizerReports, t.winPopups, t.losePopups, t.restarts, t.loggedErrors,
                  t.gameSeconds, p50, p90,
                  t.gameSeconds > 0 ? 1000 * t.playWallSeconds / (t.gameSeconds * 60) : 0.0,
                  t.gameSeconds > 0 ? 1000 * t.cpuSeconds / (t.gameSeconds * 60) : 0.0,
                  wallSeconds);
    return line;
}

}  // namespace

#if defined(__SANITIZE_ADDRESS__)
// The children are forked, so the runtime's options must be right from the start: GCC 12's runtime
// can take a dynamic TLS block for one with a header glibc dropped in 2.25, and LeakSanitizer's
// tracer then crashes at a child's exit, which would count as a sanitizer report.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif

int main(int argc, char** argv) {
    Options o = ParseOptions(argc, argv);
    ::setenv("ZANTH_ASSETS", AssetFolder().c_str(), 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    ::setenv("UBSAN_OPTIONS", "print_stacktrace=1", 0);
    // The software GL driver draws on the calling thread: no driver threads per child.
    ::setenv("LP_NUM_THREADS", "0", 0);
    ::setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
    const std::vector<int> levels = ShippedLevels();
    if (levels.empty() && o.onlyLevel <= 0) Usage(("no levels under " + AssetFolder()).c_str());

    std::vector<int> indices;
    if (o.onlyIndex >= 0) {
        indices.push_back(o.onlyIndex);
    } else {
        for (int i = 0; i < o.levels; ++i) indices.push_back(i);
    }

    if (o.inlineRun) {
        Totals totals;
        for (int i : indices) {
            const soak::LevelPlan plan = PlanFor(o, levels, i);
            std::printf("index %d level %d seed %llu\n", i, plan.level,
                        static_cast<unsigned long long>(plan.seed));
            if (!o.trace) engine::Log::SetStderrEnabled(false);
            const soak::LevelReport report = soak::PlayLevel(plan);
            std::printf("%s", report.Serialize().c_str());
        }
        return 0;
    }

    if (o.outDir.empty())
        o.outDir = (std::filesystem::temp_directory_path() / ("zanth-soak-" + std::to_string(::getpid())))
                       .string();
    std::filesystem::create_directories(o.outDir);
    std::ofstream log(o.outDir + "/findings.log");
    std::printf("zanth_soak: %zu levels, seed %llu, %d jobs, %.0f s per level; findings in %s\n",
                indices.size(), static_cast<unsigned long long>(o.seed), o.jobs, o.maxSeconds,
                o.outDir.c_str());
    std::fflush(stdout);

    // An interrupted run ends its children and still prints what it found so far.
    struct sigaction action {};
    action.sa_handler = OnInterrupt;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);

    const auto start = std::chrono::steady_clock::now();
    Totals totals;
    std::map<pid_t, Child> running;
    size_t next = 0;
    size_t done = 0;
    while (next < indices.size() || !running.empty()) {
        if (interrupted && next < indices.size()) {
            next = indices.size();
            for (auto& [id, child] : running) {
                child.cancelled = true;
                ::kill(id, SIGKILL);
            }
        }
        while (next < indices.size() && static_cast<int>(running.size()) < o.jobs) {
            Child child;
            child.plan = PlanFor(o, levels, indices[next++]);
            const std::string stem = o.outDir + "/level-" + std::to_string(child.plan.index);
            child.reportPath = stem + ".report";
            child.stderrPath = stem + ".stderr";
            child.started = std::chrono::steady_clock::now();
            std::fflush(nullptr);
            const pid_t pid = ::fork();
            if (pid < 0) {
                std::perror("fork");
                return 2;
            }
            if (pid == 0) RunChild(child);
            child.pid = pid;
            running[pid] = child;
        }
        int status = 0;
        rusage usage{};
        const pid_t pid = ::wait4(-1, &status, WNOHANG, &usage);
        if (pid > 0) {
            auto it = running.find(pid);
            if (it != running.end()) {
                Collect(it->second, status, usage, totals, log);
                running.erase(it);
                ++done;
                if (done % 50 == 0) {
                    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                    std::printf("  ... %zu/%zu done, %s\n", done, indices.size(), Summary(totals, wall).c_str());
                    std::fflush(stdout);
                }
            }
            continue;
        }
        const auto now = std::chrono::steady_clock::now();
        for (auto& [id, child] : running) {
            if (!child.killed && std::chrono::duration<double>(now - child.started).count() > o.wallTimeout) {
                child.killed = true;
                ::kill(id, SIGKILL);
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const std::string summary = Summary(totals, wall);
    std::printf("%s\n", summary.c_str());
    log << summary << "\n";
    const bool clean = totals.softLocks == 0 && totals.crashes == 0 && totals.hangs == 0 &&
                       totals.sanitizerReports == 0;
    return clean ? 0 : 1;
}
