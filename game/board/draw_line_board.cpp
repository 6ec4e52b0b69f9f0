// The line branch of the board builder: re-centring, nodes, edges, arrows and twice-drawn
// edges, and the edge lessons of the Easy pack.
#include <algorithm>
#include <map>
#include <string>

#include "game/board/board_holders.h"
#include "game/board/board_parts.h"
#include "game/board/draw_play_ground.h"
#include "game/board/line_lattice.h"
#include "game/level/const_data_parameter.h"
#include "game/level/game_global.h"
#include "game/level/load_file_manager.h"
#include "game/level/person_utlity.h"
#include "game/play/animation_manager.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"

namespace CtrlManager {

using DataManager::ConstData::ConstDataParameter;
using DataManager::ConstData::GameGlobal;
using DataManager::RuntimeData::Line;
using DataManager::RuntimeData::LineData;
using DataManager::RuntimeData::Node;

namespace {
constexpr int kBoardLayer = 10;
constexpr int kStrokeLayer = 9;
// Edges draw under the strokes and hints of the board, but above the scene's backdrop (whose
// order is far below) in every panel and theme.
constexpr int kEdgeSortingOrder = -10;

bool IsReversingNode(const LineData& data, int logicIndex) {
    return std::any_of(data.Nodes.begin(), data.Nodes.end(), [&](const Node& n) {
        return n.LogicIndex() == logicIndex && n.IsSpecial() == 2;
    });
}

// Why a line level cannot be laid out, or empty when it can.
std::string LineLevelFault(const LineData& data) {
    if (data.Nodes.empty()) return "no nodes";
    if (data.Lines.empty()) return "no edges";
    std::vector<bool> isNode(static_cast<std::size_t>(kModeLineLength * kModeLineLength));
    for (const Node& n : data.Nodes) {
        if (n.LogicIndex() < 0 || n.LogicIndex() >= kModeLineLength * kModeLineLength)
            return "a node off the lattice";
        isNode[static_cast<std::size_t>(n.LogicIndex())] = true;
    }
    auto known = [&](int index) {
        return index >= 0 && index < kModeLineLength * kModeLineLength &&
               isNode[static_cast<std::size_t>(index)];
    };
    for (const Line& l : data.Lines)
        if (!known(l.StartIndex()) || !known(l.EndIndex())) return "an edge to no node";
    return {};
}
}  // namespace

void DrawPlayGround::ChangeLineData(LineData& lineData) {
    auto& flags = GameGlobal::instance().firstIntoLevel;
    const int slot = ConstDataParameter::Instance().CurrentLevel - 1;
    if (slot < 0 || slot >= static_cast<int>(flags.size()) ||
        !flags[static_cast<std::size_t>(slot)])
        return;
    flags[static_cast<std::size_t>(slot)] = false;
    std::vector<int> indices;
    for (const Node& n : lineData.Nodes) indices.push_back(n.LogicIndex());
    const int shift = LineRecentreShift(indices);
    for (Node& n : lineData.Nodes) n.SetLogicIndex(n.LogicIndex() - shift);
    for (Line& l : lineData.Lines) {
        l.SetStartIndex(l.StartIndex() - shift);
        l.SetEndIndex(l.EndIndex() - shift);
    }
}

void DrawPlayGround::DrawLineBoard() {
    LineData& lineData = CurrentLineData();
    const ConstDataParameter& c = ConstDataParameter::Instance();
    if (const std::string fault = LineLevelFault(lineData); !fault.empty()) {
        engine::log::Error("board: line level {} of pack {} cannot be laid out ({})",
                           c.CurrentLevel, static_cast<int>(c.DifficultyChoose), fault);
        return;
    }
    ChangeLineData(lineData);
    nodeHolder_ =
        Help::PersonUtlity::CreateObject<GameClass::TotalLineNode>(world(), "TotalNodeManager");
    lineHolder_ =
        Help::PersonUtlity::CreateObject<GameClass::TotalLineLine>(world(), "TotalLineManager");
    auto* nodes = nodeHolder_->GetComponent<GameClass::TotalLineNode>();
    auto* edges = lineHolder_->GetComponent<GameClass::TotalLineLine>();
    Help::PersonUtlity::AssignData(lineData.Nodes, nodes->CurrentLevelNodes);
    Help::PersonUtlity::AssignData(lineData.Lines, edges->CurrentLevelLines);
    edges->CheckSameLine();

    if (c.DifficultyChoose == ConstDataParameter::Difficulty::Easy && host) {
        const int open =
            LoadDataManager::LoadFileManager::Instance()
                .LineLevels[static_cast<std::size_t>(ConstDataParameter::Difficulty::Easy)]
                .OpenLevel;
        if (open == 10 && c.CurrentLevel == 10) host->ShowTeachingPanel(true, false);
        if (open == 20 && c.CurrentLevel == 20) host->ShowTeachingPanel(false, true);
    }
    DrawLinePanel(lineData, nodeHolder_);
}

void DrawPlayGround::DrawLinePanel(const LineData& lineData, engine::GameObject* nodeParent) {
    const ConstDataParameter& c = ConstDataParameter::Instance();
    const engine::Color packColour = Help::PersonUtlity::BgTableColor(c.ColorHexIndex);
    const engine::Color grey = Help::PersonUtlity::BgTableColor(0);

    // The lattice positions stand in for the 64 x 64 reference points, which would only be
    // empty objects at those positions.
    std::vector<int> lattice;
    for (const Node& n : lineData.Nodes) lattice.push_back(n.LogicIndex());
    std::sort(lattice.begin(), lattice.end());
    lattice.erase(std::unique(lattice.begin(), lattice.end()), lattice.end());

    std::map<int, engine::GameObject*> nodeObjects;
    for (int index : lattice) {
        engine::GameObject* node = world().Instantiate(*resources_.point.Get(), nodeParent);
        node->SetPosition(LatticePosition(index));
        node->SetLocalScale(engine::Vec3::One() * 0.6f);
        node->name = std::to_string(index);
        node->layer = kBoardLayer;
        GameClass::ShowPart(node, 3, false);
        if (auto* s0 = GameClass::PartSprite(node, 0)) s0->color = packColour;
        GameClass::ShowPart(node, 1, false);
        // A reversing node wears the ring of the template around its disc, so that the player
        // can see which nodes turn the one-way edges; ordinary nodes hide it.
        GameClass::ShowPart(node, 2, IsReversingNode(lineData, index));
        if (auto* ring = GameClass::PartSprite(node, 2)) ring->color = packColour;
        node->AddComponent<GameClass::AddLineNode>()->AssignData(index, lineData);
        Tool::AnimationManager::LineStartAnimation(node);
        nodeObjects[index] = node;
    }

    auto* edges = lineHolder_->GetComponent<GameClass::TotalLineLine>();
    for (const Line& l : edges->CurrentLevelLines) {
        const engine::Vec3 start = nodeObjects.at(l.StartIndex())->position();
        const engine::Vec3 end = nodeObjects.at(l.EndIndex())->position();
        engine::GameObject* edge =
            world().CreateObject(GameClass::SegmentName(l.StartIndex(), l.EndIndex()), lineHolder_);
        if (l.HaveDir() == 1) {
            engine::GameObject* arrow = world().CreateObject("Arrow", edge);
            arrow->AddComponent<engine::SpriteRenderer>()->sprite = resources_.arrow;
            arrow->SetPosition({(start.x + end.x) * 0.5f, (start.y + end.y) * 0.5f, 0});
            arrow->SetLocalScale(engine::Vec3::One() * 0.4f);
            arrow->layer = kBoardLayer;
            arrow->SetLocalRotation(ArrowAngle(start, end));
        }
        edge->layer = kStrokeLayer;
        auto* line = edge->AddComponent<engine::LineRenderer>();
        line->material = resources_.lineMat;
        line->startWidth = line->endWidth = 0.2f;
        Help::PersonUtlity::SetLine(line, start, end, grey);
        line->sortingOrder = kEdgeSortingOrder;
        edge->AddComponent<GameClass::AddLine>()->TwoPortList = {l.StartIndex(), l.EndIndex()};
        edges->LineObjects.push_back(edge->GetHandle());
    }
    edges->SetSameLines();
}

}  // namespace CtrlManager
