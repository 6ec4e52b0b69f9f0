#pragma once
// A host for tests: records every call, answers from a table the test fills, and lets the test
// raise ad callbacks, which are delivered on the next Pump like a real host's.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/host/callback_queue.h"
#include "platform/host/host_activity.h"

namespace engine {

class ScriptedHost : public HostActivity {
  public:
    struct CallRecord {
        std::string method;
        HostArgs args;
    };

    HostValue Call(const std::string& method, const HostArgs& args) override;
    void Share(const std::string& title, const std::string& subject,
               const std::string& text) override;
    void Pump() override { queue.Deliver(listener); }
    // Answers `versionCode` (nothing until the test sets it).
    std::optional<std::int32_t> VersionCode() override { return versionCode; }

    // The answer of a method, for every network or for one (the first int argument).
    void Answer(const std::string& method, HostValue value) { answers_[{method, -1}] = value; }
    void Answer(const std::string& method, int network, HostValue value) {
        answers_[{method, network}] = value;
    }
    // Custom behaviour for a method (overrides Answer).
    void OnCall(const std::string& method, std::function<HostValue(const HostArgs&)> fn) {
        handlers_[method] = std::move(fn);
    }
    // Raises a callback as the host would (delivered on the next Pump).
    void Raise(CallbackQueue::Kind kind, int network, std::string message = "") {
        queue.Push(kind, network, std::move(message));
    }

    int CountCalls(const std::string& method) const;
    std::vector<CallRecord> calls;
    std::vector<std::vector<std::string>> shares;
    PluginCallback* listener = nullptr;
    CallbackQueue queue;
    std::optional<std::int32_t> versionCode;

  private:
    std::map<std::pair<std::string, int>, HostValue> answers_;
    std::map<std::string, std::function<HostValue(const HostArgs&)>> handlers_;
};

}  // namespace engine
