/*
 * Lays pages out side by side from one scroll position and turns pointer events into paging. Drag
 * steps feed move and place the pages at once; while nothing is pressed, Update lets move glide,
 * places them again and reports a newly centred page. A release snaps and, if the pointer hardly
 * moved sideways, activates a target under it. SetRollScroll has to run before the layout, as it
 * supplies the step.
 */
#include "servicelib/promo/role_scroll.h"

#include <cmath>
#include <cstdlib>

#include "platform/core/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/layout_rect.h"
#include "platform/ui/ui_element.h"
#include "platform/ui/ui_pointer.h"

namespace VantorLib {

namespace {
constexpr float kPageScale = 0.9f;
constexpr int kLevelsPerPage = 40;
constexpr int kLastPage = 4;
}  // namespace

// Levels 1 to 40 give page 0, 41 gives page 1 and 200 gives page 4; higher levels stay on page 4,
// and 0 or less gives page 0.
int RoleScroll::PageOfLevel(int level) {
    if (level - 1 < 200) return std::max(level - 1, 0) / kLevelsPerPage;
    return kLastPage;
}

void RoleScroll::Wake() {
    roleWidth = 900;
    roleHeight = 1220;
    move = RectMove{};
}

void RoleScroll::OnEnable() {
    const int page = initialPage ? initialPage() : 0;
    PageChanged.Raise(page);
    _pressed = false;
    SetRollScroll(page);
}

void RoleScroll::OnDisable() {
    // Subscribers are dropped here and must subscribe again before the next OnEnable to hear its
    // page.
    PageChanged.Clear();
}

float RoleScroll::RoleX(int i) const {
    engine::SceneObject* role = roles[static_cast<std::size_t>(i)].Get();
    if (!role) return 0;
    if (auto* rect = role->Get<engine::LayoutRect>()) return rect->anchorOffset.x;
    return role->positionInParent().x;
}

void RoleScroll::SetRoleX(int i, float x) const {
    engine::SceneObject* role = roles[static_cast<std::size_t>(i)].Get();
    if (!role) return;
    if (auto* rect = role->Get<engine::LayoutRect>()) {
        rect->anchorOffset.x = x;
    } else {
        engine::Vec3 p = role->positionInParent();
        p.x = x;
        role->SetPositionInParent(p);
    }
}

void RoleScroll::SetRollScroll(int page) {
    const int step = static_cast<int>(std::lround(roleWidth * kPageScale));
    for (const auto& h : roles)
        if (engine::SceneObject* role = h.Get())
            if (auto* rect = role->Get<engine::LayoutRect>())
                rect->extraSize = {roleWidth * kPageScale, roleHeight * kPageScale};
    // With width 900 the step is 810, so page 2 aims at -1620 pixels. In 16.16 an int holds 32767
    // whole pixels, which allows pages up to 40 at this step.
    move.x_aim = -page * step * RectMove::One;
    move.x_step = step;
    move.x_num_max = static_cast<int>(roles.size());
    move.loop = loop;
    move.XMoveInto();
    SetRolesPosition();
}

void RoleScroll::SetRolesPosition() {
    const int n = static_cast<int>(roles.size());
    if (n == 0) return;
    const int X = move.WholePixels();
    const int S = move.x_step;
    for (int i = 0; i < n; ++i) SetRoleX(i, static_cast<float>(X + i * S));
    if (!loop) return;
    const int W = world().screenWidth();
    if (move.x >= 0) {
        // Pages too far right move to the left end. Going backwards lets each build on its already
        // moved neighbour: with W 1080, S 810, X 0 and five pages the limit is 945, so page 4 goes
        // to -810, page 3 to -1620 and page 2 to -2430.
        for (int i = n - 1; i >= 0; --i) {
            const int next = (i + 1) % n;
            if (RoleX(i) > static_cast<float>((W + S) / 2)) SetRoleX(i, RoleX(next) - S);
        }
        // Renumbers x after almost a lap without moving the picture: at X 3240 page 0 now stands
        // at -810, which is 3240 less the lap of 4050, and x takes that value.
        if (RoleX(0) <= 0 && X >= S * (n - 1)) {
            move.x = static_cast<int>(RoleX(0)) * RectMove::One;
            move.x_aim = 0;
        }
    } else if (X > -W / 2) {
        // Page 0 has moved left by less than half a screen, so the last page fills the gap before
        // it.
        SetRoleX(n - 1, RoleX(0) - S);
    } else if (X < (-W - S) / 2) {
        // The mirror case, run forwards because each page is placed after the one before it.
        for (int i = 0; i < n; ++i) {
            const int previous = (i + n - 1) % n;
            if (RoleX(i) < static_cast<float>((-W - S) / 2)) SetRoleX(i, RoleX(previous) + S);
        }
        if (RoleX(0) >= 0 && X < (1 - n) * S) {
            move.x = static_cast<int>(RoleX(0)) * RectMove::One;
            move.x_aim = 0;
        }
    }
}

// Gives the page within 50 units of x 0, or -1 between pages, when Update keeps the old pageIndex.
int RoleScroll::SelectedRoleIndex() const {
    for (int i = 0; i < static_cast<int>(roles.size()); ++i) {
        const float x = RoleX(i);
        if (x > -50 && x < 50) return i;
    }
    return -1;
}

void RoleScroll::Update() {
    if (!_pressed) {
        move.XMoveUpdate();
        SetRolesPosition();
    }
    const int selected = SelectedRoleIndex();
    if (selected >= 0 && selected != pageIndex) {
        pageIndex = selected;
        PageChanged.Raise(selected);
    }
}

engine::Vec2 RoleScroll::ToCanvas(engine::Vec2 screen) const {
    for (const engine::SceneObject* o = sceneObject(); o; o = o->parent())
        if (const auto* canvas = o->Get<engine::Canvas>()) {
            const float scale = canvas->ScaleFactor();
            if (scale > 0) return {screen.x / scale, screen.y / scale};
        }
    return screen;
}

void RoleScroll::OnPress(const engine::PointerEvent& data) {
    _pressed = true;
    mouseDownPos = data.position;
}

void RoleScroll::OnDragStart(const engine::PointerEvent& data) {
    _pressed = true;
    startPoint = ToCanvas(data.pressPosition);
}

void RoleScroll::OnDragMove(const engine::PointerEvent& data) {
    _pressed = true;
    endPoint = ToCanvas(data.position);
    // Measured from the previous step, not from the press, and positive to the left as XMoveMove
    // expects.
    move.XMoveMove(static_cast<int>(startPoint.x - endPoint.x));
    SetRolesPosition();
    startPoint = endPoint;
}

void RoleScroll::OnDragEnd(const engine::PointerEvent& /*data*/) {
    _pressed = false;
}

void RoleScroll::OnRelease(const engine::PointerEvent& data) {
    _pressed = false;
    move.XMoveUp();
    // Compared in screen pixels and sideways only; the snap above has run for a tap as well.
    if (static_cast<int>(std::fabs(data.position.x - mouseDownPos.x)) > TapSlop) return;
    for (engine::UiElement* element : engine::ui_pointer::ElementsAt(world(), data.position)) {
        for (const auto& c : element->sceneObject()->components()) {
            auto* target = dynamic_cast<ScrollTapTarget*>(c.get());
            if (!target || c->IsDestroyed()) continue;
            if (tapSound) tapSound();
            target->ButtonAct();
            return;
        }
    }
}

}  // namespace VantorLib
