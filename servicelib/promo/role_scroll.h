#pragma once
// A horizontally paged carousel with snapping, flicks and optional wrap-around. It takes the
// pointer events of its rectangle; a tap (a release within 30 pixels of the press) activates the
// first tap target under the finger, a drag moves the pages and a release snaps to one.
//
// The library knows nothing of the game: the page to open on and the click sound come from
// callbacks the owner sets, and the buttons on the pages are ScrollTapTarget components.
#include <functional>
#include <utility>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/scene_object.h"
#include "platform/ui/pointer_events.h"
#include "servicelib/promo/rect_move.h"

namespace VantorLib {

// A component on a page that a tap activates.
class ScrollTapTarget {
  public:
    virtual ~ScrollTapTarget() = default;
    virtual void ButtonAct() = 0;
};

using OnPageChanged = std::function<void(int index)>;

class PageChangedEvent {
  public:
    int Subscribe(OnPageChanged fn) {
        handlers_.emplace_back(++lastId_, std::move(fn));
        return lastId_;
    }
    void Clear() { handlers_.clear(); }
    void Raise(int index) const {
        const auto handlers = handlers_;
        for (const auto& h : handlers) h.second(index);
    }
    std::size_t size() const { return handlers_.size(); }

  private:
    std::vector<std::pair<int, OnPageChanged>> handlers_;
    int lastId_ = 0;
};

class RoleScroll : public engine::ComponentOf<RoleScroll>,
                   public engine::PressReceiver,
                   public engine::ReleaseReceiver,
                   public engine::DragStartReceiver,
                   public engine::DragMoveReceiver,
                   public engine::DragEndReceiver {
  public:
    static constexpr int TapSlop = 30;  // screen pixels between press and release of a tap

    RectMove move;
    std::vector<engine::Handle<engine::SceneObject>> roles;  // the pages, left to right
    bool loop = false;
    int roleWidth = 900;
    int roleHeight = 1220;
    engine::Vec2 startPoint, endPoint, mouseDownPos;
    int pageIndex = 0;
    PageChangedEvent PageChanged;

    // The page to show when the carousel is enabled (page 0 without one).
    std::function<int()> initialPage;
    // Played when a tap activates a target.
    std::function<void()> tapSound;

    void Wake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void SetRollScroll(int page);
    void SetRolesPosition();
    int SelectedRoleIndex() const;
    bool pressed() const { return _pressed; }

    void OnPress(const engine::PointerEvent& data) override;
    void OnRelease(const engine::PointerEvent& data) override;
    void OnDragStart(const engine::PointerEvent& data) override;
    void OnDragMove(const engine::PointerEvent& data) override;
    void OnDragEnd(const engine::PointerEvent& data) override;

    // The page that shows a level (1-based): 40 levels a page, five pages.
    static int PageOfLevel(int level);

  private:
    float RoleX(int i) const;
    void SetRoleX(int i, float x) const;
    // Screen pixels to canvas units of the carousel's canvas.
    engine::Vec2 ToCanvas(engine::Vec2 screen) const;

    bool _pressed = false;
};

}  // namespace VantorLib
