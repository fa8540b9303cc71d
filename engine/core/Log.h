#pragma once
// The engine log: one line per message on stderr, at three levels. Tests add a capture sink to
// read what was logged. Safe to call from any thread (the native library logs from its own).
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string message;
};

class Log {
public:
    using Sink = std::function<void(const LogEntry&)>;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    // Adds a sink; the returned id removes it again. Sinks run under the log's lock.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
    // Turns the stderr sink on or off (tests that flood the log switch it off).
    static void SetStderrEnabled(bool enabled);
};

// Collects every log line while it lives; a test's view of what the code reported.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    [[nodiscard]] std::vector<LogEntry> Entries() const;
    // True when some line of that level (any level when omitted) contains the text.
    [[nodiscard]] bool Contains(std::string_view text) const;
    [[nodiscard]] bool Contains(LogLevel level, std::string_view text) const;
    [[nodiscard]] int Count(std::string_view text) const;
    void Clear();

private:
    int sinkId_;
    mutable std::mutex mutex_;
    std::vector<LogEntry> entries_;
};

}  // namespace engine
