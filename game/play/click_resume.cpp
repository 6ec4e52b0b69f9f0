// Laying a saved board again: each cell or node of its path taken in order, as one touch
// going down on the first and moving over the rest, so the rules draw the edges and turn the
// one-way edges as they did.
#include "game/play/click_manager.h"

namespace CtrlManager {

std::vector<int> ClickManager::BoardPath() const {
    return IsFillMode() ? fill_.TotalFillList : stroke_.PointNodes;
}

bool ClickManager::RestorePath(const std::vector<int>& path) {
    const bool fill = IsFillMode();
    for (std::size_t k = 0; k < path.size(); ++k) {
        const TouchState state = k == 0 ? TouchState::OnBegan : TouchState::OnMove;
        engine::SceneObject* object = fill ? view_.Cell(path[k]) : view_.Node(path[k]);
        if (!object) return false;
        if (fill)
            FillClick(object, state);
        else
            OnTriggerNode(object, state);
    }
    if (fill) fill_.TakeSnapshot();
    fill_.FillChangeSave = false;
    return BoardPath() == path;
}

}  // namespace CtrlManager
