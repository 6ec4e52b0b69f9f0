// The fill board in a headless world: layout, the controller chosen, play by touches,
// completion, undo, restart and hints.
#include <gtest/gtest.h>

#include <cmath>

#include "board_scene_fixture.h"
#include "game/board/board_palette.h"
#include "game/board/draw_line.h"
#include "game/tutorial/teach_manager.h"
#include "platform/render/line_view.h"
#include "support/log_capture.h"

using namespace board_test;

namespace {
// 5 wide, a 5 x 4 block with a hole at 11 (row 2, column 1); 19 cells.
const FillLevel kLevel = ParseFill({"1 2 3 4 5", "10 9 8 7 6", "11 . 15 16 17", "12 13 14 19 18"});

// Turns the stored level round, from "which order has this cell" to "which cell comes at this
// order". The order values have to be 1 to n with none repeated, since each one less 1 is used
// unchecked as a position. In kLevel order 6 belongs to cell 9, so cells[5] is 9, and the whole
// list starts 0, 1, 2, 3, 4, 9, 8, 7.
std::vector<int> SolutionCells(const FillLevel& level) {
    std::vector<int> cells(level.indices.size());
    for (std::size_t k = 0; k < level.indices.size(); ++k)
        cells[static_cast<std::size_t>(level.orderValues[k] - 1)] = level.indices[k];
    return cells;
}

// Puts kLevel on the board before each test and keeps its solution in `cells`, so tests can speak
// of "the sixth cell" without knowing the layout. `cells` counts from 0 while DragSolution counts
// from 1: DragSolution(6) ends on cells[5].
class FillBoard : public BoardScene {
  protected:
    // The level has to be stored before Enter looks for it. The asserts are fatal, so if the board
    // does not come up the test body is skipped instead of running on a null controller.
    void SetUp() override {
        StoreFill(1, 5, kLevel);
        ASSERT_TRUE(Enter(Mode::Fill, 1, 5));
        ASSERT_NE(Controller(), nullptr);
        cells = SolutionCells(kLevel);
    }
    // Drags along the solution from its first cell to cell number `upTo` (1-based), then lifts.
    void DragSolution(int upTo) {
        Down(CellAt(cells[0]));
        // With upTo 1 the loop does not run and the stroke is a plain tap on the first cell;
        // values above 19 would read past `cells`.
        for (int k = 1; k < upTo; ++k) Move(CellAt(cells[static_cast<std::size_t>(k)]));
        Up();
    }
    // Counts segments still in the scene. A removed one goes only at the end of the frame, so step
    // the world after a cut or an undo before trusting this number.
    int SegmentCount() { return world.Find("TotalLineManager")->ChildCount(); }
    // Cells are named by their index, and part 1 of a cell is the sprite that carries its colour;
    // the disc read in the night theme test is part 0.
    engine::Color Face(int index) {
        return GameClass::PartSprite(
                   world.Find("TotalFillManager")->FindChild(std::to_string(index)), 1)
            ->color;
    }
    std::vector<int> cells;
};
}  // namespace

TEST_F(FillBoard, LayoutCentresTheBlockAndMarksTheStartCell) {
    const engine::Vec2 first = CellAt(0);
    EXPECT_FLOAT_EQ(first.x, -4.0f);
    EXPECT_FLOAT_EQ(first.y, 4.0f);  // shifted down by half a spacing
    // Five columns from -4 to 4 put neighbouring cells 2 units apart.
    EXPECT_FLOAT_EQ(CellAt(4).x, 4.0f);
    auto* holder = world.Find("TotalFillManager");
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->ChildCount(), 19);
    EXPECT_EQ(world.Find("TotalSquareManager")->ChildCount(), 1);
    // A hole is named by its grid index like a cell: row 2, column 1 on a board 5 wide gives 2 * 5
    // + 1 = 11.
    EXPECT_EQ(world.Find("TotalSquareManager")->GetChild(0)->name, "11");
    EXPECT_EQ(world.Find("playPanel"), nullptr) << "the builder removes itself";
    const engine::SceneObject* start = holder->FindChild("0");
    EXPECT_TRUE(GameClass::PartShown(start, 2));
    const engine::Color pack = CtrlManager::CurrentBoardPalette().pack;
    // The mark's alpha is still changing at this moment, so it is set to 1 on the sprite's side
    // and only the hue is compared.
    EXPECT_EQ(GameClass::PartSprite(start, 2)->color.WithAlpha(1), pack) << "fading in";
    EXPECT_EQ(Face(0), pack);
    EXPECT_EQ(Face(1), CtrlManager::CurrentBoardPalette().unvisited);
    EXPECT_FALSE(GameClass::PartShown(holder->FindChild("1"), 2));
    EXPECT_EQ(Const().GameState, ConstDataParameter::GameStyle::Game);
    EXPECT_TRUE(Const().CanPress);
    EXPECT_NE(world.Find("CtrlManager"), nullptr);
    EXPECT_NE(world.Find("PoolManager"), nullptr);
}

TEST_F(FillBoard, DraggingTheSolutionCompletesOnceAndTurnsTouchesOff) {
    DragSolution(static_cast<int>(cells.size()));
    EXPECT_EQ(host->overs, 1);
    EXPECT_FALSE(Const().CanPress);
    // A path of 19 cells has 18 joins, one segment for each.
    EXPECT_EQ(SegmentCount(), 18);
    EXPECT_NE(world.Find("TotalLineManager")->FindChild("[0,1] line"), nullptr);
    // Further touches change nothing.
    Down(CellAt(cells[3]));
    Up();
    EXPECT_EQ(Controller()->fillPath().TotalFillList.size(), cells.size());
    EXPECT_EQ(host->overs, 1);
}

TEST_F(FillBoard, CutBackRemovesSegmentsAndGreysTheCells) {
    DragSolution(6);
    EXPECT_EQ(SegmentCount(), 5);
    EXPECT_EQ(Face(cells[5]), CtrlManager::CurrentBoardPalette().pack);
    // Pressing a cell that is already in the path cuts the path back to it: six cells with five
    // segments become three cells with two, and cells[5] is no longer visited.
    Down(CellAt(cells[2]));
    Up();
    world.Step();  // segments go at the end of the frame
    EXPECT_EQ(SegmentCount(), 2);
    EXPECT_EQ(Face(cells[5]), CtrlManager::CurrentBoardPalette().unvisited);
    EXPECT_EQ(Controller()->fillPath().TotalFillList.size(), 3u);
}

TEST_F(FillBoard, TouchesOffTheBoardAreaOrWithTwoFingersDoNothing) {
    Down(CellAt(cells[0]));
    world.input().InjectDown(1, session.ToScreen(CellAt(cells[1])));
    world.Step();
    // The first finger moves onto a neighbour that would normally extend the path; with the second
    // finger down the path stays at its one cell.
    world.input().InjectMove(0, session.ToScreen(CellAt(cells[1])));
    world.Step();
    EXPECT_EQ(Controller()->fillPath().TotalFillList.size(), 1u);
    // Without the touch area under the board, touches do not count.
    world.Find("BoardTouchArea")->SetActiveFlag(false);
    // Lifting the second finger first leaves the missing touch area as the only thing that can
    // hold back the next move.
    world.input().InjectUp(1);
    world.Step();
    world.Step();
    Move(CellAt(cells[1]));
    EXPECT_EQ(Controller()->fillPath().TotalFillList.size(), 1u);
}

TEST_F(FillBoard, UndoRestoresEarlierTouchesWithTheirSegments) {
    DragSolution(3);  // snapshot [1..3]
    // Pressing the head again cuts nothing off and lets the stroke go on from there. Each lift
    // stores one snapshot, so the two strokes take two undos: the first goes back to three cells,
    // the second to an empty path.
    Down(CellAt(cells[2]));
    Move(CellAt(cells[3]));
    Move(CellAt(cells[4]));
    Up();  // snapshot [1..5]
    Controller()->GoBack();
    world.Step();
    EXPECT_EQ(Controller()->fillPath().TotalFillList,
              (std::vector<int>{cells[0], cells[1], cells[2]}));
    EXPECT_EQ(SegmentCount(), 2);
    EXPECT_EQ(Face(cells[4]), CtrlManager::CurrentBoardPalette().unvisited);
    Controller()->GoBack();
    world.Step();
    EXPECT_TRUE(Controller()->fillPath().TotalFillList.empty());
    EXPECT_EQ(SegmentCount(), 0);
}

TEST_F(FillBoard, HintsRevealFiveCellsAndKeepTheirProgressOverRestart) {
    Controller()->GetPrompt();
    EXPECT_FALSE(Const().CanPress);
    // The two waits lie on either side of the end of the strokes: after 55 steps touches are still
    // off, after 65 they are on again.
    Wait(55);  // five strokes of 0.2 s, one after another
    EXPECT_FALSE(Const().CanPress);
    Wait(10);
    EXPECT_TRUE(Const().CanPress);
    EXPECT_EQ(Controller()->promptObjects().size(), 6u);
    EXPECT_NE(world.Find("CtrlManager")->FindChild("[0,1] prompt Line"), nullptr);
    Controller()->Clear();
    Controller()->GetPrompt();
    Wait(90);
    // Clear empties the board but not the hint progress, so the second hint adds five objects to
    // the first six instead of showing the same ones again. Ten of the eighteen joins are then
    // shown, which is why the hints are not over yet.
    EXPECT_EQ(Controller()->promptObjects().size(), 11u);
    EXPECT_FALSE(GameGlobal::instance().isPromptOver);
    // The player can still play the whole board after hints.
    DragSolution(static_cast<int>(cells.size()));
    EXPECT_EQ(host->overs, 1);
}

TEST_F(FillBoard, AHintKeepsThePathAndShowsTheWayOnFromItsHead) {
    DragSolution(3);
    Controller()->GetPrompt();
    Wait(70);
    EXPECT_EQ(Controller()->fillPath().TotalFillList,
              (std::vector<int>{cells[0], cells[1], cells[2]}));
    EXPECT_EQ(SegmentCount(), 2);
    CtrlManager::BoardMoves next;
    // The five moves expected are those after the head: with cells 0, 1, 2 drawn they are 3, 4, 9,
    // 8, 7.
    for (std::size_t k = 3; k < 8; ++k) next.push_back({cells[k], false});
    EXPECT_EQ(Controller()->HintedMoves(), next);
    const std::string from = std::to_string(cells[2]), to = std::to_string(cells[3]);
    EXPECT_NE(world.Find("CtrlManager")->FindChild("[" + from + "," + to + "] prompt Line"),
              nullptr);
    // Undo still goes back over the player's own steps.
    Controller()->GoBack();
    EXPECT_TRUE(Controller()->fillPath().TotalFillList.empty());
}

// Cell 4 touches only 3 and 9. With 3 already passed it can only be the last cell, reached from 9,
// so stepping onto 9 early spoils the board. From 8 there is still a way: 7, 6, 5, 10, 15, 16, 17,
// 12, 13, 18, 19, 14, 9, 4.
TEST_F(FillBoard, AHintOnAPathThatCannotBeFinishedMarksTheWrongStepAndOffersToTakeItBack) {
    // Along the top row, down at its fourth cell and right: the corner cell above is cut off.
    const std::vector<int> stuck{0, 1, 2, 3, 8, 9};
    Down(CellAt(stuck[0]));
    for (std::size_t k = 1; k < stuck.size(); ++k) Move(CellAt(stuck[k]));
    Up();
    // A copy, compared again after the take-back is undone: taking back and undoing must leave the
    // history as it was, without an extra snapshot.
    const std::vector<std::vector<int>> snapshots = Controller()->fillPath().SaveList;
    Wait(60);  // the cells have grown in
    // Measured only once the cells are full size; a scale read while they grow would be too small,
    // and the growth itself would pass for a pulse.
    const float baseScale = world.Find("TotalFillManager")->FindChild("9")->scaleInParent().x;
    Controller()->GetPrompt();
    EXPECT_TRUE(Const().CanPress);
    EXPECT_EQ(Controller()->fillPath().TotalFillList, stuck) << "nothing is wiped";
    EXPECT_TRUE(Controller()->HintedMoves().empty());
    ASSERT_EQ(host->notices.size(), 1u);
    EXPECT_NE(host->notices[0].find("finish"), std::string::npos);
    ASSERT_TRUE(Controller()->OffersTakeBack());
    Wait(10);
    // The step onto 9 went wrong: it pulses.
    engine::SceneObject* wrong = nullptr;
    for (const auto& h : world.FindFirstComponent<GameClass::TotalFillNode>()->FillObjects)
        if (h.Get()->Get<GameClass::AddFillNode>()->CurrentIndex == 9) wrong = h.Get();
    ASSERT_NE(wrong, nullptr);
    EXPECT_GT(wrong->scaleInParent().x, 1.05f * baseScale);
    // Taken up, the path goes back to before that step, as one undo step.
    Controller()->GetPrompt();
    EXPECT_EQ(Controller()->fillPath().TotalFillList, (std::vector<int>{0, 1, 2, 3, 8}));
    EXPECT_FALSE(Controller()->OffersTakeBack());
    Controller()->GoBack();
    EXPECT_EQ(Controller()->fillPath().TotalFillList, stuck);
    EXPECT_EQ(Controller()->fillPath().SaveList, snapshots);
    // From the last good cell the hints show a way that finishes the board.
    Controller()->GetPrompt();  // stuck again: the offer
    Controller()->GetPrompt();  // taken up
    // Fourteen cells remain after 8 and a hint shows at most five, so three hints are enough (5 +
    // 5 + 4); the limit of four stops the loop if the hints lead nowhere.
    for (int hint = 0; hint < 4 && host->overs == 0; ++hint) {
        Controller()->GetPrompt();
        Wait(90);
        const CtrlManager::BoardMoves way = Controller()->HintedMoves();
        ASSERT_FALSE(way.empty());
        Down(CellAt(Controller()->fillPath().TotalFillList.back()));
        for (const CtrlManager::BoardMove& m : way) Move(CellAt(m.index));
        Up();
    }
    EXPECT_EQ(host->overs, 1);
}

TEST_F(FillBoard, HolesTurnEveryThreeSecondsUntilStopped) {
    engine::SceneObject* hole = world.Find("TotalSquareManager")->GetChild(0);
    Wait(170);
    EXPECT_EQ(hole->rotationInParent(), 0.0f);
    Wait(30);  // 3.5 s after the holder was made: half-way through a turn
    const float angle = hole->rotationInParent();
    EXPECT_GT(angle, 0.0f);
    EXPECT_LT(angle, 360.0f);
    EXPECT_EQ(angle, std::floor(angle)) << "whole degrees";
    // Stopped in the middle of a turn, so the hole has to keep this exact angle through a wait
    // longer than the three-second interval.
    world.FindFirstComponent<GameClass::TotalFillSquare>()->CancelInvokeMethod();
    Wait(400);
    EXPECT_EQ(hole->rotationInParent(), angle) << "the turn is killed and no new one starts";
}

TEST_F(FillBoard, DeleteManagerRemovesTheWholeBoard) {
    DragSolution(4);
    Controller()->DeleteManager();
    world.Step();
    // The search takes in inactive objects too, so a board that was merely hidden would fail here.
    for (const char* name : {"TotalFillManager", "TotalLineManager", "TotalSquareManager",
                             "CtrlManager", "PoolManager"})
        EXPECT_EQ(world.FindIncludingInactive(name), nullptr) << name;
}

TEST_F(BoardScene, TutorialLevelsGetTheTutorialController) {
    struct Case {
        Mode mode;
        int pack, level;
        bool tutorial;
    } cases[] = {
        {Mode::Fill, 0, 1, true},  {Mode::Fill, 0, 2, true}, {Mode::Fill, 0, 3, false},
        {Mode::Fill, 1, 1, false}, {Mode::Line, 0, 2, true}, {Mode::Line, 0, 3, false},
    };
    for (const Case& c : cases) {
        // Both kinds of level are stored under the same pack and number, so the one setup serves
        // whichever mode the case enters.
        StoreFill(c.pack, c.level, kLevel);
        LineData line;
        line.Nodes = {Node(100, 0, 1), Node(110, 0, 2)};
        line.Lines = {Line(100, 110, 0)};
        StoreLine(c.pack, c.level, line);
        ASSERT_TRUE(Enter(c.mode, c.pack, c.level));
        const bool teach = world.FindFirstComponent<CtrlManager::TeachManager>() != nullptr;
        EXPECT_EQ(teach, c.tutorial) << c.pack << ":" << c.level;
        EXPECT_EQ(Controller() != nullptr, !c.tutorial) << c.pack << ":" << c.level;
        EXPECT_EQ(Const().GameState, c.tutorial ? ConstDataParameter::GameStyle::Teach
                                                : ConstDataParameter::GameStyle::Game);
        // An empty scene clears away this case's board and controller, so the next case cannot
        // find them by its component search.
        world.LoadScene([](engine::World&) {});
    }
}

TEST_F(BoardScene, NightThemeShowsVisitedCellsWithThePackDisc) {
    GameGlobal::instance().sceneType = 0;
    StoreFill(1, 5, kLevel);
    ASSERT_TRUE(Enter(Mode::Fill, 1, 5));
    const std::vector<int> path = SolutionCells(kLevel);
    auto* holder = world.Find("TotalFillManager");
    auto disc = [&](int index) {
        const auto* sprite = GameClass::PartSprite(holder->FindChild(std::to_string(index)), 0);
        return sprite && sprite->sprite ? sprite->sprite->path : std::string();
    };
    EXPECT_EQ(disc(path[1]), "Sprites/icon/q0");
    EXPECT_EQ(world.Find("TotalSquareManager")->GetChild(0)->Get<engine::SpriteView>()->color,
              engine::Color::Black());
    Down(CellAt(path[0]));
    Move(CellAt(path[1]));
    Move(CellAt(path[2]));
    EXPECT_EQ(disc(path[2]), "Sprites/icon/q2");
    EXPECT_TRUE(GameClass::PartShown(holder->FindChild(std::to_string(path[2])), 1));
    // Moving back onto the cell before the head takes the head off the path, and its disc returns
    // to the unvisited one.
    Move(CellAt(path[1]));
    EXPECT_EQ(disc(path[2]), "Sprites/icon/q0");
}

// Each case breaks one thing in the level. The grid is 5 by 5 here, with indices 0 to 24, so 25
// and -1 are the nearest wrong values on either side.
TEST_F(BoardScene, BrokenFillLevelsAreRefusedWithoutABoard) {
    FillLevel wide = kLevel;
    wide.width = 4;
    struct Case {
        const char* name;
        FillLevel level;
    } cases[] = {
        {"a width with no layout", wide},
        {"no cells", FillLevel{5, {}, {}}},
        {"a cell one past the grid", FillLevel{5, {0, 1, 25}, {1, 2, 3}}},
        {"a cell before the grid", FillLevel{5, {-1, 0}, {1, 2}}},
    };
    int level = 7;
    for (const Case& c : cases) {
        // A new capture for each case, so a message logged for an earlier level cannot satisfy
        // this one.
        test_support::LogCapture log;
        StoreFill(2, level, c.level);
        EXPECT_FALSE(Enter(Mode::Fill, 2, level)) << c.name;
        EXPECT_TRUE(log.HasLineContaining("cannot be laid out")) << c.name;
        EXPECT_EQ(Controller(), nullptr) << c.name;
        ++level;
    }
}
