/*
 * Snaps a scroll view to evenly spaced pages once a drag ends. The drag's start and end positions
 * give a target page, and Update then moves the view there frame by frame and raises PageChanged
 * on arrival. Two flags steer this: _isDrag holds Update back while the finger is down, and
 * _isMove is true while there is nothing left to glide, as at the start.
 */
#include "game/screens/page_view.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"

namespace CtrlManager {

void PageView::Wake() {
    for (engine::Component* c : sceneObject()->GetAll<engine::Component>())
        if (dynamic_cast<HorizontalScrollView*>(c)) {
            _scroll = c->HandleOf<engine::Component>();
            break;
        }
    if (!_scroll.Get())
        engine::log::Warn("PageView on {} has no scroll view: drags are not snapped",
                          sceneObject()->name);
    _posList.clear();
    // Five pages give the positions 0, 0.25, 0.5, 0.75 and 1.
    for (int i = 0; i < PageCount; ++i)
        _posList.push_back(static_cast<float>(i) / static_cast<float>(PageCount - 1));
}

HorizontalScrollView* PageView::Scroll() const {
    return dynamic_cast<HorizontalScrollView*>(_scroll.Get());
}

int PageView::NearestPage(float position) const {
    int nearest = 0;
    for (int i = 1; i < static_cast<int>(_posList.size()); ++i)
        if (std::abs(_posList[static_cast<std::size_t>(i)] - position) <
            std::abs(_posList[static_cast<std::size_t>(nearest)] - position))
            nearest = i;
    return nearest;
}

void PageView::OnDragStart(const engine::PointerEvent& /*data*/) {
    HorizontalScrollView* scroll = Scroll();
    if (!scroll) return;
    _isDrag = true;
    _startHorizontal = scroll->horizontalNormalizedPosition();
}

void PageView::OnDragEnd(const engine::PointerEvent& /*data*/) {
    HorizontalScrollView* scroll = Scroll();
    if (!scroll || _posList.empty()) return;
    const float pos = scroll->horizontalNormalizedPosition();
    // With Sensitivity 2, a drag from 0.25 to 0.35 aims at 0.35 + 0.1 * 2 = 0.55, which snaps to
    // page 2 at 0.5. The clamp keeps a hard swipe within the first and last page.
    const float target = std::clamp(pos + (pos - _startHorizontal) * Sensitivity, 0.0f, 1.0f);
    _currIndex = NearestPage(target);
    _isDrag = false;
    _isMove = false;
    _targetHorizontal = _posList[static_cast<std::size_t>(_currIndex)];
    _startTime = 0;
}

void PageView::Update() {
    if (_isDrag || _isMove) return;
    HorizontalScrollView* scroll = Scroll();
    if (!scroll) return;
    _startTime += world().clock().frameSeconds();
    // At speed 4 the factor reaches 1 after 0.25 seconds, so the last step lands exactly on the
    // page.
    const float t = std::min(_startTime * SmootingSpped, 1.0f);
    scroll->SetHorizontalNormalizedPosition(
        engine::Lerp(scroll->horizontalNormalizedPosition(), _targetHorizontal, t));
    if (_startTime * SmootingSpped >= 1) {
        // Set before the event is raised, so one glide reports its page once.
        _isMove = true;
        if (PageChanged.size() > 0) PageChanged.Raise(_currIndex);
    }
}

}  // namespace CtrlManager
