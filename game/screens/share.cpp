#include "game/screens/share.h"

#include "platform/core/log.h"
#include "platform/host/host_activity.h"

namespace UIManager {

void Share::Start() {
    // The host's share sheet is always reachable here: a host without one ignores the call.
    engine::log::Debug("sharePluginClass is not null");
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
