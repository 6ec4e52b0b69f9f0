#pragma once
// The components on the objects of a board: a fill cell (AddFillNode), a line node
// (AddLineNode) and a stroke segment or edge (AddLine); and access to the parts of the cell
// and node template by child position (0 circle, 1 face, 2 start marker, 3 number text).
#include <string>
#include <vector>

#include "game/level/level_records.h"
#include "platform/core/component.h"
#include "platform/core/scene_object.h"
#include "platform/render/sprite_view.h"
#include "platform/render/world_text.h"

namespace GameClass {

// Part k of a cell or node object, or nullptr.
engine::SceneObject* Part(const engine::SceneObject* object, int part);
engine::SpriteView* PartSprite(const engine::SceneObject* object, int part);
engine::WorldText* PartText(const engine::SceneObject* object, int part);
void ShowPart(const engine::SceneObject* object, int part, bool shown);
// Dresses a pooled copy as the effect of a cell or node: its scale and disc colour, every other
// part hidden, and its collider off so that the copy never takes a hit.
void DressAsEffectOf(engine::SceneObject* copy, const engine::SceneObject* ref);
bool PartShown(const engine::SceneObject* object, int part);

// The name of a stroke segment or edge between two ends: "[a,b] line".
std::string SegmentName(int first, int second);
std::string SegmentName(const std::string& first, const std::string& second,
                        const std::string& kind);

class AddLine : public engine::ComponentOf<AddLine> {
  public:
    std::vector<int> TwoPortList;  // the index of the first end, then of the second
};

class AddFillNode : public engine::ComponentOf<AddFillNode> {
  public:
    std::vector<int> NeighborList;
    int CurrentIndex = 0;
    int OrderValue = 0;
    bool IsPrompt = false;

    void InitializeAttributes(int index,
                              const std::vector<DataManager::RuntimeData::Fill>& fillData,
                              int length);
};

class AddLineNode : public engine::ComponentOf<AddLineNode> {
  public:
    DataManager::RuntimeData::Node Node;
    std::vector<int> ShowList;  // hint numbers of this node

    void AssignData(int index, const DataManager::RuntimeData::LineData& lineData);
    void AnimationCallBack();
    void CircleShowTxt();
    void ClearTxt();
    void Hide();
    // The number part 3 shows, as text.
    std::string ShownText() const;
    void ShowText(int value);
};

}  // namespace GameClass
