#pragma once
// The library's start-up and its watch over the running app: it brings the ad system up (ids
// to the host, default network switches, the networks, then the first loads three seconds
// later or as soon as the remote settings arrive, but never before a distribution asked of the
// server has answered or failed), shows the banner at 20 s and 60 s and then
// refreshes it every three to five minutes, measures how long the screen has been left
// untouched, and tells the pause handler when the app goes to the background and comes back.
// One per process, kept across scene loads: a second copy destroys its own object.
#include <chrono>

#include "platform/core/component.h"

namespace VantorLib {

class ApplicationMonitor : public engine::ComponentOf<ApplicationMonitor> {
  public:
    static inline ApplicationMonitor* instance = nullptr;

    static constexpr float LoadAdsDelay = 3.0f;          // seconds after start
    static constexpr float BannerFirstShowTime = 20.0f;  // seconds after start
    static constexpr float BannerSecondShowTime = 60.0f;
    static constexpr int BannerFreshMin = 180;  // seconds, the refresh is drawn in [min, max]
    static constexpr int BannerFreshMax = 299;

    // The screen is not being touched and idle time is counting.
    bool idleStart = false;
    // Seconds since the last touch was released; 0 while a touch is held.
    static inline float screenIdleTime = 0;
    // Seconds since the last banner refresh, and when the next one is due. Summed in double
    // from the frame clock, so hours of frames do not drift the schedule.
    double bannerAutoFreshTime = 0;
    int bannerNextFreshTime = BannerFreshMin;
    // Early banner shows still to do (2, then 1, then 0); once per process.
    static inline int bannerCheckTwo = 2;
    // The first ad loads have been asked for; once per process.
    static inline bool adFirstLoaded = false;

    // The first ad loads asked for while the server's distribution was still on its way.
    static inline bool adFirstLoadWaiting = false;
    // How long the first loads wait for the distribution; past it they go to the built-in
    // one, and a distribution that lands later brings its own loads.
    static constexpr float DistributionWaitSeconds = 5.0f;
    static inline bool distributionWaitOver = false;
    // The first ad loads asked for before the player's privacy choice.
    static inline bool adFirstLoadWaitingForConsent = false;
    static inline std::chrono::steady_clock::time_point waitStartedAt{};

    // The first ad loads; only the first call of the process does anything. While the live
    // distribution request has not answered, the loads wait for it.
    static void LoadAds();
    // The live distribution request has answered: loads that waited run now; a distribution
    // applied after the first loads gets its own first loads.
    static void OnDistributionSettled(bool applied);
    // The wait for the distribution is over: loads that waited run now.
    static void DistributionWaitOver();
    static float IdleTime() { return screenIdleTime; }

    void Wake() override;
    void Start() override;
    void Update() override;
    void OnAppPauseChanged(bool paused) override;
    void OnDestroy() override;

    // The process-wide state back at its start values (tests, a fresh run).
    static void Reset();

  private:
    void TrackIdleTime(float dt);
    void RefreshBanner(double dt);
};

}  // namespace VantorLib
