/*
 * Runs the looping lesson demonstrations and builds the miniature drawings they play on. OnEnable
 * finds the parts of the shown theme variant by name, resets them and schedules HandMoveAnimation.
 * Each run chains one-second traces through completion callbacks and timed routines, which share
 * moveIndex and the three part handles, then hides the hand and empties the strokes for the next
 * run. The builders must therefore use the names "Hand", "node" and "coverLine", and create nodes
 * and strokes in the order in which the demonstrations count them.
 */
#include "game/tutorial/edge_lessons.h"

#include <cmath>
#include <functional>
#include <vector>

#include "game/level/const_data_parameter.h"
#include "game/level/game_global.h"
#include "game/level/person_utlity.h"
#include "platform/core/world.h"
#include "platform/io/resources.h"
#include "platform/tween/tweens.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_rect.h"

namespace CtrlManager {

using DataManager::ConstData::ConstDataParameter;
using DataManager::ConstData::GameGlobal;

namespace {

// Searches depth first, testing a child before its own descendants, so the first match in that
// order wins when a name occurs twice. The root's own name is not tested. Null when the root is
// null or nothing matches.
engine::SceneObject* FindByName(engine::SceneObject* root, const std::string& name) {
    if (!root) return nullptr;
    for (engine::SceneObject* child : root->children()) {
        if (child->name == name) return child;
        if (engine::SceneObject* found = FindByName(child, name)) return found;
    }
    return nullptr;
}

// Shows the variant of the current theme, hides the other, and finds its parts.
LessonParts ShowThemeVariant(engine::SceneObject* popup) {
    LessonParts parts;
    // With fewer than two variants all three handles stay empty. The helpers below accept that:
    // the lesson then keeps its schedule but moves and fills nothing.
    if (!popup || popup->ChildCount() < 2) return parts;
    // sceneType 0 selects child 0, the night variant; any other value selects child 1.
    const bool night = GameGlobal::instance().sceneType == 0;
    engine::SceneObject* shown = popup->GetChild(night ? 0 : 1);
    popup->GetChild(night ? 1 : 0)->SetActiveFlag(false);
    shown->SetActiveFlag(true);
    if (engine::SceneObject* o = FindByName(shown, "Hand")) parts.hand = o->GetHandle();
    if (engine::SceneObject* o = FindByName(shown, "node")) parts.node = o->GetHandle();
    if (engine::SceneObject* o = FindByName(shown, "coverLine")) parts.coverLine = o->GetHandle();
    return parts;
}

// Null when the holder is gone, when k is outside 0 to ChildCount() - 1, or when that child
// carries no image, so callers test the result and not the index.
engine::Image* StrokeImage(const engine::Handle<engine::SceneObject>& coverLine, int k) {
    engine::SceneObject* holder = coverLine.Get();
    if (!holder || k < 0 || k >= holder->ChildCount()) return nullptr;
    return holder->GetChild(k)->Get<engine::Image>();
}

// Read from the live holder at each call, and 0 once it is gone, so loops over the strokes simply
// end.
int StrokeCount(const engine::Handle<engine::SceneObject>& coverLine) {
    engine::SceneObject* holder = coverLine.Get();
    return holder ? holder->ChildCount() : 0;
}

// Sets the images directly and stops no tween: a fill still running would overwrite the 0 on its
// next step. The lessons call this when their traces have had time to finish.
void ClearStrokes(const engine::Handle<engine::SceneObject>& coverLine) {
    for (int k = 0; k < StrokeCount(coverLine); ++k)
        if (engine::Image* image = StrokeImage(coverLine, k)) image->fillAmount = 0;
}

engine::LayoutRect* Rect(const engine::Handle<engine::SceneObject>& object) {
    engine::SceneObject* o = object.Get();
    return o ? o->Get<engine::LayoutRect>() : nullptr;
}

// The place of node point k in the hand's frame; nothing when there is no such point.
bool NodePlace(const engine::Handle<engine::SceneObject>& nodes, int k, engine::Vec2* place) {
    // On each false return *place is left as it was, so a caller must test the result before using
    // it.
    engine::SceneObject* holder = nodes.Get();
    if (!holder || k < 0 || k >= holder->ChildCount()) return false;
    const auto* rect = holder->GetChild(k)->Get<engine::LayoutRect>();
    if (!rect) return false;
    *place = rect->anchorOffset;
    return true;
}

void ShowObject(const engine::Handle<engine::SceneObject>& object, bool shown) {
    if (engine::SceneObject* o = object.Get()) o->SetActiveFlag(shown);
}

// Jumps without a tween. The offset can be copied from node to hand because both are placed in the
// same frame; a missing hand or node leaves the hand where it is.
void PutHandOnNode(const LessonParts& parts, int k) {
    engine::Vec2 place;
    if (auto* rect = Rect(parts.hand); rect && NodePlace(parts.node, k, &place))
        rect->anchorOffset = place;
}

// Moves the hand to node `target` and fills stroke `stroke`, both in 1 s, linear; `done` runs
// when the move completes (at once when there is nothing to move).
void TraceStroke(const LessonParts& parts, int stroke, int target, const char* id,
                 std::function<void()> done) {
    // The fill and the move carry the same tag and duration, so the ink keeps up with the hand and
    // one Kill(id) stops both. A missing stroke image skips only the fill.
    if (engine::Image* image = StrokeImage(parts.coverLine, stroke))
        engine::tweens::Fill(image, 1.0f, 1.0f)->Easing(engine::Ease::Linear).Tag(id);
    engine::Vec2 place;
    engine::LayoutRect* rect = Rect(parts.hand);
    // Calling `done` here keeps the chain of steps going without a hand. It runs inside this call,
    // before TraceStroke returns, so callers must have set their state beforehand.
    if (!rect || !NodePlace(parts.node, target, &place)) {
        if (done) done();
        return;
    }
    engine::tweens::AnchorPos(rect, place, 1.0f)
        ->Easing(engine::Ease::Linear)
        .Tag(id)
        .WhenDone(std::move(done));
}

// Stops all three sources of movement: the repeating call, the waiting routines and the running
// tweens. The name given to CancelCalls must equal the one OnEnable passes to CallRepeatedly,
// otherwise the schedule would go on while the pop-up is hidden.
void StopLesson(engine::Component& lesson, const char* id) {
    lesson.CancelCalls("HandMoveAnimation");
    lesson.StopAllRoutines();
    // Only this lesson's tweens: the board under the pop-up may still be animating its start.
    if (auto* manager = engine::TweenManager::Find(lesson.world())) manager->Kill(id);
}

}  // namespace

// The handles are stored before FillAmountInit because that call is virtual and works through
// them: the reversing lesson also reaches its arrow by way of `hand`. Showing the hand undoes a
// hide left over when the pop-up closed in the middle of a run.
void EdgeLesson::OnEnable() {
    const LessonParts parts = ShowThemeVariant(sceneObject());
    node = parts.node;
    hand = parts.hand;
    coverLine = parts.coverLine;
    moveIndex = 0;
    FillAmountInit();
    ShowObject(hand, true);
    PutHandOnNode(parts, 0);
    // The first run comes after FirstRun, 1 s, then one every RepeatEvery() seconds. That period
    // has to cover a whole run of the derived lesson, or two runs would drive the same hand and
    // strokes.
    CallRepeatedly("HandMoveAnimation", FirstRun, RepeatEvery(), [this] { HandMoveAnimation(); });
}

void EdgeLesson::OnDisable() {
    StopLesson(*this, LessonTweenId());
}

void EdgeLesson::FillAmountInit() {
    ClearStrokes(coverLine);
}

// ---- One-way edges: node 0 -> 1 -> 2 -> 3 -> 0.

void OneDirectionalTeaching::HandMoveAnimation() {
    // The strokes are not cleared here: InitUI has emptied them at the end of the run before, and
    // OnEnable did so for the first run.
    moveIndex = 0;
    StartRoutine(HandMoveDelay());
}

// One step of the chain: wait, trace stroke moveIndex, then let the callback start the next step.
// Four steps of 0.5 s + 1 s take 6 s and InitUI 2 s more, which fills the RepeatPeriod of 8 s.
engine::Routine OneDirectionalTeaching::HandMoveDelay() {
    // Stroke k ends on node k + 1, and the last one closes the path: moveIndex 2 gives node 3,
    // moveIndex 3 gives node 0.
    const int target = moveIndex + 1 > 3 ? 0 : moveIndex + 1;
    const engine::WaitSeconds pause{0.5f};
    co_await pause;
    ShowObject(hand, true);
    // The callback holds a handle and not `this`, as the component may be destroyed or its pop-up
    // hidden before the tween completes. In both cases the chain ends there.
    engine::Handle<OneDirectionalTeaching> self = HandleOf<OneDirectionalTeaching>();
    TraceStroke({node, hand, coverLine}, moveIndex, target, TweenId, [self] {
        OneDirectionalTeaching* t = self.Get();
        if (!t || !t->IsEnabledOnActiveObject()) return;
        t->moveIndex += 1;
        // After the fourth stroke moveIndex is 4: with four strokes the first test fails and the
        // second starts InitUI. With fewer stroke images the chain stops early and InitUI does not
        // run.
        if (t->moveIndex < StrokeCount(t->coverLine)) t->StartRoutine(t->HandMoveDelay());
        if (t->moveIndex > 3) t->StartRoutine(t->InitUI());
    });
}

// Leaves the finished path on view for 1 s, then empties it and keeps the hand hidden for another
// second. The hand needs no move, since the last stroke brought it back to node 0.
engine::Routine OneDirectionalTeaching::InitUI() {
    const engine::WaitSeconds shown{1.0f};
    co_await shown;
    ShowObject(hand, false);
    FillAmountInit();
    const engine::WaitSeconds hidden{1.0f};
    co_await hidden;
    ShowObject(hand, true);
}

// ---- Twice-drawn edges: node 0 -> 1, then 1 -> 0.

void DrawTwiceTeaching::HandMoveAnimation() {
    // Each run clears the strokes itself, so it starts empty whatever the previous one left. The
    // run takes 1 + 0.5 + 1.5 + 0.5 = 3.5 s, within the period of 4 s.
    FillAmountInit();
    moveIndex = 0;
    engine::Handle<DrawTwiceTeaching> self = HandleOf<DrawTwiceTeaching>();
    TraceStroke({node, hand, coverLine}, 0, 1, TweenId, [self] {
        DrawTwiceTeaching* t = self.Get();
        if (t && t->IsEnabledOnActiveObject()) t->StartRoutine(t->HandMoveDelay());
    });
}

engine::Routine DrawTwiceTeaching::HandMoveDelay() {
    const engine::WaitSeconds pause{0.5f};
    co_await pause;
    // Stroke 1 is the way back, from node 1 to node 0, so the hand finishes where the next run
    // begins.
    moveIndex = 1;
    TraceStroke({node, hand, coverLine}, 1, 0, TweenId, nullptr);
    // No callback follows this trace; the wait stands in for it. Of the 1.5 s the trace takes 1 s,
    // leaving both strokes full for 0.5 s. A longer trace would need a longer wait, or the
    // clearing below would cut into it.
    const engine::WaitSeconds traced{1.5f};
    co_await traced;
    ShowObject(hand, false);
    FillAmountInit();
    const engine::WaitSeconds hidden{0.5f};
    co_await hidden;
    ShowObject(hand, true);
}

// ---- Reversing nodes: node 0 -> 1 (ringed: the arrow of edge 1-2 turns round), then 1 -> 2.

void ReversingTeaching::FillAmountInit() {
    // Since OnEnable calls this through the base class, the arrow is also reset whenever the
    // pop-up is shown, not only between runs.
    EdgeLesson::FillAmountInit();
    TurnArrow(ArrowBefore);
}

// The arrow is looked up beside the hand, among the children of the hand's parent, so both must
// stay direct children of the same variant object. Without a hand or an arrow nothing turns.
void ReversingTeaching::TurnArrow(float degrees) {
    engine::SceneObject* handObject = hand.Get();
    engine::SceneObject* drawing = handObject ? handObject->parent() : nullptr;
    if (engine::SceneObject* arrow = drawing ? drawing->FindChild("arrow") : nullptr)
        arrow->SetRotationInParent(degrees);
}

void ReversingTeaching::HandMoveAnimation() {
    FillAmountInit();
    moveIndex = 0;
    engine::Handle<ReversingTeaching> self = HandleOf<ReversingTeaching>();
    TraceStroke({node, hand, coverLine}, 0, 1, TweenId, [self] {
        ReversingTeaching* t = self.Get();
        if (!t || !t->IsEnabledOnActiveObject()) return;
        // The arrow turns as the hand arrives on the ringed node, before the half-second pause, so
        // the edge already points towards node 2 when the hand sets off along it.
        t->TurnArrow(ArrowAfter);
        t->moveIndex = 1;
        t->StartRoutine(t->OnAlongTurnedEdge());
    });
}

engine::Routine ReversingTeaching::OnAlongTurnedEdge() {
    const engine::WaitSeconds pause{0.5f};
    co_await pause;
    TraceStroke({node, hand, coverLine}, 1, 2, TweenId, nullptr);
    const engine::WaitSeconds traced{1.5f};
    co_await traced;
    ShowObject(hand, false);
    FillAmountInit();
    // This lesson ends on node 2, unlike the other two, which end on node 0. The hand has to go
    // back while it is hidden, or the next run would start by sliding from the far end.
    PutHandOnNode({node, hand, coverLine}, 0);
    const engine::WaitSeconds hidden{0.5f};
    co_await hidden;
    ShowObject(hand, true);
}

// ---- The drawings.

namespace {

// The anchor {0.5, 0.5} makes `position` an offset from the middle of the parent, which is why the
// drawings use coordinates on both sides of zero.
engine::SceneObject* UiObject(engine::SceneObject* parent, const std::string& name,
                              engine::Vec2 size, engine::Vec2 position) {
    engine::SceneObject* o = parent->world().CreateObject(name, parent);
    o->Attach<engine::LayoutRect>()->Place({0.5f, 0.5f}, size, position);
    return o;
}

// A holder stretched over its parent has the parent's frame. That lets NodePlace read an offset
// below "node" and give it unchanged to the hand, which hangs directly on the variant.
engine::SceneObject* Stretched(engine::SceneObject* parent, const std::string& name) {
    engine::SceneObject* o = parent->world().CreateObject(name, parent);
    o->Attach<engine::LayoutRect>()->Stretch();
    return o;
}

engine::Image* Paint(engine::SceneObject* o, engine::Color colour) {
    auto* image = o->Attach<engine::Image>();
    image->color = colour;
    image->catchesPointer = false;
    return image;
}

// Both numbers index the `places` list of the same drawing and are not range-checked where they
// are used.
struct StrokeShape {
    int from, to;
};

}  // namespace

namespace {

struct DrawingParts {
    engine::SceneObject* track = nullptr;
    engine::SceneObject* cover = nullptr;
};

// The grey track and the filled stroke images over it, then the node points on top.
DrawingParts BuildStrokesAndNodes(engine::SceneObject* parent, bool night, bool twice,
                                  const std::vector<engine::Vec2>& places,
                                  const std::vector<StrokeShape>& strokes,
                                  const std::vector<engine::Vec2>& underNodes) {
    // Entries 0 and 1 of the table are read unconditionally, so it must hold at least two colours.
    const auto& table = ConstDataParameter::Instance().ColorsHexOfBg;
    const engine::Color grey = Help::PersonUtlity::String2Color(table[0]);
    const engine::Color ink = Help::PersonUtlity::String2Color(table[1]);
    const engine::Color dot = night ? engine::Color::White() : grey;
    constexpr float kWidth = 12;
    DrawingParts parts;
    parts.track = Stretched(parent, "track");
    parts.cover = Stretched(parent, "coverLine");
    for (std::size_t k = 0; k < strokes.size(); ++k) {
        const engine::Vec2 a = places[static_cast<std::size_t>(strokes[k].from)];
        const engine::Vec2 b = places[static_cast<std::size_t>(strokes[k].to)];
        // Strokes must run along an axis. If the two heights differ at all, the stroke is drawn as
        // a vertical bar, so a slanted pair of places would not be joined.
        const bool horizontal = a.y == b.y;
        // The two strokes of a twice-drawn edge lie side by side and touch, one wide edge of two
        // lanes, as on the board.
        const float offset = twice ? (k == 0 ? kWidth : -kWidth) * 0.5f : 0;
        // In a twice-drawn edge stroke 0 lies 6 above the centre value and stroke 1 lies 6 below;
        // at width 12 they meet exactly on the line between the nodes. The shift is in y alone, so
        // it suits horizontal edges.
        const engine::Vec2 centre{(a.x + b.x) / 2, (a.y + b.y) / 2 + offset};
        const engine::Vec2 size = horizontal ? engine::Vec2{std::abs(b.x - a.x), kWidth}
                                             : engine::Vec2{kWidth, std::abs(b.y - a.y)};
        Paint(UiObject(parts.track, "track" + std::to_string(k), size, centre), grey);
        engine::Image* fill =
            Paint(UiObject(parts.cover, "stroke" + std::to_string(k), size, centre), ink);
        // In the square, stroke 2 runs from x = 100 to x = -100 and gets origin 1, while stroke 3
        // runs from y = -70 to y = 70 and gets origin 0.
        fill->type = engine::Image::Type::Filled;
        fill->fillMethod = horizontal ? engine::Image::FillMethod::Horizontal
                                      : engine::Image::FillMethod::Vertical;
        // The fill grows from the stroke's first node towards its second.
        fill->fillOrigin = horizontal ? (b.x > a.x ? 0 : 1) : (b.y > a.y ? 0 : 1);
        fill->fillAmount = 0;
    }
    // A reversing node wears a ring in the pack colour, as on the board.
    for (std::size_t k = 0; k < underNodes.size(); ++k)
        Paint(UiObject(parent, "ring" + std::to_string(k), {50, 50}, underNodes[k]), ink)->sprite =
            engine::Resources::LoadSprite("Sprites/Prefab/point_disc");
    // Child k must be node k, because the lessons address nodes by child index. The rings hang on
    // the parent instead, where they cannot shift that count.
    engine::SceneObject* nodes = Stretched(parent, "node");
    for (std::size_t k = 0; k < places.size(); ++k)
        Paint(UiObject(nodes, "node" + std::to_string(k), {30, 30}, places[k]), dot)->sprite =
            engine::Resources::LoadSprite("Sprites/Prefab/point_disc");
    return parts;
}

// Must be called after the strokes and nodes for the hand to be drawn over them.
void BuildHand(engine::SceneObject* parent, engine::Vec2 place) {
    engine::SceneObject* handObject = UiObject(parent, "Hand", {90, 90}, place);
    Paint(handObject, engine::Color::White())->sprite =
        engine::Resources::LoadSprite("Sprites/Prefab/finger_hand");
}

}  // namespace

void BuildEdgeLessonDrawing(engine::SceneObject* parent, bool twice, bool night) {
    if (!parent) return;
    // The drawing sits between the title and the OK button of the pop-up's card.
    const std::vector<engine::Vec2> places =
        twice ? std::vector<engine::Vec2>{{-150, 0}, {150, 0}}
              : std::vector<engine::Vec2>{{-100, 70}, {100, 70}, {100, -70}, {-100, -70}};
    // The order is the order of tracing: the demonstrations fill stroke 0 first and move the hand
    // to its `to` node, so a reordered list would make ink and hand part.
    const std::vector<StrokeShape> strokes =
        twice ? std::vector<StrokeShape>{{0, 1}, {1, 0}}
              : std::vector<StrokeShape>{{0, 1}, {1, 2}, {2, 3}, {3, 0}};
    // The helper takes `night` before `twice`, the reverse of this function's own parameters; both
    // are bool, so a swap would compile.
    BuildStrokesAndNodes(parent, night, twice, places, strokes, {});
    BuildHand(parent, places[0]);
}

void BuildReversingLessonDrawing(engine::SceneObject* parent, bool night) {
    if (!parent) return;
    // The points share one y, so both edges count as horizontal: each is 180 long, centred at x =
    // -90 and x = 90. The arrow sits on that second centre.
    const std::vector<engine::Vec2> places{{-180, -10}, {0, -10}, {180, -10}};
    BuildStrokesAndNodes(parent, night, false, places, {{0, 1}, {1, 2}}, {places[1]});
    // The arrow of the one-way edge 1-2; the sprite points to the right, towards node 2.
    engine::SceneObject* arrow = UiObject(parent, "arrow", {56, 56}, {90, -10});
    Paint(arrow, engine::Color::White())->sprite =
        engine::Resources::LoadSprite("Sprites/icon/arrow");
    // Starts the drawing in the state FillAmountInit restores, so it is right even before the
    // lesson is first enabled.
    arrow->SetRotationInParent(ReversingTeaching::ArrowBefore);
    BuildHand(parent, places[0]);
}

}  // namespace CtrlManager
