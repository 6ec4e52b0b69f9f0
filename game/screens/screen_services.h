#pragma once
// What the screens ask of the services library: interstitials at the breaks, rewarded videos,
// the leaderboard, rating, sharing and analytics. Until the library provides them each entry is
// empty and the screens go on without it: no ad is shown, a video is never ready.
#include <cstdint>
#include <functional>
#include <string>

namespace UIManager {

struct ScreenServices {
    // The interstitial timing, asked with the name of the break ("Complete", "PauseToMain");
    // true when it takes the break (an ad is on its way).
    std::function<bool(const std::string& name)> InterShowTiming;
    // Rewarded video: whether one is ready, and showing one at an offer position.
    std::function<bool()> VideoReady;
    std::function<void(const std::string& position, std::function<void()> reward,
                       std::function<void()> fail)>
        ShowADVideo;
    // Leaderboard (by its id), rating and sharing.
    std::function<void(std::int64_t score, const std::string& leaderboardId)> ReportScore;
    std::function<void()> ShowLeaderboard;
    std::function<void()> RateStar;
    std::function<void()> Share;
    // Analytics.
    std::function<void(const std::string& eventId, const std::string& paramName,
                       const std::string& content)>
        Track;
    std::function<void(const std::string& eventId)> AFTrack;

    // The one set of seams of the process.
    static ScreenServices& Instance();
};

}  // namespace UIManager
