#pragma once
// Connects the screens' service seams to the services library: interstitials at the breaks,
// rewarded videos for hints, the leaderboard, rating, sharing and analytics.
namespace engine {
class World;
}

namespace UIManager {

// Brings up the library's ad presentation in this world (with the video loading overlay the
// screens built) and fills every ScreenServices entry.
void ConnectLibraryServices(engine::World& world);
// Empties every entry again (tests).
void DisconnectLibraryServices();

}  // namespace UIManager
