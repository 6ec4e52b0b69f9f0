/*
 * Gives callers one process-wide host and helps them read its variant values. Current answers the
 * host set by SetCurrent or else a shared NullHost, so callers need no null check. The helpers
 * turn a HostValue into a bool, a number or readable text, the first two with a default when the
 * type does not fit.
 */
#include "platform/host/host_activity.h"

#include <fmt/format.h>

namespace engine {

namespace {
HostActivity* g_host = nullptr;
NullHost& Null() {
    static NullHost host;
    return host;
}
}  // namespace

HostActivity& HostActivity::Current() {
    return g_host ? *g_host : Null();
}
void HostActivity::SetCurrent(HostActivity* host) {
    // The pointer is borrowed: the installer keeps the host alive and passes null before
    // destroying it, which brings the NullHost back.
    g_host = host;
}

bool HostActivity::CallBool(const std::string& method, const HostArgs& args) {
    HostValue v = Call(method, args);
    // get_if gives null for another type, so a host that answers monostate reads as false.
    const bool* b = std::get_if<bool>(&v);
    return b && *b;
}

int FirstIntArg(const HostArgs& args) {
    if (!args.empty())
        if (const auto* i = std::get_if<std::int32_t>(&args.front())) return *i;
    return -1;
}

std::string DescribeHostValue(const HostValue& v) {
    struct Visitor {
        std::string operator()(std::monostate) const { return "none"; }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(std::int32_t i) const { return std::to_string(i); }
        std::string operator()(std::int64_t i) const { return std::to_string(i) + "L"; }
        std::string operator()(const std::string& s) const { return "\"" + s + "\""; }
        std::string operator()(const std::vector<std::int64_t>& a) const {
            return fmt::format("[{}]", fmt::join(a, ","));
        }
        std::string operator()(const std::map<std::string, std::string>& m) const {
            std::string out = "{";
            // The opening brace alone makes the size 1, so no comma precedes the first pair:
            // {a:1,b:2}.
            for (const auto& [k, val] : m) out += (out.size() > 1 ? "," : "") + k + ":" + val;
            return out + "}";
        }
        std::string operator()(PluginCallback*) const { return "<callback>"; }
    };
    return std::visit(Visitor{}, v);
}

}  // namespace engine
