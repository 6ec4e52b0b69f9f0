#include "game/board/board_parts.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/rules/fill_geometry.h"
#include "platform/core/physics2d.h"

namespace GameClass {

engine::GameObject* Part(const engine::GameObject* object, int part) {
    return object && part >= 0 && part < object->ChildCount() ? object->GetChild(part) : nullptr;
}

engine::SpriteRenderer* PartSprite(const engine::GameObject* object, int part) {
    engine::GameObject* p = Part(object, part);
    return p ? p->GetComponent<engine::SpriteRenderer>() : nullptr;
}

engine::TextMesh* PartText(const engine::GameObject* object, int part) {
    engine::GameObject* p = Part(object, part);
    return p ? p->GetComponent<engine::TextMesh>() : nullptr;
}

void ShowPart(const engine::GameObject* object, int part, bool shown) {
    if (engine::GameObject* p = Part(object, part)) p->SetActive(shown);
}

bool PartShown(const engine::GameObject* object, int part) {
    engine::GameObject* p = Part(object, part);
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
    NeighborList = CtrlManager::FillNeighborList(index, indices, length);
}

void AddLineNode::AssignData(int index, const DataManager::RuntimeData::LineData& lineData) {
    for (const auto& n : lineData.Nodes)
        if (n.LogicIndex() == index) {
            Node = n;
            return;
        }
}

std::string AddLineNode::ShownText() const {
    const engine::TextMesh* text = PartText(gameObject(), 3);
    return text ? text->text : std::string();
}

void AddLineNode::ShowText(int value) {
    if (engine::TextMesh* text = PartText(gameObject(), 3)) text->text = std::to_string(value);
}

void AddLineNode::AnimationCallBack() {
    if (ShowList.size() == 1) {
        ShowText(ShowList.front());
    } else if (ShowList.size() > 1 && !IsInvoking("CircleShowTxt")) {
        InvokeRepeating("CircleShowTxt", 1.0f, 1.0f, [this] { CircleShowTxt(); });
    }
}

void AddLineNode::CircleShowTxt() {
    if (ShowList.empty()) return;
    const std::string shown = ShownText();
    const auto at = std::find_if(ShowList.begin(), ShowList.end(),
                                 [&](int v) { return std::to_string(v) == shown; });
    if (at == ShowList.end() || at + 1 == ShowList.end())
        ShowText(ShowList.front());
    else
        ShowText(*(at + 1));
}

void AddLineNode::ClearTxt() {
    if (!PartShown(gameObject(), 3)) return;
    if (engine::TextMesh* text = PartText(gameObject(), 3)) text->text.clear();
    ShowPart(gameObject(), 3, false);
    Hide();
}

void AddLineNode::Hide() {
    if (IsInvoking("CircleShowTxt")) CancelInvoke("CircleShowTxt");
}

void DressAsEffectOf(engine::GameObject* copy, const engine::GameObject* ref) {
    if (!copy || !ref) return;
    copy->SetLocalScale(ref->lossyScale());
    if (auto* from = PartSprite(ref, 0))
        if (auto* to = PartSprite(copy, 0)) to->color = from->color;
    for (int part = 1; part < copy->ChildCount(); ++part) ShowPart(copy, part, false);
    if (auto* collider = copy->GetComponent<engine::BoxCollider2D>()) collider->SetEnabled(false);
}

}  // namespace GameClass
