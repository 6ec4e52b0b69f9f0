#include "game/screens/keys/keyboard_focus.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/screens/level_button.h"
#include "platform/core/world.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_rect.h"
#include "platform/ui/ui_element.h"
#include "platform/ui/ui_layout.h"
#include "platform/ui/ui_pointer.h"
#include "servicelib/promo/role_scroll.h"

namespace UIManager {

namespace {

constexpr float kRingOutset = 10.0f;  // canvas units outside the button's edge
constexpr float kRingWidth = 5.0f;
constexpr engine::Color kRingColor{1.0f, 0.55f, 0.1f, 1.0f};

struct Target {
    engine::SceneObject* object;
    engine::Vec2 centre;
    float height;
};

bool IsUnder(const engine::SceneObject* object, const engine::SceneObject* root) {
    for (; object; object = object->parent())
        if (object == root) return true;
    return false;
}

// A button a tap could press now: shown, on screen, and the topmost thing under its centre
// (not covered by a pop-up or scrolled out of its page).
bool Pressable(const engine::World& world, engine::SceneObject* object, Target& out) {
    if (!object->activeWithParents()) return false;
    engine::UiFrame frame;
    if (!engine::ComputeUiFrame(*object, frame)) return false;
    const engine::Rect r = frame.Bounds();
    const engine::Vec2 centre{r.x + r.width / 2, r.y + r.height / 2};
    if (centre.x < 0 || centre.y < 0 || centre.x > static_cast<float>(world.screenWidth()) ||
        centre.y > static_cast<float>(world.screenHeight()))
        return false;
    const engine::UiElement* top = engine::ui_pointer::TopElementAt(world, centre);
    if (!top || !IsUnder(top->sceneObject(), object)) return false;
    out = {object, centre, r.height};
    return true;
}

// The pressable buttons in reading order: rows from the top, each row from the left.
std::vector<Target> Targets(engine::World& world) {
    std::vector<Target> all;
    for (engine::Button* button : world.FindAllComponents<engine::Button>()) {
        Target t{};
        if (button->IsInteractable() && Pressable(world, button->sceneObject(), t))
            all.push_back(t);
    }
    // The level grid's buttons answer the carousel's taps rather than being buttons.
    for (LevelButton* level : world.FindAllComponents<LevelButton>()) {
        Target t{};
        if (level->IsEnabledOnActiveObject() && Pressable(world, level->sceneObject(), t))
            all.push_back(t);
    }
    std::sort(all.begin(), all.end(),
              [](const Target& a, const Target& b) { return a.centre.y > b.centre.y; });
    std::vector<Target> ordered;
    for (std::size_t begin = 0; begin < all.size();) {
        std::size_t end = begin + 1;
        const float tolerance = all[begin].height / 2;
        while (end < all.size() && all[begin].centre.y - all[end].centre.y < tolerance) ++end;
        std::sort(all.begin() + static_cast<long>(begin), all.begin() + static_cast<long>(end),
                  [](const Target& a, const Target& b) { return a.centre.x < b.centre.x; });
        ordered.insert(ordered.end(), all.begin() + static_cast<long>(begin),
                       all.begin() + static_cast<long>(end));
        begin = end;
    }
    return ordered;
}

// The nearest target in a direction from `from` (screen axes, y up), or -1: the distance along
// the direction counts once, the distance across it twice.
int Nearest(const std::vector<Target>& targets, engine::Vec2 from, engine::Vec2 direction) {
    int best = -1;
    float bestScore = 0;
    for (std::size_t k = 0; k < targets.size(); ++k) {
        const engine::Vec2 d = targets[k].centre - from;
        const float along = d.x * direction.x + d.y * direction.y;
        const float across = std::abs(d.x * direction.y - d.y * direction.x);
        if (along <= 1.0f) continue;
        const float score = along + 2 * across;
        if (best < 0 || score < bestScore) {
            best = static_cast<int>(k);
            bestScore = score;
        }
    }
    return best;
}

void AddBar(engine::World& world, engine::SceneObject* ring, engine::Vec2 pinMin,
            engine::Vec2 pinMax, engine::Vec2 pivot, engine::Vec2 size) {
    engine::SceneObject* bar = world.CreateObject("Edge", ring);
    auto* rect = bar->Attach<engine::LayoutRect>();
    rect->pinMin = pinMin;
    rect->pinMax = pinMax;
    rect->pivot = pivot;
    rect->extraSize = size;
    rect->anchorOffset = {};
    auto* image = bar->Attach<engine::Image>();
    image->color = kRingColor;
    image->catchesPointer = false;
}

// An outline just outside the button's rectangle, drawn after (over) everything in it.
engine::SceneObject* MakeRing(engine::World& world, engine::SceneObject* button) {
    engine::SceneObject* ring = world.CreateObject("FocusRing", button);
    auto* rect = ring->Attach<engine::LayoutRect>();
    rect->Stretch();
    rect->extraSize = {2 * kRingOutset, 2 * kRingOutset};
    AddBar(world, ring, {0, 1}, {1, 1}, {0.5f, 1}, {0, kRingWidth});
    AddBar(world, ring, {0, 0}, {1, 0}, {0.5f, 0}, {0, kRingWidth});
    AddBar(world, ring, {0, 0}, {0, 1}, {0, 0.5f}, {kRingWidth, 0});
    AddBar(world, ring, {1, 0}, {1, 1}, {1, 0.5f}, {kRingWidth, 0});
    return ring;
}

// What a tap on the object runs: a button's listeners, or a grid button's action with the
// carousel's tap sound.
void Press(engine::SceneObject& object) {
    if (auto* button = object.Get<engine::Button>()) {
        button->onTap.CallAll();
        return;
    }
    auto* level = object.Get<LevelButton>();
    if (!level) return;
    for (engine::SceneObject* up = object.parent(); up; up = up->parent())
        if (auto* scroll = up->Get<VantorLib::RoleScroll>()) {
            if (scroll->tapSound) scroll->tapSound();
            break;
        }
    level->ButtonAct();
}

KeyFocus& FocusOf(engine::World& world) {
    if (auto* focus = world.FindFirstComponent<KeyFocus>()) return *focus;
    return *world.CreateObject("KeyFocus")->Attach<KeyFocus>();
}

}  // namespace

void KeyFocus::Focus(engine::SceneObject* button) {
    if (focused_ == button && ring_) return;
    Clear();
    focused_ = button->GetHandle();
    ring_ = MakeRing(world(), button)->GetHandle();
}

void KeyFocus::Clear() {
    if (engine::SceneObject* ring = ring_.Get()) world().Destroy(ring);
    ring_.Reset();
    focused_.Reset();
}

void KeyFocus::Update() {
    engine::SceneObject* button = focused_.Get();
    if (!button) {
        if (ring_) Clear();
        return;
    }
    // A finger or the mouse takes over; a panel that hides takes its focus with it.
    const auto* b = button->Get<engine::Button>();
    if (world().input().fingerCount() > 0 || !button->activeWithParents() ||
        (b && !b->IsInteractable()))
        Clear();
}

bool HandleFocusKey(engine::World& world, const std::string& key, bool arrowsFree) {
    const bool forward = key == "Tab";
    const bool backward = key == "Shift+Tab";
    const bool press = key == "Return" || key == "Space";
    static const char* arrows[4] = {"Left", "Right", "Up", "Down"};
    static const engine::Vec2 directions[4] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};
    int arrow = -1;
    for (int k = 0; k < 4; ++k)
        if (key == arrows[k]) arrow = k;
    if (arrow >= 0 && !arrowsFree) return false;
    if (!forward && !backward && !press && arrow < 0) return false;

    KeyFocus& focus = FocusOf(world);
    const std::vector<Target> targets = Targets(world);
    int at = -1;
    for (std::size_t k = 0; k < targets.size(); ++k)
        if (targets[k].object == focus.focused()) at = static_cast<int>(k);
    if (press) {
        if (at < 0) return false;  // nothing focused: the key keeps its other meaning
        Press(*targets[static_cast<std::size_t>(at)].object);
        return true;
    }
    if (targets.empty()) return false;
    const int n = static_cast<int>(targets.size());
    int next;
    if (at < 0)
        next = backward ? n - 1 : 0;
    else if (forward)
        next = (at + 1) % n;
    else if (backward)
        next = (at + n - 1) % n;
    else {
        next = Nearest(targets, targets[static_cast<std::size_t>(at)].centre, directions[arrow]);
        if (next < 0) return true;  // nothing further that way
    }
    focus.Focus(targets[static_cast<std::size_t>(next)].object);
    return true;
}

}  // namespace UIManager
