#pragma once
// A snapping pager for a horizontal scroll view of five pages. When a drag ends, the view is
// carried on by the drag's momentum (times Sensitivity), then glides in a quarter of a second to
// the nearest page and raises PageChanged with its index.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/ui/pointer_events.h"
#include "servicelib/promo/role_scroll.h"

namespace CtrlManager {

// A view whose content scrolls sideways: position 0 shows its left end, 1 its right end.
class HorizontalScrollView {
  public:
    virtual ~HorizontalScrollView() = default;
    virtual float horizontalNormalizedPosition() const = 0;
    virtual void SetHorizontalNormalizedPosition(float position) = 0;
};

class PageView : public engine::ComponentOf<PageView>,
                 public engine::DragStartReceiver,
                 public engine::DragEndReceiver {
  public:
    static constexpr int PageCount = 5;
    static constexpr float SmootingSpped = 4.0f;

    float Sensitivity = 2;
    VantorLib::PageChangedEvent PageChanged;

    void Wake() override;
    void Update() override;
    void OnDragStart(const engine::PointerEvent& data) override;
    void OnDragEnd(const engine::PointerEvent& data) override;

    // The page nearest to a normalised position (the lower one on a tie).
    int NearestPage(float position) const;
    int currentIndex() const { return _currIndex; }
    float targetHorizontal() const { return _targetHorizontal; }

  private:
    HorizontalScrollView* Scroll() const;

    engine::Handle<engine::Component> _scroll;  // the scroll view on the same object
    float _targetHorizontal = 0;
    float _startTime = 0;
    bool _isDrag = false;
    bool _isMove = true;
    int _currIndex = 0;
    float _startHorizontal = 0;
    std::vector<float> _posList;
};

}  // namespace CtrlManager
