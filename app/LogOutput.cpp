/*
 * Installs a log handler that drops lines below a minimum rank and sends the rest to the console
 * or to a file, errors to both.
 */
#include "app/LogOutput.h"

#include <cstdio>
#include <memory>
#include <mutex>
#include <stdexcept>

namespace app {

namespace {

// Every type but Log and Warning ranks 2, so a minimum of Error lets them all through.
int Rank(engine::LogType type) {
    return type == engine::LogType::Log ? 0 : type == engine::LogType::Warning ? 1 : 2;
}

// Lines come from worker threads too: one line a write, under a lock.
class LogFile {
public:
    explicit LogFile(const std::string& path)
        : file_(std::fopen(path.c_str(), "w"), &std::fclose) {
        // A null file is not closed on this throw: unique_ptr skips its deleter.
        if (!file_) throw std::runtime_error("cannot write the log file " + path);
    }
    void Write(engine::LogType type, const std::string& text) {
        std::lock_guard lock(mutex_);
        if (type != engine::LogType::Log) std::fprintf(file_.get(), "[%s] ", engine::Log::TypeName(type));
        std::fprintf(file_.get(), "%s\n", text.c_str());
        // Flushed each time, so lines already written survive a crash of the program.
        std::fflush(file_.get());
    }

private:
    std::mutex mutex_;
    std::unique_ptr<FILE, int (*)(FILE*)> file_;
};

} // namespace

void RouteLog(engine::LogType minimum, const std::string& file) {
    const int lowest = Rank(minimum);
    auto console = engine::Log::DefaultHandler();
    if (file.empty()) {
        engine::Log::SetHandler([console, lowest](engine::LogType type, const std::string& text) {
            if (Rank(type) >= lowest) console(type, text);
        });
        return;
    }
    // The handler's copy of the pointer keeps the file open while the handler exists.
    auto log = std::make_shared<LogFile>(file);
    engine::Log::SetHandler([console, lowest, log](engine::LogType type, const std::string& text) {
        if (Rank(type) < lowest) return;
        log->Write(type, text);
        if (Rank(type) >= Rank(engine::LogType::Error)) console(type, text);
    });
}

} // namespace app
