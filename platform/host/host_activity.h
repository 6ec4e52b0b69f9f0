#pragma once
// The host activity: the phone side where the ad SDKs, the event logger, the leaderboard and
// the share sheet live. The game reaches it only by calling named methods with arguments,
// synchronously on the main thread, and hears back through the ad callback interface.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class PluginCallback;

// One argument or result of a host method.
using HostValue =
    std::variant<std::monostate, bool, std::int32_t, std::int64_t, std::string,
                 std::vector<std::int64_t>, std::map<std::string, std::string>, PluginCallback*>;
using HostArgs = std::vector<HostValue>;

// The ad callback interface "com.vantor.ads.PluginCallback".
class PluginCallback {
  public:
    virtual ~PluginCallback() = default;
    virtual void onOpened(int network, const std::string& message) = 0;
    virtual void onFailed(int network, const std::string& message) = 0;
    virtual void onRewarded(int network, const std::string& message) = 0;
    virtual void onClosed(int network, const std::string& message) = 0;
};

class HostActivity {
  public:
    virtual ~HostActivity() = default;
    // Calls a named method; methods without a result answer std::monostate, unknown methods
    // answer std::monostate too (a query then reads as false).
    virtual HostValue Call(const std::string& method, const HostArgs& args) = 0;
    // The host's share sheet.
    virtual void Share(const std::string& title, const std::string& subject,
                       const std::string& text) = 0;
    // Called once per frame on the main thread: delivers queued callbacks.
    virtual void Pump() {}
    // The app's version code as the platform's package manager reports it
    // (getPackageManager().getPackageInfo(getPackageName(), 0).versionCode); nothing where
    // there is no package manager.
    virtual std::optional<std::int32_t> VersionCode() { return std::nullopt; }

    // The host of this process (a silent one until the app installs another).
    static HostActivity& Current();
    static void SetCurrent(HostActivity* host);

    // Helpers for callers.
    bool CallBool(const std::string& method, const HostArgs& args);
};

// The host of a machine without ad SDKs: every query answers false, every command does nothing.
class NullHost : public HostActivity {
  public:
    HostValue Call(const std::string&, const HostArgs&) override { return {}; }
    void Share(const std::string&, const std::string&, const std::string&) override {}
};

// A method beyond the phone's ad and service contract: open an address (one text argument) in
// the store app or the system browser. Hosts without it ignore the call.
inline constexpr const char* kOpenUrlMethod = "openUrl";

std::string DescribeHostValue(const HostValue& v);
// The network number most host methods take first, or -1.
int FirstIntArg(const HostArgs& args);

}  // namespace engine
