#pragma once
// The log lines of one test: a ring of the latest lines (their text without time or level) on
// the process logger, at debug level, for as long as the capture lives.
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace test_support {

class LogCapture {
  public:
    LogCapture() : previousLevel_(spdlog::get_level()) {
        Attach();
        spdlog::set_level(spdlog::level::debug);
    }
    ~LogCapture() {
        std::erase(spdlog::default_logger()->sinks(), sink_);
        spdlog::set_level(previousLevel_);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (const auto& m : sink_->last_raw())
            lines.emplace_back(m.payload.data(), m.payload.size());
        return lines;
    }
    bool HasLine(const std::string& line) const {
        auto lines = Lines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    bool HasLineContaining(const std::string& part) const {
        auto lines = Lines();
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }
    void Clear() {
        std::erase(spdlog::default_logger()->sinks(), sink_);
        Attach();
    }

  private:
    void Attach() {
        sink_ = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(512);
        spdlog::default_logger()->sinks().push_back(sink_);
    }
    std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> sink_;
    spdlog::level::level_enum previousLevel_;
};

}  // namespace test_support
