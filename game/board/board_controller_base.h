#pragma once
// What the play and the lesson controllers share around their own rules: the screens they
// report to and their completion event, the board's context, and the board view they show the
// board through. Each controller derives from it (ComponentOf<Controller, BoardControllerBase>).
#include <memory>

#include "game/board/board_view.h"
#include "game/rules/board_host.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace engine {
class Camera;
}

namespace CtrlManager {

class DrawLine;

class BoardControllerBase : public engine::Component {
  public:
    // Raised once when the board is complete, after touches were turned off.
    GameOverEvent Over;
    // The screens around the board (set by the board builder before Start).
    std::shared_ptr<BoardHost> host;

    // What the board is (mode, pack, level, colours, resources); set with the host, before
    // the controller wakes.
    void SetContext(const BoardContext& context) { view_.SetContext(context); }
    const BoardContext& context() const { return view_.context(); }
    // Takes the colours of the theme now showing for what is drawn from here on.
    void FollowTheme();

    void OnDestroy() override;

    // The line board's stroke record and rubber band (nullptr on a fill board).
    DrawLine* drawLine() const { return view_.stroke(); }
    engine::SceneObject* rubberBand() const { return view_.rubberBand(); }

  protected:
    bool IsFillMode() const { return view_.IsFill(); }
    // Over reaches the host's OnGameOver from here on.
    void ConnectHost();
    // Touches off, then Over.
    void RaiseOver();
    void Play(BoardSound sound) const;

    BoardView view_;
    engine::Handle<engine::Camera> camera_;  // the main camera, found at the first touch

  private:
    int hostSubscription_ = 0;
};

}  // namespace CtrlManager
