#pragma once
// What a person sees of the desktop host's ads and services: an interstitial is a full-screen
// card with the network's name, a countdown and a close button; a rewarded video a card with
// a progress bar and a skip that forfeits the reward; a shown banner a strip at the bottom; a
// service request (leaderboard, store, share) a toast for a few seconds. While a full-screen ad
// is up the app is in the background, as on a phone: its pause comes when the card opens, its
// resume when it closes. The cards are scene objects under "DesktopHostCards"; the component
// does nothing unless the current host is a SimulatedHost.
#include <string>

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace engine {

class SceneObject;
class Image;
class SimulatedHost;
class Text;

class DesktopAdCards : public ComponentOf<DesktopAdCards> {
  public:
    static constexpr float kToastSeconds = 3.0f;
    // Seconds after a card opens in which its buttons take no touch.
    static constexpr double kTouchGuardSeconds = 0.3;

    // Whether a full-screen card is up: the app is then in the background, as on a phone, but
    // the card counts down and must be drawn at the window's frame rate.
    static bool AnyCardUp(const World& world);
    // A notice as the toast shows it: a word too long for a line is shortened in its middle.
    static std::string FitToastText(const std::string& text);

    // Adds the cards to the world once (kept across scene loads).
    static void Ensure(World& world);

    void Wake() override;
    void AfterUpdate() override;
    void OnDestroy() override;

  private:
    void Build();
    SimulatedHost* host_ = nullptr;
    bool adUp_ = false;
    int noticeSeen_ = 0;
    Handle<SceneObject> inter_, video_, banner_, toast_;
    Handle<Text> interTitle_, interCountdown_, videoTitle_, videoTime_, bannerText_, toastText_;
    Handle<Image> videoProgress_;
};

}  // namespace engine
