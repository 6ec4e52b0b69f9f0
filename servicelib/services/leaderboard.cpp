/*
 * Forwards scores and the request for the leaderboard screen to the host activity by method name,
 * while achievements and sign-in only write a log line. The reporting calls are static and use no
 * Leaderboard object.
 */
#include "servicelib/services/leaderboard.h"

#include "platform/core/log.h"
#include "platform/host/host_activity.h"
#include "servicelib/services/state/configuration.h"

namespace VantorLib {

std::string Leaderboard::LeaderboardId(GameLeaderBoard board) {
    // The enumerator's number is the index, so ZevAziz_Mode_Levels reads entry 1 and the table's
    // order must match the enum.
    return Configuration::LEADERBOARD_ID[static_cast<std::size_t>(board)];
}

void Leaderboard::Wake() {
    instance = this;
    if (!autherticated) AuthenticateToGameCenter(&Leaderboard::SocialAuthenticateCheckLeaderboard);
}

void Leaderboard::OnDestroy() {
    // A later copy may have taken over instance in Wake, and its pointer must survive this one's
    // end.
    if (instance == this) instance = nullptr;
}

void Leaderboard::ReportScore(std::int64_t score, const std::string& leaderboardID) {
    engine::log::Info("--report score");
    engine::HostActivity::Current().Call("submitScore", {leaderboardID, score});
}

void Leaderboard::ShowLeaderboard() {
    engine::log::Info("--show leaderboard");
    engine::HostActivity::Current().Call("showLeaderBoard", {});
}

void Leaderboard::ShowAchievement() {
    engine::log::Info("--show achievement: the host has no achievements screen");
}

void Leaderboard::AuthenticateToGameCenter(const AuthenticateCallBack& /*callback*/) {
    engine::log::Info("--AuthenticateToGameCenter");
}

}  // namespace VantorLib
