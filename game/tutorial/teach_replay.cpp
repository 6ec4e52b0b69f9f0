// Replaying a tutorial level and removing its board.
#include "game/board/draw_line.h"
#include "game/tutorial/teach_manager.h"
#include "platform/core/world.h"
#include "platform/tween/tweens.h"

namespace CtrlManager {

void TeachManager::Clear() {
    if (IsFillMode()) {
        view_.ClearSegments();
        fill_.Clear();
        view_.EmptyDiscs();
        return;
    }
    if (DrawLine* stroke = drawLine()) {
        stroke->Points.clear();
        stroke->DrawLineIndex.clear();
    }
    view_.SetRubberBand({}, {});
    if (auto* lines = view_.Lines())
        for (std::size_t k = 0; k < lines->size(); ++k) {
            (*lines)[k].SetIsConnect(false);
            view_.PaintEdgeUndrawn(view_.Edge(static_cast<int>(k)));
        }
    if (view_.endMarker()) SetLoopAnimation();
}

void TeachManager::SetLoopAnimation() {
    // The next edge takes a new mark.
    view_.DropEndMark();
}

void TeachManager::Reset() {
    _isPass = false;
    _timing.ResetTiming();
    engine::TweenManager::Of(world()).Kill(MoveId);
    Clear();
    if (IsFillMode()) {
        view_.ShowAllUnvisited();
    } else {
        currLine_ = -1;  // nothing is accepted until the hand shows the first edge again
        if (engine::SceneObject* band = view_.rubberBand()) band->SetActiveFlag(true);
    }
    PlaceHandAtStart();
    ShowHand(true);
    CallLater("RestartAnimation", _retryDelayTime, [this] { RestartAnimation(); });
}

void TeachManager::RestartAnimation() {
    // The first demonstration again from its beginning. It is made afresh: a hand movement that
    // ran to its end is gone and could not be restarted.
    if (IsFillMode())
        FillMoveAnimation();
    else
        SetAnimation();
}

void TeachManager::DeleteTeachManager() {
    CancelCalls();
    view_.Remove(world());
    if (engine::SceneObject* hand = _finger.Get()) world().Destroy(hand);
    world().Destroy(sceneObject());
}

}  // namespace CtrlManager
