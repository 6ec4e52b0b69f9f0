// The line branch of the board builder: re-centring, nodes, edges, arrows and twice-drawn
// edges, the edge lessons of the Easy pack, and the reversing-node lesson of the first level
// that has such a node.
#include <algorithm>
#include <map>
#include <string>

#include "game/board/animation_manager.h"
#include "game/board/board_camera.h"
#include "game/board/board_holders.h"
#include "game/board/board_palette.h"
#include "game/board/board_parts.h"
#include "game/board/board_view.h"
#include "game/board/draw_play_ground.h"
#include "game/board/legibility.h"
#include "game/level/const_data_parameter.h"
#include "game/level/game_global.h"
#include "game/level/level_check.h"
#include "game/level/load_file_manager.h"
#include "game/level/person_utlity.h"
#include "game/rules/line_lattice.h"
#include "game/rules/line_rules.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/io/preferences.h"
#include "platform/render/line_view.h"
#include "platform/render/sprite_view.h"

namespace CtrlManager {

using DataManager::ConstData::ConstDataParameter;
using DataManager::ConstData::GameGlobal;
using DataManager::RuntimeData::Line;
using DataManager::RuntimeData::LineData;
using DataManager::RuntimeData::Node;

namespace {
constexpr int kBoardLayer = 10;
constexpr int kStrokeLayer = 9;
constexpr float kHintNumberCharacterSize = 0.024f;
// Edges draw under the strokes and hints of the board, but above the scene's backdrop (whose
// order is far below) in every panel and theme.
constexpr int kEdgeSortingOrder = -10;

bool IsReversingNode(const LineData& data, int logicIndex) {
    return std::any_of(data.Nodes.begin(), data.Nodes.end(), [&](const Node& n) {
        return n.LogicIndex() == logicIndex && n.IsSpecial() == kReversingNode;
    });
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
    if (const std::string fault = LoadDataManager::LineLevelFault(lineData); !fault.empty()) {
        engine::log::Error("board: line level {} of pack {} cannot be laid out ({})",
                           context_.level, context_.pack, fault);
        return;
    }
    ChangeLineData(lineData);
    nodeHolder_ =
        Help::PersonUtlity::CreateObject<GameClass::TotalLineNode>(world(), "TotalNodeManager");
    lineHolder_ =
        Help::PersonUtlity::CreateObject<GameClass::TotalLineLine>(world(), "TotalLineManager");
    auto* nodes = nodeHolder_->Get<GameClass::TotalLineNode>();
    auto* edges = lineHolder_->Get<GameClass::TotalLineLine>();
    Help::PersonUtlity::AssignData(lineData.Nodes, nodes->CurrentLevelNodes);
    Help::PersonUtlity::AssignData(lineData.Lines, edges->CurrentLevelLines);
    edges->CheckSameLine();

    if (context_.pack == static_cast<int>(ConstDataParameter::Difficulty::Easy) && host) {
        const int open =
            LoadDataManager::LoadFileManager::Instance()
                .LineLevels[static_cast<std::size_t>(ConstDataParameter::Difficulty::Easy)]
                .OpenLevel;
        if (open == 10 && context_.level == 10) host->ShowTeachingPanel(true, false);
        if (open == 20 && context_.level == 20) host->ShowTeachingPanel(false, true);
    }
    const bool hasReversingNode =
        std::any_of(lineData.Nodes.begin(), lineData.Nodes.end(),
                    [](const Node& n) { return n.IsSpecial() == kReversingNode; });
    if (host && hasReversingNode && !engine::Preferences::Has(ConstDataParameter::ReverseTeach)) {
        engine::Preferences::WriteInt(ConstDataParameter::ReverseTeach, 1);
        host->ShowReversingLesson();
    }
    DrawLinePanel(lineData, nodeHolder_);
}

void DrawPlayGround::DrawLinePanel(const LineData& lineData, engine::SceneObject* nodeParent) {
    const BoardPalette& palette = context_.palette;
    const engine::Color packColour = palette.pack;
    const engine::Color grey = palette.unvisited;

    // The lattice positions stand in for the 64 x 64 reference points, which would only be
    // empty objects at those positions.
    std::vector<int> lattice;
    for (const Node& n : lineData.Nodes) lattice.push_back(n.LogicIndex());
    std::sort(lattice.begin(), lattice.end());
    lattice.erase(std::unique(lattice.begin(), lattice.end()), lattice.end());

    std::map<int, engine::SceneObject*> nodeObjects;
    for (int index : lattice) {
        engine::SceneObject* node = world().CopyObject(*resources_.point.Get(), nodeParent);
        node->SetPosition(LatticePosition(index));
        node->SetScaleInParent(engine::Vec3::One() * 0.6f);
        node->name = std::to_string(index);
        node->layer = kBoardLayer;
        GameClass::ShowPart(node, 3, false);
        if (auto* s0 = GameClass::PartSprite(node, 0)) s0->color = packColour;
        GameClass::ShowPart(node, 1, false);
        // A reversing node wears the ring of the template around its disc, so that the player
        // can see which nodes turn the one-way edges; ordinary nodes hide it.
        GameClass::ShowPart(node, 2, IsReversingNode(lineData, index));
        if (auto* ring = GameClass::PartSprite(node, 2)) ring->color = packColour;
        // Hint numbers on the disc: the ink that reads on the pack colour, the digits at least
        // 14 pixels high at the default view (about 0.7 of a 21.6-pixel font).
        if (auto* number = GameClass::PartText(node, 3)) {
            number->color = InkOn(packColour);
            number->characterSize = kHintNumberCharacterSize;
        }
        node->Attach<GameClass::AddLineNode>()->AssignData(index, lineData);
        Tool::AnimationManager::LineStartAnimation(node, packColour);
        nodeObjects[index] = node;
    }

    auto* edges = lineHolder_->Get<GameClass::TotalLineLine>();
    for (const Line& l : edges->CurrentLevelLines) {
        const engine::Vec3 start = nodeObjects.at(l.StartIndex())->position();
        const engine::Vec3 end = nodeObjects.at(l.EndIndex())->position();
        engine::SceneObject* edge =
            world().CreateObject(GameClass::SegmentName(l.StartIndex(), l.EndIndex()), lineHolder_);
        if (l.HaveDir() == 1) {
            engine::SceneObject* arrow = world().CreateObject("Arrow", edge);
            arrow->Attach<engine::SpriteView>()->sprite = resources_.arrow;
            arrow->SetPosition({(start.x + end.x) * 0.5f, (start.y + end.y) * 0.5f, 0});
            arrow->SetScaleInParent(engine::Vec3::One() * 0.4f);
            arrow->layer = kBoardLayer;
            arrow->SetRotationInParent(ArrowAngle(start, end));
        }
        edge->layer = kStrokeLayer;
        auto* line = edge->Attach<engine::LineView>();
        line->material = resources_.lineMat;
        line->startWidth = line->endWidth = 0.2f;
        Help::PersonUtlity::SetLine(line, start, end, palette.unvisitedEdge);
        line->sortingOrder = kEdgeSortingOrder;
        edge->Attach<GameClass::AddLine>()->TwoPortList = {l.StartIndex(), l.EndIndex()};
        edges->LineObjects.push_back(edge->GetHandle());
    }
    edges->SetSameLines();
    for (const auto& h : edges->LineObjects) PaintEdgeCore(h.Get(), grey, true);
    PlaceArrows(*edges);

    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    for (const auto& [index, node] : nodeObjects) {
        const engine::Vec3 p = node->position();
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    ApplyBoardView(world(), FitFigure(minX, minY, maxX, maxY));
}

void DrawPlayGround::PlaceArrows(const GameClass::TotalLineLine& edges) {
    // An arrow sits on its own line: in the middle of an edge drawn once, a third of the way
    // along each copy of an edge drawn twice, so that the two arrows never share one spot.
    std::vector<EdgeEnds> ends;
    for (const Line& l : edges.CurrentLevelLines) ends.push_back({l.StartIndex(), l.EndIndex()});
    std::vector<float> along(edges.LineObjects.size(), 0.5f);
    for (const auto& [first, second] : FindSameLines(ends)) {
        const auto a = static_cast<std::size_t>(first), b = static_cast<std::size_t>(second);
        if (a >= along.size() || b >= along.size()) continue;
        // Each copy's place is counted from its own start: copies that run opposite ways take
        // the same fraction to land apart.
        const bool opposite = ends[a].start == ends[b].end && ends[a].end == ends[b].start;
        along[a] = 1 / 3.0f;
        along[b] = opposite ? 1 / 3.0f : 2 / 3.0f;
    }
    // Where two edges cross at their arrows (the diagonals of a square, say), the later arrow
    // slides along its own edge until it is clear of the arrows already placed.
    std::vector<engine::Vec3> placed;
    for (std::size_t k = 0; k < edges.LineObjects.size(); ++k) {
        engine::SceneObject* edge = edges.LineObjects[k].Get();
        engine::SceneObject* arrow = edge ? edge->FindChild("Arrow") : nullptr;
        const auto* line = edge ? edge->Get<engine::LineView>() : nullptr;
        if (!arrow || !line) continue;
        float clearance = 0.3f;
        const auto* sprite = arrow->Get<engine::SpriteView>();
        if (sprite && sprite->sprite) {
            const engine::Vec2 size = sprite->sprite->WorldSize() * arrow->scaleInParent().x;
            clearance = std::max(size.x, size.y) * 0.6f;
        }
        const engine::Vec3 p0 = line->GetPosition(0), p1 = line->GetPosition(1);
        engine::Vec3 spot = p0 + (p1 - p0) * along[k];
        for (float shift : {0.0f, 0.12f, -0.12f, 0.2f, -0.2f, 0.28f, -0.28f}) {
            const float t = std::clamp(along[k] + shift, 0.2f, 0.8f);
            const engine::Vec3 candidate = p0 + (p1 - p0) * t;
            bool clear = true;
            for (const engine::Vec3& q : placed)
                if ((q - candidate).Length() < clearance) clear = false;
            if (clear) {
                spot = candidate;
                break;
            }
        }
        arrow->SetPosition(spot);
        placed.push_back(spot);
    }
}

}  // namespace CtrlManager
