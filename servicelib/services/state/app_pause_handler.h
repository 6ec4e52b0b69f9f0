#pragma once
// What the app was doing when it went to the background, and the pause panel on return: a
// player who leaves in the middle of a level finds the game paused, but no pause panel is put
// over menus, over a pop-up, or after an advertisement (which also sends the app away).
#include <functional>
#include <string_view>

namespace VantorLib {

using IsOnBGStat = std::function<bool()>;
using ShowBGPause = std::function<void()>;

// Flags of the state recorded on departure.
enum BGSceneState { UNPLAYING = 1, POPUPPANEL = 2, ADING = 4 };

class AppPauseHandler {
  public:
    static AppPauseHandler& instance();

    IsOnBGStat unPlaying;
    IsOnBGStat popUpPanel;
    ShowBGPause showPause;
    int bgState = 0;

    // The game's answers (one slot each; a later call replaces the earlier one).
    void SetOnUnPlaying(IsOnBGStat callback) { unPlaying = std::move(callback); }
    void SetOnPopUpPanel(IsOnBGStat callback) { popUpPanel = std::move(callback); }
    void SetShowPause(ShowBGPause callback) { showPause = std::move(callback); }

    // The app goes to the background: records the flags.
    void SaveBGScene();
    // The app is back: logs the flags and shows the pause panel when none was set.
    void BGSceneBack();
    bool IsOnState(BGSceneState state) const { return (bgState & state) != 0; }
    int BGStateValue() const { return bgState; }
    void BGStateLog() const;

    static std::string_view StateName(BGSceneState state);

    // Forgets the callbacks and the recorded state (tests, a fresh run).
    static void Reset();

  private:
    AppPauseHandler() = default;
};

}  // namespace VantorLib
