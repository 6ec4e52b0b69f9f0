/*
 * Keeps a log of calls and shares and answers from what the test has set, trying the handler
 * first, then the network's own answer, then the general one.
 */
#include "platform/host/scripted_host.h"

#include <algorithm>

namespace engine {

HostValue ScriptedHost::Call(const std::string& method, const HostArgs& args) {
    // Logged before answering, so a handler that reads calls already finds its own.
    calls.push_back({method, args});
    if (method == "setCallBackListener" && !args.empty())
        if (auto* const* cb = std::get_if<PluginCallback*>(&args.front())) listener = *cb;
    if (auto h = handlers_.find(method); h != handlers_.end()) return h->second(args);
    // Answer("isInterReady", 3, v) beats the -1 entry for network 3 only.
    if (auto a = answers_.find({method, FirstIntArg(args)}); a != answers_.end()) return a->second;
    if (auto a = answers_.find({method, -1}); a != answers_.end()) return a->second;
    return {};
}

void ScriptedHost::Share(const std::string& title, const std::string& subject,
                         const std::string& text) {
    shares.push_back({title, subject, text});
}

int ScriptedHost::CountCalls(const std::string& method) const {
    return static_cast<int>(std::count_if(calls.begin(), calls.end(),
                                          [&](const CallRecord& c) { return c.method == method; }));
}

}  // namespace engine
