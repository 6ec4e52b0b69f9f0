#pragma once
// The game services' leaderboards: a passed level reports the mode's total of passed levels,
// and the rank button opens the leaderboard screen. Both go to the host activity.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/component.h"

namespace VantorLib {

// The game's leaderboards; also their index in Configuration::LEADERBOARD_ID.
enum class GameLeaderBoard : int { VudoDodu_Mode_Levels = 0, ZevAziz_Mode_Levels = 1 };

// Told whether sign-in succeeded.
using AuthenticateCallBack = std::function<void(bool success)>;

class Leaderboard : public engine::ComponentOf<Leaderboard> {
  public:
    static inline Leaderboard* instance = nullptr;
    // Never set: the platform signs the player in itself, so every wake asks again.
    static inline bool autherticated = false;

    static std::string LeaderboardId(GameLeaderBoard board);

    void Wake() override;
    void OnDestroy() override;

    // Host "submitScore" (leaderboard id, score as a 64-bit integer).
    static void ReportScore(std::int64_t score, const std::string& leaderboardID);
    // Host "showLeaderBoard".
    static void ShowLeaderboard();
    // The host offers no achievements screen; only logged.
    static void ShowAchievement();
    // No sign-in is performed on this platform and the callback is not told.
    static void AuthenticateToGameCenter(const AuthenticateCallBack& callback);
    static void SocialAuthenticateCheckLeaderboard(bool /*success*/) {}
    static void AndroidShowToast(const std::string& /*toast*/) {}
};

}  // namespace VantorLib
