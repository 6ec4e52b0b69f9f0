#pragma once
// When an interstitial is shown: the play time since the last ad is counted frame by frame, and
// at each break of the game (leaving a level, closing the pause panel, completing a level) the
// screens ask, by the break's name, whether one is due. Once the configured period has passed
// and a network is ready, a one-second ad-break screen goes up, the ad is requested, and the
// screen comes down one second (of foreground time) later. The counter is carried to the next
// run of the app through the preference "countTime", trailing the live value by at most 20 s.
#include <functional>
#include <optional>
#include <string>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "servicelib/ads/timers/timing.h"

namespace engine {
class SceneObject;
class World;
}  // namespace engine

namespace VantorLib {

using AdBreakCallback = std::function<void()>;

class InterTiming : public engine::ComponentOf<InterTiming> {
  public:
    // The live instance (one per process; a second one removes its own object when it wakes).
    static inline InterTiming* Instance = nullptr;

    static constexpr const char* COUNT_TIME = "countTime";
    static constexpr int HALF_TARGET_FRAME = 30;  // frames between overlay refreshes
    static constexpr float kSaveLagSeconds = 20;  // the saved counter trails by at most this
    static constexpr float kAdBreakSeconds = 1;   // screen before the ad, and after it
    static constexpr float kDelayedAskSeconds = 0.5f;

    // The first-interstitial analytics event is still to be sent in this process.
    static inline bool isPlayFirstInter = true;

    // The ad-free play time; made at start, or earlier by AddTimeStore or ResetSaveTime.
    std::optional<Timing> timing;
    int frame_count = 0;
    std::string timingName;
    AdBreakCallback beforeCall;
    AdBreakCallback afterCall;
    engine::Handle<engine::SceneObject> logShowTxt;
    bool logShown_ = false;  // the overlay holds the debug text of a switch now off

    InterTiming() = default;
    // A copy counts on its own: it makes its counter when it starts.
    InterTiming(const InterTiming& other);

    bool isAdBreaking() const { return isAdBreaking_; }

    // Asked by the screens at a break. True when an interstitial is on its way (the break
    // screen is up, or the ad has been requested).
    bool InterShowTiming(const std::string& interTimingName);
    // The same half a second later.
    void InterDelayShowTiming(const std::string& interTimingName);
    void InterDelayShow();

    // Counter and saved value back to 0, counting on (an ad of any kind was just shown).
    void ResetSaveTime();
    // Adds the counter saved by earlier runs to the live one.
    void AddTimeStore();
    float GetCurrTime() const { return timing ? timing->CurrTime() : 0.0f; }
    // Writes the counter once it has grown more than 20 s past the saved value.
    void SaveTime();

    void SetAdBreakBefore(AdBreakCallback callback) { beforeCall = std::move(callback); }
    void SetAdBreakAfter(AdBreakCallback callback) { afterCall = std::move(callback); }
    void BreakBefore();
    void BreakAfter();

    // The host's full-screen ad opened / closed; adType is the network number as text.
    void OnAdStarted(const std::string& adType);
    void OnAdFinished(const std::string& adType);
    // Takes the break screen down at once.
    void OnInterClosed();
    // The two one-second steps of a break: request the ad; hide the screen.
    void InterShow();
    void AdBreakHidden();

    // The first object called `name` below the active object `parentName`, inactive ones
    // included (depth first, in child order); null when either is missing.
    engine::SceneObject* FindObject(const std::string& parentName, const std::string& name) const;
    static engine::SceneObject* FindObject(const engine::World& world,
                                           const std::string& parentName, const std::string& name);

    // The debug overlay's text, as refreshed every 30 frames while the debug switch is on.
    static std::string LogText(float counter);

    void Wake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Process-wide state back to its start values (tests, a fresh run).
    static void Reset();

  private:
    void MakeTiming(float counter);
    void ShowLog();
    void FindLogText();

    bool isAdBreaking_ = false;
    bool otherAdInBreak_ = false;  // another ad was shown while the break screen was up
    std::string delayedName_;
};

}  // namespace VantorLib
