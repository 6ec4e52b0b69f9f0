#pragma once
// What a game asks of the ad presentation, safe to call whether or not its components are up:
// the interstitial at a break and the rewarded video of an offer.
#include <functional>
#include <string>

#include "platform/core/handle.h"

namespace engine {
class SceneObject;
class World;
}  // namespace engine

namespace VantorLib {

class AdPresentation {
  public:
    // The interstitial timing and the video controller of this world, on one persistent object
    // "VantorAdPresentation", each made only where none is live; the loading overlay (and its
    // child image "Bar" as the progress bar) is given to a video controller made here.
    static void Ensure(engine::World& world, engine::Handle<engine::SceneObject> loading = {});

    // At a break of the game (its name, e.g. "Complete"): true when an interstitial is on its
    // way. False without an interstitial timing.
    static bool InterShowTiming(const std::string& timingName);

    // A rewarded video can be shown now.
    static bool VideoReady();
    // Shows a video for the offer at `position`: `reward` runs when the host reports it
    // watched, `fail` when no network can show one or the host reports a failure. Without a
    // video controller `fail` runs at once.
    static void ShowADVideo(const std::string& position, std::function<void()> reward,
                            std::function<void()> fail);
    // Takes the video's loading overlay down (a failure handler does).
    static void HideVideoLoading();
};

}  // namespace VantorLib
