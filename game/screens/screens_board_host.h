#pragma once
// The screens as the board sees them: completion goes to the screen controller, a lifted finger
// hides its hand marker, the teaching panel is the controller's, the sounds are the sound
// controller's. Holds the controller by handle, so a board that outlives it stays quiet.
#include "game/rules/board_host.h"
#include "game/screens/user_interface_manager.h"
#include "platform/core/handle.h"

namespace UIManager {

class ScreensBoardHost : public CtrlManager::BoardHost {
  public:
    explicit ScreensBoardHost(engine::Handle<UserInterfaceManager> screens)
        : screens_(std::move(screens)) {}

    void OnGameOver() override;
    void HideHand() override;
    void ShowTeachingPanel(bool firstChild, bool secondChild) override;
    void ShowReversingLesson() override;
    void PlaySound(CtrlManager::BoardSound sound) override;
    bool HoldsBoardTouches() const override;
    void ShowRedo(bool shown) override;
    void ShowNotice(const std::string& english, const std::string& chinese) override;

  private:
    engine::Handle<UserInterfaceManager> screens_;
};

}  // namespace UIManager
