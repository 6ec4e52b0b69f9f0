/*
 * Builds share messages and hands them to the host. Share picks the text by language and
 * SendShareMsg appends the address; that path and OnShare both pass through ShareToAndroid to
 * CallShare, which needs GPShare::Start to have run first.
 */
#include "servicelib/services/social_share.h"

#include "platform/core/log.h"
#include "platform/host/host_activity.h"
#include "servicelib/services/state/store_settings.h"

namespace VantorLib {

namespace {
// A function-local static is built on first use, so SetLanguage works even during another file's
// static initialization.
std::function<int()>& LanguageSlot() {
    static std::function<int()> slot;
    return slot;
}
}  // namespace

void SocialShare::SetLanguage(std::function<int()> language) {
    LanguageSlot() = std::move(language);
}

void SocialShare::Share() {
    const auto& language = LanguageSlot();
    // Calling an empty std::function throws, so it is tested first; no function, or any result but
    // 1, gives the English text.
    const bool chinese = language && language() == 1;
    SendShareMsg(chinese ? ShareTextChinese : ShareTextEnglish, StoreSettings::StorePageUrl());
}

void SocialShare::SendShareMsg(const std::string& text, const std::string& url) {
    GPShare::ShareToAndroid(ShareTitle, text + url);
}

void GPShare::Start() {
    // The host's share sheet is part of every host; one without it ignores the call.
    sharePluginClass = true;
    if (sharePluginClass)
        engine::log::Debug("sharePluginClass is not null");
    else
        engine::log::Debug("sharePluginClass is null");
}

void GPShare::ShareToAndroid(const std::string& title, const std::string& msgText) {
    CallShare(title, "", msgText);
}

void GPShare::CallShare(const std::string& handline, const std::string& subject,
                        const std::string& text) {
    // A share asked for before Start is dropped, not queued for later.
    if (!sharePluginClass) {
        engine::log::Warn("--share dropped: the host's share class is not obtained yet");
        return;
    }
    engine::HostActivity::Current().Share(handline, subject, text);
}

void GPShare::OnShare() {
    ShareToAndroid(InviteTitle, std::string(InviteText) + StoreSettings::MAKER_WEB_ADDRESS);
}

}  // namespace VantorLib
