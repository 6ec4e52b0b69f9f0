#pragma once
// The desktop host: pretends to be the phone side. Each simulated network follows its profile
// (platform/host/host_profile.h): a load fills after its latency, or fails, by the profile's
// fill rate. ironSource's video player keeps a video loaded by itself, as that network does.
// A shown interstitial stays on screen for its countdown and a video for its length (then the
// reward), unless closed or skipped first; a banner stays shown until removed. Leaderboard,
// rating, share and store requests become a notice that the desktop cards show. Without a
// time source it counts real time.
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "platform/host/callback_queue.h"
#include "platform/host/host_activity.h"
#include "platform/host/host_profile.h"

namespace engine {

class SimulatedHost : public HostActivity {
  public:
    // Every network fills after `loadSeconds`; shows last `showSeconds`.
    explicit SimulatedHost(double loadSeconds = 0.5, double showSeconds = 1.0);
    explicit SimulatedHost(HostProfile profile);
    ~SimulatedHost() override;

    HostValue Call(const std::string& method, const HostArgs& args) override;
    void Share(const std::string& title, const std::string& subject,
               const std::string& text) override;
    void Pump() override;

    // Seconds on some clock that only goes forward (the game's real-time clock, so that fast
    // headless runs keep the ads' timing in frames).
    void SetTimeSource(std::function<double()> now) { now_ = std::move(now); }
    double Now() const;

    // The full-screen ad on screen.
    struct OnScreen {
        std::string kind;  // "Inter" or "Video"
        int network = -1;
        double openedAt = 0;
        double seconds = 0;  // how long it lasts
    };
    const std::optional<OnScreen>& Shown() const { return shown_; }
    // Closes the ad on screen now: the close button of an interstitial, the skip of a video
    // (no reward).
    void CloseShown();
    // The network whose banner is shown.
    std::optional<int> BannerShown() const { return banner_; }
    // Makes every loaded ad older by `seconds` (the time a phone would hold them in a long
    // session); their age shows in "get{Inter,Video}LoadedSeconds".
    void AgeLoadedAds(double seconds);
    // Whether the player allowed personalised ads ("setConsent"); until told otherwise, yes.
    bool PersonalisedAds() const { return personalisedAds_; }

    // The latest notice of a service request ("Leaderboard: ..."), and when it came.
    struct Notice {
        std::string text;
        double at = 0;
        int serial = 0;
    };
    const Notice& LastNotice() const { return notice_; }

    // What the networks did, by kind ("Inter", "Video", "Banner").
    struct Counts {
        int loadsAsked = 0, loadsFilled = 0, loadsFailed = 0;
        int loadsKept = 0;  // of the loads asked, those that found one ready and kept it
        int shown = 0, missed = 0, rewarded = 0, skipped = 0;
    };
    const std::map<std::string, Counts>& counts() const { return counts_; }
    std::string Summary() const;

  private:
    struct Pending {
        double due;
        CallbackQueue::Kind kind;
        int network;
        std::string message;
    };
    struct Load {
        std::string kind;  // "Banner", "Inter", "Video"
        int network;
        double readyAt;
        bool fills;
        bool counted = false;
    };
    bool IsReady(const std::string& kind, int network) const;
    void Consume(const std::string& kind, int network);
    void StartLoad(const std::string& kind, int network);
    void ShowFullScreen(const std::string& kind, int network);
    void Say(const std::string& text);
    void SettleLoads();

    HostProfile profile_;
    std::function<double()> now_;
    std::mt19937 random_{20261224};
    std::vector<Load> loads_;
    std::vector<Pending> pending_;
    std::set<int> initialised_;
    std::optional<OnScreen> shown_;
    std::optional<int> banner_;
    std::optional<double> lastClosedAt_;  // when the last full-screen ad went
    bool personalisedAds_ = true;
    Notice notice_;
    std::map<std::string, Counts> counts_;
    PluginCallback* listener_ = nullptr;
    CallbackQueue queue_;
};

}  // namespace engine
