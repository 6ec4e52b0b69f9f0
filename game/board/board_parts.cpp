/*
 * Gives null-tolerant access to the parts of a cell or node by child position, and fills the
 * components that sit on those objects. A cell takes its order value and neighbours from the
 * level's list, while a node takes its record and then shows its hint numbers, one fixed or
 * several in turn on a repeating call. The same part access dresses pooled copies as effects.
 */
#include "game/board/board_parts.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/rules/fill_geometry.h"
#include "platform/core/hit_area.h"

namespace GameClass {

// A null object or a position outside the children gives nullptr, and the helpers below rely on
// this instead of checking for themselves.
engine::SceneObject* Part(const engine::SceneObject* object, int part) {
    return object && part >= 0 && part < object->ChildCount() ? object->GetChild(part) : nullptr;
}

engine::SpriteView* PartSprite(const engine::SceneObject* object, int part) {
    engine::SceneObject* p = Part(object, part);
    return p ? p->Get<engine::SpriteView>() : nullptr;
}

engine::WorldText* PartText(const engine::SceneObject* object, int part) {
    engine::SceneObject* p = Part(object, part);
    return p ? p->Get<engine::WorldText>() : nullptr;
}

void ShowPart(const engine::SceneObject* object, int part, bool shown) {
    if (engine::SceneObject* p = Part(object, part)) p->SetActiveFlag(shown);
}

bool PartShown(const engine::SceneObject* object, int part) {
    engine::SceneObject* p = Part(object, part);
    return p && p->activeFlag();
}

std::string SegmentName(int first, int second) {
    return fmt::format("[{},{}] line", first, second);
}

std::string SegmentName(const std::string& first, const std::string& second,
                        const std::string& kind) {
    return fmt::format("[{},{}] {}", first, second, kind);
}

void AddFillNode::InitializeAttributes(int index,
                                       const std::vector<DataManager::RuntimeData::Fill>& fillData,
                                       int length) {
    CurrentIndex = index;
    IsPrompt = false;
    std::vector<int> indices;
    indices.reserve(fillData.size());
    for (const auto& f : fillData) {
        indices.push_back(f.Index());
        if (f.Index() == index) OrderValue = f.OrderValue();
    }
    // The neighbours are worked out from the indices present in the level, so every cell has to be
    // gathered first.
    NeighborList = CtrlManager::FillNeighborList(index, indices, length);
}

// The first node with this index is copied; if none matches, Node stays as it was.
void AddLineNode::AssignData(int index, const DataManager::RuntimeData::LineData& lineData) {
    for (const auto& n : lineData.Nodes)
        if (n.LogicIndex() == index) {
            Node = n;
            return;
        }
}

std::string AddLineNode::ShownText() const {
    const engine::WorldText* text = PartText(sceneObject(), 3);
    return text ? text->text : std::string();
}

void AddLineNode::ShowText(int value) {
    if (engine::WorldText* text = PartText(sceneObject(), 3)) text->text = std::to_string(value);
}

void AddLineNode::AnimationCallBack() {
    if (ShowList.size() == 1) {
        ShowText(ShowList.front());
    } else if (ShowList.size() > 1 && !HasPendingCall("CircleShowTxt")) {
        // The pending-call test keeps a repeated call from starting a second timer, which would
        // make the numbers change too often.
        CallRepeatedly("CircleShowTxt", 1.0f, 1.0f, [this] { CircleShowTxt(); });
    }
}

void AddLineNode::CircleShowTxt() {
    if (ShowList.empty()) return;
    const std::string shown = ShownText();
    // The text on show is the only record of the position. With 2, 5 and 9 in the list, 5 leads to
    // 9, 9 wraps to 2, and a text not in the list starts at 2. The numbers must be distinct, since
    // the place is found by value.
    const auto at = std::find_if(ShowList.begin(), ShowList.end(),
                                 [&](int v) { return std::to_string(v) == shown; });
    if (at == ShowList.end() || at + 1 == ShowList.end())
        ShowText(ShowList.front());
    else
        ShowText(*(at + 1));
}

void AddLineNode::ClearTxt() {
    if (!PartShown(sceneObject(), 3)) return;
    if (engine::WorldText* text = PartText(sceneObject(), 3)) text->text.clear();
    ShowPart(sceneObject(), 3, false);
    // Without this the repeating call would write a number into the cleared text again.
    Hide();
}

void AddLineNode::Hide() {
    if (HasPendingCall("CircleShowTxt")) CancelCalls("CircleShowTxt");
}

void DressAsEffectOf(engine::SceneObject* copy, const engine::SceneObject* ref) {
    if (!copy || !ref) return;
    // The world scale becomes a scale in the parent, so the sizes match when the copy's parent is
    // itself unscaled.
    copy->SetScaleInParent(ref->scaleInWorld());
    if (auto* from = PartSprite(ref, 0))
        if (auto* to = PartSprite(copy, 0)) to->color = from->color;
    for (int part = 1; part < copy->ChildCount(); ++part) ShowPart(copy, part, false);
    if (auto* collider = copy->Get<engine::BoxHitArea>()) collider->SetEnabled(false);
}

}  // namespace GameClass
