// The line board in a headless world: re-centring, nodes, edges, arrows, twice-drawn edges,
// the edge lessons, play by touches, undo, restart and hints.
#include <gtest/gtest.h>

#include <cmath>

#include "board_scene_fixture.h"
#include "game/board/board_palette.h"
#include "game/board/board_view.h"
#include "game/board/draw_line.h"
#include "game/board/draw_play_ground.h"
#include "game/board_controllers.h"
#include "game/rules/line_lattice.h"
#include "platform/render/line_view.h"

using namespace board_test;

namespace {
// Packs a lattice cell into one index, 64 columns to a row: row 26, column 38 gives 38 + 64 * 26 =
// 1702. A larger row lies lower on the board, so c is below b.
constexpr int At(int row, int column) {
    return column + 64 * row;
}

// A square a-b-c-d around the lattice centre, already centred; b reverses. Edges in solution
// order: a->b, b->c (one-way), c->d, d->a, a->d (twice drawn with the one before).
const int A = At(26, 26), B = At(26, 38), C = At(38, 38), D = At(38, 26);
LineData Square() {
    LineData data;
    data.Nodes = {Node(A, 0, 1), Node(B, 0, 2), Node(D, 0, 4), Node(C, 0, 3)};
    // Puts the nodes in ascending index order: a 1690, b 1702, d 2458, c 2470. The edges below
    // keep their own order.
    std::sort(data.Nodes.begin(), data.Nodes.end(),
              [](const Node& x, const Node& y) { return x.LogicIndex() < y.LogicIndex(); });
    // An edge's place in this list is its number for Edge(k) and DrawLineIndex, so reordering it
    // changes what the tests expect. A last argument of 1 makes the edge one-way, from the first
    // node to the second.
    data.Lines = {Line(A, B, 0), Line(B, C, 1), Line(C, D, 0), Line(D, A, 0), Line(A, D, 0)};
    return data;
}

class LineBoard : public BoardScene {
  protected:
    void SetUp() override {
        StoreLine(3, 12, Square());
        ASSERT_TRUE(Enter(Mode::Line, 3, 12));
        ASSERT_NE(Controller(), nullptr);
    }
    engine::LineView* Edge(int k) {
        return world.Find("TotalLineManager")->GetChild(k)->Get<engine::LineView>();
    }
    void Stroke(std::initializer_list<int> nodes) {
        bool first = true;
        for (int n : nodes) {
            if (first)
                Down(NodeAt(n));
            else
                Move(NodeAt(n));
            first = false;
        }
    }
    engine::Color Pack() { return CtrlManager::CurrentBoardPalette().pack; }
    // An edge not drawn: its line in the outline colour (its core in the grey fill).
    engine::Color Grey() { return CtrlManager::CurrentBoardPalette().unvisitedEdge; }
};
}  // namespace

TEST_F(LineBoard, LayoutPlacesNodesOnTheLatticeWithGreyEdges) {
    EXPECT_EQ(NodeAt(A).x, CtrlManager::LatticePosition(A).x);
    EXPECT_EQ(NodeAt(C).y, CtrlManager::LatticePosition(C).y);
    auto* edges = world.Find("TotalLineManager");
    ASSERT_EQ(edges->ChildCount(), 5);
    EXPECT_EQ(edges->GetChild(1)->name,
              "[" + std::to_string(B) + "," + std::to_string(C) + "] line");
    for (int k = 0; k < 5; ++k) EXPECT_EQ(Edge(k)->startColor, Grey()) << k;
    EXPECT_EQ(GameClass::PartSprite(NodeObject(A), 0)->color.WithAlpha(1), Pack()) << "fading in";
    // The one-way edge b->c runs straight down: its arrow is turned by -90 degrees.
    ASSERT_NE(edges->GetChild(1)->FindChild("Arrow"), nullptr);
    EXPECT_FLOAT_EQ(edges->GetChild(1)->FindChild("Arrow")->rotationInParent(), -90.0f);
    EXPECT_EQ(edges->GetChild(0)->FindChild("Arrow"), nullptr);
    // d->a and a->d: two lines 0.2 apart and 0.2 wide, side by side.
    EXPECT_FLOAT_EQ(Edge(3)->startWidth, 0.2f);
    EXPECT_FLOAT_EQ(Edge(4)->startWidth, 0.2f);
    // Each of them holds its own core, as an edge drawn once does.
    for (int k : {0, 3, 4}) {
        const engine::SceneObject* core = edges->GetChild(k)->FindChild(CtrlManager::kEdgeCore);
        ASSERT_NE(core, nullptr) << k;
        EXPECT_TRUE(core->activeFlag()) << k;
    }
    EXPECT_FLOAT_EQ(Edge(0)->startWidth, 0.2f);
    EXPECT_NEAR(std::abs(Edge(3)->GetPosition(0).x - Edge(4)->GetPosition(1).x), 0.2f, 1e-5);
}

TEST_F(LineBoard, DrawingEveryEdgeCompletesOnce) {
    Stroke({A, B, C, D, A, D});
    Up();
    EXPECT_EQ(host->overs, 1);
    EXPECT_FALSE(Const().CanPress);
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(Edge(k)->startColor, Pack()) << k;
        EXPECT_FLOAT_EQ(Edge(k)->GetPosition(0).z, 10.0f) << k;
    }
    const auto* record = Controller()->drawLine();
    // From d to a the stroke takes edge 3, the first listed of the pair; the way back to d then
    // takes edge 4.
    EXPECT_EQ(record->DrawLineIndex, (std::vector<int>{0, 1, 2, 3, 4}));
    // The start point and one more for each of the five edges.
    EXPECT_EQ(record->Points.size(), 6u);
    EXPECT_TRUE(
        world.FindFirstComponent<GameClass::TotalLineLine>()->CurrentLevelLines[4].IsConnect());
}

TEST_F(LineBoard, OneWayEdgeAgainstItsArrowAndTouchesOffTheNodeAreaAreIgnored) {
    Stroke({C, B});  // c is joined to b only by b->c
    Up();
    EXPECT_TRUE(Controller()->drawLine()->DrawLineIndex.empty());
    // c was accepted as the start through its two-way edge to d; only the step to b was refused.
    EXPECT_EQ(Controller()->drawLine()->Points.size(), 1u);
    // Above y = 8 nothing is hit and the rubber band stays.
    Down({NodeAt(B).x, 8.5f});
    // A zero vector is the resting value of the band's free end.
    EXPECT_EQ(Controller()->rubberBand()->Get<engine::LineView>()->GetPosition(1), engine::Vec3{});
    Up();
    EXPECT_FALSE(Controller()->rubberBand()->activeFlag()) << "lifting hides the rubber band";
    // There have been two lifts, and both count although neither touch drew an edge.
    EXPECT_EQ(host->handsHidden, 2) << "every lift hides the hand";
}

TEST_F(LineBoard, RubberBandFollowsTheFingerFromTheStrokeEnd) {
    Down(NodeAt(A));
    Up();
    // With one point, going down away from any node leaves the band alone; moving stretches it.
    Down({NodeAt(A).x + 0.9f, NodeAt(A).y - 0.9f});
    EXPECT_EQ(Controller()->rubberBand()->Get<engine::LineView>()->GetPosition(1), engine::Vec3{});
    Up();
    Down(NodeAt(A));
    // The point is 0.9 off on both axes, about 1.27 from a, so the move reaches no node and only
    // stretches the band.
    const engine::Vec2 off{NodeAt(A).x + 0.9f, NodeAt(A).y - 0.9f};
    Move(off);
    auto* band = Controller()->rubberBand()->Get<engine::LineView>();
    // The stroke has a single point here, so its front is also the end from which the band
    // stretches.
    EXPECT_EQ(band->GetPosition(0), Controller()->drawLine()->Points.front());
    EXPECT_NEAR(band->GetPosition(1).x, off.x, 1e-3);
    Move(NodeAt(B));
    EXPECT_EQ(band->GetPosition(1), engine::Vec3{}) << "a step puts the band back";
}

// Three nodes make two edges. The first undo leaves the points a and b; the second removes the
// last edge and the lone start with it, so no point remains.
TEST_F(LineBoard, UndoTakesBackEdgesAndForgetsTheStartWithTheLast) {
    Stroke({A, B, C});
    Up();
    Controller()->GoBack();
    EXPECT_EQ(Edge(1)->startColor, Grey());
    EXPECT_EQ(Controller()->drawLine()->Points.size(), 2u);
    Controller()->GoBack();
    EXPECT_TRUE(Controller()->drawLine()->Points.empty());
    // The next stroke may start anywhere.
    Stroke({C, D});
    Up();
    // Only edge 2 is recorded, so nothing of the undone stroke is left in the list.
    EXPECT_EQ(Controller()->drawLine()->DrawLineIndex, (std::vector<int>{2}));
}

TEST_F(LineBoard, HintsNumberTheWayOnFromTheStrokesEndAndSurviveRestart) {
    Stroke({A, B, C});
    Up();
    Controller()->GetPrompt();
    EXPECT_EQ(Controller()->stroke().PointNodes, (std::vector<int>{A, B, C})) << "the stroke stays";
    EXPECT_NE(Edge(0)->startColor, Grey());
    EXPECT_FALSE(Const().CanPress);
    Wait(60 * 2 + 10);  // the third number shows 2.1 s after the hint
    EXPECT_TRUE(Const().CanPress);
    auto numbers = [&](int node) {
        return NodeObject(node)->Get<GameClass::AddLineNode>()->ShowList;
    };
    // From the stroke's end, the next two edges: C, then D, then A.
    EXPECT_EQ(numbers(C), (std::vector<int>{1}));
    EXPECT_EQ(numbers(D), (std::vector<int>{2}));
    EXPECT_EQ(numbers(A), (std::vector<int>{3}));
    EXPECT_TRUE(numbers(B).empty());
    EXPECT_EQ(GameClass::PartText(NodeObject(A), 3)->text, "3");
    EXPECT_TRUE(GameClass::PartShown(NodeObject(A), 3));
    Controller()->Clear();
    EXPECT_EQ(numbers(A), (std::vector<int>{3}));
    // After a restart the way is numbered from its start, the rest of it with it.
    Controller()->GetPrompt();
    Wait(200);
    EXPECT_TRUE(GameGlobal::instance().isPromptOver);
    EXPECT_EQ(numbers(A), (std::vector<int>{1, 5}));
    EXPECT_EQ(numbers(D), (std::vector<int>{4, 6}));
    Wait(60);
    const std::string shown = GameClass::PartText(NodeObject(D), 3)->text;
    Wait(60);
    EXPECT_NE(GameClass::PartText(NodeObject(D), 3)->text, shown) << "two numbers alternate";
    Stroke({A, B, C, D, A, D});
    EXPECT_EQ(host->overs, 1);
}

// The short stroke and the restart come first so that the full stroke runs on a pool that has
// already been used.
TEST_F(LineBoard, AfterRestartEveryNodePassedKeepsItsMarkAndTheEndMarkerIsItsOwn) {
    Stroke({A, B});
    Up();
    Controller()->Clear();
    Stroke({A, B, C, D, A, D});
    Up();
    ASSERT_EQ(host->overs, 1);
    engine::SceneObject* pool = world.Find("PoolManager");
    engine::SceneObject* marker = Controller()->endMarker();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->position().xy(), NodeAt(D));
    for (int node : {B, C, D, A}) {
        int copies = 0;
        // The end marker shares d with that node's own mark, so it is left out of the count;
        // inactive pool objects do not count either.
        for (engine::SceneObject* copy : pool->children())
            if (copy != marker && copy->activeFlag() && copy->position().xy() == NodeAt(node))
                ++copies;
        // At least one, since the stroke passes a and d twice and may leave more than one copy
        // there.
        EXPECT_GE(copies, 1) << "node " << node;
    }
}

TEST_F(LineBoard, DeleteManagerRemovesTheWholeBoard) {
    Stroke({A, B});
    Controller()->DeleteManager();
    // The objects are gone only after the world steps. The search includes inactive ones, so
    // merely hiding the board would not pass.
    world.Step();
    for (const char* name :
         {"TotalNodeManager", "TotalLineManager", "DrawLine", "CtrlManager", "PoolManager"})
        EXPECT_EQ(world.FindIncludingInactive(name), nullptr) << name;
}

TEST_F(BoardScene, ReversingNodeTurnsArrowsBothWays) {
    // b reverses; c->b is one-way into b and turns to b->c on arrival.
    LineData data;
    // The 2 as second argument makes b a reversing node; 0 is an ordinary one.
    data.Nodes = {Node(A, 0, 1), Node(B, 2, 2), Node(C, 0, 3)};
    data.Lines = {Line(A, B, 0), Line(C, B, 1), Line(C, A, 0)};
    StoreLine(4, 3, data);
    ASSERT_TRUE(Enter(Mode::Line, 4, 3));
    // The pointer is taken before the stroke and read again after it, so the same arrow object
    // must be turned in place.
    auto* arrow = world.Find("TotalLineManager")->GetChild(1)->GetChild(0);
    const float laid = arrow->rotationInParent();
    EXPECT_FLOAT_EQ(laid, 90.0f);  // c lies below b
    Down(NodeAt(A));
    Move(NodeAt(B));
    EXPECT_FLOAT_EQ(arrow->rotationInParent(), -90.0f);
    // This step is possible only because arriving at b turned the edge. With a-b and c-a it makes
    // all three edges drawn.
    Move(NodeAt(C));
    Move(NodeAt(A));
    EXPECT_EQ(host->overs, 1);
}

TEST_F(BoardScene, OnlyReversingNodesShowTheirRing) {
    LineData data;
    data.Nodes = {Node(A, 0, 1), Node(B, 2, 2), Node(C, 0, 3)};
    // Both edges are two-way, so the ring must depend on the kind of node and not on arrows.
    data.Lines = {Line(A, B, 0), Line(B, C, 0)};
    StoreLine(4, 5, data);
    ASSERT_TRUE(Enter(Mode::Line, 4, 5));
    auto* nodes = world.Find("TotalNodeManager");
    ASSERT_NE(nodes, nullptr);
    for (int index : {A, B, C}) {
        engine::SceneObject* node = nodes->FindChild(std::to_string(index));
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->GetChild(2)->activeFlag(), index == B) << index;
    }
}

TEST_F(BoardScene, LineLevelIsReCentredOnceUntilThePackIsChosenAgain) {
    LineData data;
    data.Nodes = {Node(At(30, 20), 0, 1), Node(At(40, 50), 0, 2)};
    data.Lines = {Line(At(30, 20), At(40, 50), 0)};
    StoreLine(2, 9, data);
    ASSERT_TRUE(Enter(Mode::Line, 2, 9));
    // Rows 30 to 40 and columns 20 to 50 both have their middle at 35, and the lattice centre is
    // 32. The shift is 3 columns and 3 rows, 3 + 3 * 64 = 195, which takes 1940 to 1745.
    const int moved = At(30, 20) - (3 + 192);
    // Levels count from 1 and the store from 0, so level 9 is entry 8. The move is written into
    // the store itself, for nodes and edges alike.
    EXPECT_EQ(Store().LineDatas[2][8].Nodes[0].LogicIndex(), moved);
    EXPECT_EQ(Store().LineDatas[2][8].Lines[0].EndIndex(), At(40, 50) - 195);
    EXPECT_EQ(NodeAt(moved).x, CtrlManager::LatticePosition(moved).x);
    // Leaving and entering again without choosing the pack: no second move.
    Controller()->DeleteManager();
    world.Step();
    // The builder is attached by hand because Enter would choose the pack again. Its host and
    // controllers are set before the world steps.
    auto* builder = world.CreateObject("playPanel")->Attach<CtrlManager::DrawPlayGround>();
    builder->host = host;
    builder->makeController = CtrlManager::StandardControllers();
    world.StepFrames(2);
    EXPECT_EQ(Store().LineDatas[2][8].Nodes[0].LogicIndex(), moved);
}

TEST_F(BoardScene, EdgeLessonsShowOnEasyLevelsTenAndTwenty) {
    LineData data;
    data.Nodes = {Node(A, 0, 1), Node(B, 0, 2)};
    data.Lines = {Line(A, B, 1)};
    // The first flag belongs to the lesson of level 10, the second to that of level 20. A lesson
    // needs the entered level to be the newest open one: replaying 10 with 11 open shows nothing.
    struct Case {
        int open, level;
        std::vector<std::pair<bool, bool>> panels;
    } cases[] = {{10, 10, {{true, false}}}, {20, 20, {{false, true}}}, {11, 10, {}}, {10, 11, {}}};
    for (const Case& c : cases) {
        // The host outlives each round, so panels from the previous case would otherwise be
        // counted again.
        host->teachingPanels.clear();
        Store().LineLevels[0].OpenLevel = c.open;
        StoreLine(0, c.level, data);
        ASSERT_TRUE(Enter(Mode::Line, 0, c.level));
        EXPECT_EQ(host->teachingPanels, c.panels) << c.open << " " << c.level;
        Controller()->DeleteManager();
        world.Step();
    }
}
