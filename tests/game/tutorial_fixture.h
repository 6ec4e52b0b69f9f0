#pragma once
// A tutorial board: the two Easy layouts of each mode stored as levels 1 and 2, entered as the
// level grid enters them, with the tutorial controller and its hand.
#include "board_scene_fixture.h"
#include "game/tutorial/teach_manager.h"
#include "platform/tween/tween_manager.h"

namespace board_test {

class TutorialBoard : public BoardScene {
  protected:
    static constexpr int kFramesBeforeInput = 48;  // 0.8 s at 60 frames a second

    TutorialBoard() {
        engine::Resources::RegisterTemplate(
            "Sprites/Prefab/Finger",
            [](engine::World&, engine::SceneObject& root) { root.Attach<engine::SpriteView>(); });
        StoreFill(0, 1, {5, {0, 1, 2, 3, 4}, {1, 2, 3, 4, 5}});
        StoreFill(0, 2, {5, {0, 1, 2, 7, 8, 9}, {1, 2, 3, 4, 5, 6}});
    }

    CtrlManager::TeachManager* Teach() {
        return world.FindFirstComponent<CtrlManager::TeachManager>();
    }
    engine::SceneObject* Hand() { return Teach() ? Teach()->finger() : nullptr; }
    bool HandMoving() { return engine::TweenManager::Of(world).IsTweening("move"); }
    // Waits out the delay before the first demonstration.
    void WaitForInput() { Wait(kFramesBeforeInput + 2); }
    static int Frames(float seconds) { return static_cast<int>(seconds * 60.0f + 0.5f); }
};

}  // namespace board_test
