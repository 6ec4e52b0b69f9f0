#pragma once
// The automatic colour theme: day from 06:00 to 17:59 by the device's clock, night otherwise,
// until the player picks a theme by hand. The theme is decided from the hour when the timer is
// created, before the first panel shows, and checked again once a minute. It also gives the
// library's pause handler the game's answers: whether the player is out of a level or has a pop-up
// open when the app leaves, and the pause panel on return.
#include <functional>
#include <utility>
#include <vector>

#include "platform/core/component.h"

namespace engine {
class World;
}

namespace UIManager {

using OnChangeTheme = std::function<void()>;

class MyGameTimer : public engine::ComponentOf<MyGameTimer> {
  public:
    static MyGameTimer* instance;
    static constexpr float CheckPeriod = 60.0f;
    // The preference that keeps a theme chosen by hand ("sceneType") across launches: 1 while
    // the player's choice holds, 0 (or missing) while the theme follows the hour.
    static constexpr const char* ThemeByHandPref = "themeByHand";

    std::vector<OnChangeTheme> ChangeTheme;
    int hour = 0;
    // The hour of the local clock (replaced by tests, before the scene starts if need be).
    static std::function<int()> clockHour;

    void Wake() override;
    void Start() override;
    void OnDestroy() override;

    void CheckGameTheme();
    bool OnUnPlaying() const;
    bool OnPopUpPanel() const;
    void ShowPause() const;

    // The theme an hour shows: 1 day, 0 night.
    static int ThemeOfHour(int hour) { return hour >= 6 && hour <= 17 ? 1 : 0; }
    // The theme of the hour now.
    static int ThemeNow();
};

void CreateGameTimer(engine::World& world);

}  // namespace UIManager
