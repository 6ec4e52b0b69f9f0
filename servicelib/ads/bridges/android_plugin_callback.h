#pragma once
// The receiver of the host's ad events ("com.vantor.ads.PluginCallback"). Its four callbacks
// run the interstitial timing, the rewarded-video outcome and the ad-on-screen flag, all of
// which touch the scene, so they run on the main thread only: an event that arrives on
// another thread is queued and handed over by the host pump on the next frame.
#include <functional>
#include <string>
#include <thread>

#include "platform/host/callback_queue.h"
#include "platform/host/host_activity.h"

namespace VantorLib {

class AndroidPluginCallback : public engine::PluginCallback {
  public:
    // The receiver of this process; the thread that first asks for it is the main thread.
    static AndroidPluginCallback& instance();

    // Hands the receiver to the host ("setCallBackListener").
    static void Register();

    void onOpened(int adIndex, const std::string& msg) override;
    void onFailed(int adIndex, const std::string& errorMessage) override;
    void onRewarded(int adIndex, const std::string& msg) override;
    void onClosed(int adIndex, const std::string& msg) override;

    // Main thread: runs the events that arrived on other threads.
    void DeliverQueued();
    std::size_t Queued() const { return handover_.Pending(); }

    // Where the events go (one slot each; a later call replaces the earlier one, a missing
    // one is skipped): the interstitial timing's ad started / finished, with the network
    // number as decimal text, and the rewarded video's reward and failure.
    using AdEvent = std::function<void(const std::string& adType)>;
    static void SetOnAdStarted(AdEvent handler);
    static void SetOnAdFinished(AdEvent handler);
    static void SetOnRewarded(std::function<void()> handler);
    static void SetOnRewardFailed(std::function<void()> handler);

  private:
    AndroidPluginCallback() : mainThread_(std::this_thread::get_id()) {}
    // True when the event was queued for the main thread instead of run.
    bool HandOver(engine::CallbackQueue::Kind kind, int adIndex, const std::string& msg);

    std::thread::id mainThread_;
    engine::CallbackQueue handover_;
    AdEvent onAdStarted_;
    AdEvent onAdFinished_;
    std::function<void()> onRewarded_;
    std::function<void()> onRewardFailed_;
};

}  // namespace VantorLib
