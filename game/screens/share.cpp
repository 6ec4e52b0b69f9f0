#include "game/screens/share.h"

#include <typeinfo>

#include "platform/core/log.h"
#include "platform/host/host_activity.h"

namespace UIManager {

void Share::Start() {
    // Only the stand-in host, used when no phone side is installed, has no share sheet; a real
    // host (or a test's recording host) answers the call.
    const engine::HostActivity& host = engine::HostActivity::Current();
    const bool reachable = typeid(host) != typeid(engine::NullHost);
    if (reachable)
        engine::log::Debug("sharePluginClass is not null");
    else
        engine::log::Debug("sharePluginClass is null");
}

void Share::MenuKeyReleased() {
    CallShare(title, "", content);
}

void Share::CallShare(const std::string& handline, const std::string& subject,
                      const std::string& text) {
    engine::log::Debug("share call start");
    engine::HostActivity::Current().Share(handline, subject, text);
    engine::log::Debug("share call end");
}

}  // namespace UIManager
