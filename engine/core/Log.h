#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// In rising order. Debug is the parts' own diagnostic chatter (a post nobody listens to, an ad
// load retried): kept out of a normal run's output, shown with --verbose.
enum class LogLevel { Debug, Info, Warning, Error };

// The engine's log. Every line goes to the registered sinks (tests capture every level); lines at
// or above the shown level (SetLevel; Info by default) also go to stderr and to the last lines kept
// for state dumps. SetEnabled(false) silences everything (the game's remote debug switch).
class Log {
public:
    using Sink = std::function<void(LogLevel, const std::string&)>;

    static void Debug(std::string_view text);
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    // The lowest level printed and kept in the history.
    static void SetLevel(LogLevel shown);
    static LogLevel Level();
    // A warning or an error, as opposed to the plain lines (info and debug).
    static bool IsProblem(LogLevel level) { return level >= LogLevel::Warning; }

    static void SetEnabled(bool enabled);
    static bool IsEnabled();
    // Lines still go to sinks and history but not to stderr (tests keep their output readable).
    static void SetEcho(bool echo);
    static bool IsEchoing();

    static int AddSink(Sink sink);
    static void RemoveSink(int id);

    // The last lines written, oldest first, each prefixed by its level ("[info] ...").
    static std::vector<std::string> History();
    static void ClearHistory();
    static constexpr size_t kHistorySize = 50;

    static std::string_view LevelName(LogLevel level);
};

// Collects log lines while alive; for tests.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Lines may arrive from worker threads; every access is locked and Lines() is a copy.
    struct Line { LogLevel level; std::string text; };
    std::vector<Line> Lines() const;
    int Count(LogLevel level) const;
    int CountContaining(std::string_view fragment) const;
    bool Contains(std::string_view fragment) const { return CountContaining(fragment) > 0; }
    void Clear();

private:
    // Shared with the sink: another thread may still be inside the sink when the capture ends.
    struct Store {
        std::mutex mutex;
        std::vector<Line> lines;
    };
    int id_;
    std::shared_ptr<Store> store_;
};

}  // namespace engine
