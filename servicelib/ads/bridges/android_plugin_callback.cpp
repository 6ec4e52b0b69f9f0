/*
 * Receives the host's ad events and passes them to the registered handlers, the ad-on-screen flag
 * and the failure statistics. Each callback first asks HandOver: on the main thread it goes on at
 * once, on another thread the event is queued and the callback returns. DeliverQueued later runs
 * the queued events on the main thread, where HandOver lets them through. The handler slots have
 * no lock, so set them on the main thread.
 */
#include "servicelib/ads/bridges/android_plugin_callback.h"

#include "platform/core/log.h"
#include "servicelib/ads/bridges/ad_bridge.h"
#include "servicelib/ads/bridges/ad_stats.h"

namespace VantorLib {

using Kind = engine::CallbackQueue::Kind;

// The first call has to come from the main thread, because the constructor stores the calling
// thread's id for HandOver to compare.
AndroidPluginCallback& AndroidPluginCallback::instance() {
    static AndroidPluginCallback receiver;
    return receiver;
}

void AndroidPluginCallback::Register() {
    engine::HostActivity::Current().Call("setCallBackListener",
                                         {static_cast<engine::PluginCallback*>(&instance())});
}

bool AndroidPluginCallback::HandOver(Kind kind, int adIndex, const std::string& msg) {
    if (std::this_thread::get_id() == mainThread_) return false;
    handover_.Push(kind, adIndex, msg);
    return true;
}

void AndroidPluginCallback::DeliverQueued() {
    handover_.Deliver(this);
}

void AndroidPluginCallback::onOpened(int adIndex, const std::string& msg) {
    if (HandOver(Kind::Opened, adIndex, msg)) return;
    engine::log::Info("--callback {}", msg);
    if (onAdStarted_) onAdStarted_(std::to_string(adIndex));
    AdBridge::LockAding();
}

void AndroidPluginCallback::onFailed(int adIndex, const std::string& errorMessage) {
    if (HandOver(Kind::Failed, adIndex, errorMessage)) return;
    engine::log::Info("--callback {}", errorMessage);
    // Counted before the handler runs, so a show started by that handler cannot change which ad
    // kind the miss belongs to.
    AdStats::Failed(adIndex, errorMessage);
    if (onRewardFailed_) onRewardFailed_();
}

void AndroidPluginCallback::onRewarded(int adIndex, const std::string& msg) {
    if (HandOver(Kind::Rewarded, adIndex, msg)) return;
    engine::log::Info("--callback {}", msg);
    if (onRewarded_) onRewarded_();
}

void AndroidPluginCallback::onClosed(int adIndex, const std::string& msg) {
    if (HandOver(Kind::Closed, adIndex, msg)) return;
    engine::log::Info("--callback {}", msg);
    // The finish handler runs before the ad-on-screen flag is released.
    if (onAdFinished_) onAdFinished_(std::to_string(adIndex));
    AdBridge::UnlockAding();
}

void AndroidPluginCallback::SetOnAdStarted(AdEvent handler) {
    instance().onAdStarted_ = std::move(handler);
}
void AndroidPluginCallback::SetOnAdFinished(AdEvent handler) {
    instance().onAdFinished_ = std::move(handler);
}
void AndroidPluginCallback::SetOnRewarded(std::function<void()> handler) {
    instance().onRewarded_ = std::move(handler);
}
void AndroidPluginCallback::SetOnRewardFailed(std::function<void()> handler) {
    instance().onRewardFailed_ = std::move(handler);
}

}  // namespace VantorLib
