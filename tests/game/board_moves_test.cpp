// Moves as values: every input (a finger, the keys, a resumed board, a hint followed, the
// lesson's hand) reaches the board as the same moves and leaves the same board; undo and redo
// over the rules.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>

#include "game/board/draw_line.h"
#include "game/play/line_key_picks.h"
#include "game/rules/board_rules.h"
#include "game/rules/solution_replay.h"
#include "game/tutorial/lesson_fill_keys.h"
#include "game/tutorial/lesson_key_picks.h"
#include "tutorial_fixture.h"

using namespace board_test;
using CtrlManager::BoardMove;
using CtrlManager::BoardMoves;
using CtrlManager::BoardRules;

namespace {

// ---- Undo and redo over the rules -------------------------------------------------------

// Line nodes a b c d on a square; b reverses. c->b is one-way and turns to b->c when the
// stroke reaches b.
constexpr int a = 10, b = 11, c = 21, d = 20;
// The stroke a, b, c, d depends on the turn at b: c->b is one-way against it, so the step from b
// to c is possible only once reaching b has turned that edge. The scripts below leave d-a undrawn,
// so the figure is not completed by them.
BoardRules SquareWithReversingNode() {
    using CtrlManager::LineEdge;
    return BoardRules::Line(
        CtrlManager::LineStroke({{a, 0}, {b, CtrlManager::kReversingNode}, {c, 0}, {d, 0}},
                                {LineEdge{a, b, 0, false}, LineEdge{c, b, 1, false},
                                 LineEdge{c, d, 0, false}, LineEdge{d, a, 0, false}}));
}
// The digits give the order of the solution, while the scripts name cells by index: 0 1 2 in the
// upper row and 3 4 5 in the lower. So 5 lies below 2, and 4 lies below 1.
BoardRules ThreeByTwo() {
    return BoardRules::Fill(ParseFill({"1 2 3", "6 5 4"}).cells());
}

// A script over the rules: "d N" goes down on N, "m N" moves onto N, "|" lifts the finger,
// "u" undoes, "r" redoes, "x" restarts.
void Play(BoardRules& rules, const std::string& script) {
    // Words are split at white space, and d and m take the number after them. The flag given to
    // Apply is true for a finger going down and false for a move. A word that matches no branch is
    // skipped without a failure, so a mistyped script plays fewer steps than it shows.
    std::istringstream in(script);
    for (std::string word; in >> word;) {
        if (word == "d" || word == "m") {
            int n = 0;
            in >> n;
            rules.Apply({n, word == "d"});
        } else if (word == "|") {
            rules.EndStroke();
        } else if (word == "u") {
            rules.Undo();
        } else if (word == "r") {
            rules.Redo();
        } else if (word == "x") {
            rules.Clear();
        }
    }
}

// Writes the edges as text for comparison: "10=11" is a drawn edge and "21>11" one still open. The
// ends are printed as stored, so an edge that has been turned reads differently even while
// undrawn.
std::string Edges(const BoardRules& rules) {
    std::string out;
    for (const auto& e : rules.stroke().Edges)
        out += std::to_string(e.StartIndex) + (e.IsConnect ? "=" : ">") +
               std::to_string(e.EndIndex) + " ";
    return out;
}

TEST(BoardRulesRedo, UndoRedoAndANewMove) {
    struct Case {
        const char* name;
        std::function<BoardRules()> board;
        const char* script;
        std::vector<int> path;
        bool canRedo;
        const char* sameAs;  // a script whose board this one must equal (edges and turns)
    };
    const Case cases[] = {
        {"fill: undo then redo lays the stroke again",
         ThreeByTwo,
         "d 0 m 1 m 2 | m 5 | u r",
         {0, 1, 2, 5},
         false,
         "d 0 m 1 m 2 m 5 |"},
        {"fill: two undos, two redos",
         ThreeByTwo,
         "d 0 m 1 | m 2 | m 5 | u u r r",
         {0, 1, 2, 5},
         false,
         "d 0 m 1 m 2 m 5 |"},
        {"fill: redo stops at the newest",
         ThreeByTwo,
         "d 0 m 1 | m 2 | u r r r",
         {0, 1, 2},
         false,
         "d 0 m 1 m 2 |"},
        {"fill: undo to empty, then redo", ThreeByTwo, "d 0 m 1 | u r", {0, 1}, false, "d 0 m 1 |"},
        {"fill: a new move clears redo",
         ThreeByTwo,
         "d 0 m 1 | m 2 | u d 1 m 4 | r",
         {0, 1, 4},
         false,
         "d 0 m 1 m 4 |"},
        {"fill: the head touched again is no move",
         ThreeByTwo,
         "d 0 m 1 | m 2 | u d 1 | r",
         {0, 1, 2},
         false,
         "d 0 m 1 m 2 |"},
        {"fill: restart clears redo", ThreeByTwo, "d 0 m 1 | m 2 | u x r", {}, false, ""},
        {"line: undo and redo over the reversing node",
         SquareWithReversingNode,
         "d 10 m 11 m 21 | u r",
         {a, b, c},
         false,
         "d 10 m 11 m 21"},
        {"line: undo turns the arrow back, redo turns it again",
         SquareWithReversingNode,
         "d 10 m 11 | u u r",
         {a, b},
         false,
         "d 10 m 11"},
        {"line: undo past the start, redo lays start and edge",
         SquareWithReversingNode,
         "d 10 m 11 m 21 | u u r",
         {a, b},
         true,
         "d 10 m 11"},
        {"line: undo then a new edge clears redo",
         SquareWithReversingNode,
         "d 10 m 11 m 21 | u u d 21 m 20 | r",
         {c, d},
         false,
         "d 21 m 20"},
        {"line: the whole board by redo",
         SquareWithReversingNode,
         "d 10 m 11 m 21 m 20 u u u u r r r r",
         {a, b, c, d},
         false,
         "d 10 m 11 m 21 m 20"},
    };
    // On the line board one undo takes back one edge, and undoing the first edge takes the start
    // with it. For "d 10 m 11 m 21 | u u r" the undos remove c, then b together with a; the redo
    // brings back a and b and leaves c waiting, hence canRedo is true. The last case has four
    // undos and four redos for three edges, so the surplus ones must do nothing.
    for (const Case& k : cases) {
        BoardRules rules = k.board();
        Play(rules, k.script);
        EXPECT_EQ(rules.Path(), k.path) << k.name;
        EXPECT_EQ(rules.CanRedo(), k.canRedo) << k.name;
        // The second board reaches the same position without any undo or redo. An empty script
        // leaves it fresh, which is what a restart has to equal.
        BoardRules same = k.board();
        Play(same, k.sameAs);
        EXPECT_EQ(Edges(rules), Edges(same)) << k.name;
        EXPECT_EQ(rules.Path(), same.Path()) << k.name;
    }
}

TEST(BoardRulesRedo, UndoneReversalsAreRestoredExactly) {
    BoardRules rules = SquareWithReversingNode();
    const std::string laidOut = Edges(rules);
    Play(rules, "d 10 m 11");
    EXPECT_NE(Edges(rules), laidOut) << "b turned c->b round";
    Play(rules, "u");
    EXPECT_EQ(Edges(rules), laidOut);
    // The move to 21 is a real check of the redo: c->b is one-way, so the stroke can leave b for c
    // only if redo turned the edge again and did not merely draw a-b.
    Play(rules, "r m 21");
    EXPECT_EQ(rules.Path(), (std::vector<int>{a, b, c})) << "the turned edge is drawn after redo";
}

// ---- Every input makes the same moves -----------------------------------------------------

class MoveInputs : public BoardScene {
  protected:
    void SetUp() override {
        const auto& folder = engine::paths::ShippedDataPath();
        // Only this one file decides whether the tests are skipped. Once it exists, a failure to
        // load any of the files below fails the test.
        if (!std::filesystem::exists(folder / "fill-easy.json")) GTEST_SKIP() << "no levels";
        using LoadDataManager::LevelFileKind;
        // The tests below play fill levels from pack 3 and line levels from pack 2; a test on
        // another pack needs it added here.
        for (int pack : {2, 3}) {
            ASSERT_TRUE(Store().LoadLevelFile(LevelFileKind::Fill, pack, folder));
            ASSERT_TRUE(Store().LoadLevelFile(LevelFileKind::LineNode, pack, folder));
            ASSERT_TRUE(Store().LoadLevelFile(LevelFileKind::LineEdge, pack, folder));
        }
    }

    struct Outcome {
        BoardMoves moves;
        std::vector<int> path;
        std::string edges;
        int overs = 0;
    };

    // Plays one level from entry to removal and returns what it left. The host outlives the plays,
    // so its count is reset first. Moves, path and edges are copied out before DeleteManager, and
    // one more frame is stepped before the next play enters. If the input leaves no controller
    // behind, those three stay empty and the comparisons in Check show it.
    Outcome Play(Mode mode, int pack, int level, const std::function<void()>& input) {
        host->overs = 0;
        EXPECT_TRUE(Enter(mode, pack, level));
        input();
        Wait(2);  // completion is raised after the frame's input
        Outcome o;
        if (auto* controller = Controller()) {
            o.moves = controller->moves();
            o.path = controller->BoardPath();
            for (const auto& e : controller->stroke().Edges)
                o.edges += std::to_string(e.StartIndex) + (e.IsConnect ? "=" : ">") +
                           std::to_string(e.EndIndex) + " ";
            controller->DeleteManager();
        }
        o.overs = host->overs;
        world.Step();
        return o;
    }

    engine::Vec2 At(Mode mode, int index) {
        return mode == Mode::Fill ? CellAt(index) : NodeAt(index);
    }

    void Check(Mode mode, int pack, int level) {
        // The solution is read in a visit of its own and copied before that board is deleted, so
        // all four plays start from a newly entered level.
        const std::vector<int> solution = [&] {
            EXPECT_TRUE(Enter(mode, pack, level));
            std::vector<int> s = Controller()->StoredSolution();
            Controller()->DeleteManager();
            world.Step();
            return s;
        }();
        ASSERT_GT(solution.size(), 2u);
        const Outcome touch = Play(mode, pack, level, [&] {
            Down(At(mode, solution[0]));
            for (std::size_t k = 1; k < solution.size(); ++k) Move(At(mode, solution[k]));
            Up();
        });
        const Outcome keys = Play(mode, pack, level, [&] {
            for (std::size_t k = 0; k < solution.size(); ++k) {
                if (mode == Mode::Line) {
                    // On a line board the first node must be picked too, as nothing else says
                    // where the stroke starts.
                    CtrlManager::LineKeyPick(*Controller(), NodeObject(solution[k]));
                    continue;
                }
                if (k == 0) continue;  // the first key starts at the start cell
                const engine::Vec2 from = CellAt(solution[k - 1]), to = CellAt(solution[k]);
                // KeyStep is given a direction of length 1, whatever the spacing of the cells: a
                // gap of (0, -2) becomes (0, -1). Neighbours in the solution are different cells,
                // so the length is not zero.
                const float length = std::hypot(to.x - from.x, to.y - from.y);
                Controller()->KeyStep({(to.x - from.x) / length, (to.y - from.y) / length});
            }
        });
        const Outcome resume =
            Play(mode, pack, level, [&] { EXPECT_TRUE(Controller()->RestorePath(solution)); });
        const Outcome hint = Play(mode, pack, level, [&] {
            // Each hint is waited out until touches are allowed again, and then its moves are
            // applied as if the player had followed it. Both limits, 200 hints and 400 frames,
            // only keep a hint that never finishes from hanging the test; the check on overs then
            // fails.
            for (int hints = 0; hints < 200 && !Controller()->rules().over(); ++hints) {
                Controller()->GetPrompt();
                for (int f = 0; f < 400 && !Const().CanPress; ++f) world.Step();
                for (const BoardMove& m : Controller()->HintedMoves()) Controller()->Apply(m);
            }
        });
        const std::string where = std::to_string(pack) + ":" + std::to_string(level);
        // Touch is the yardstick: it is checked against the stored solution, and the other inputs
        // against touch. Comparing the moves as well as the path catches an input that reaches the
        // same board with an extra or missing finger-down.
        EXPECT_EQ(touch.overs, 1) << where;
        EXPECT_EQ(touch.path, solution) << where;
        for (const auto& [name, o] :
             {std::pair{"keys", &keys}, std::pair{"resume", &resume}, std::pair{"hint", &hint}}) {
            EXPECT_EQ(o->moves, touch.moves) << name << " " << where;
            EXPECT_EQ(o->path, touch.path) << name << " " << where;
            EXPECT_EQ(o->edges, touch.edges) << name << " " << where;
        }
        EXPECT_EQ(keys.overs, 1) << where;
        EXPECT_EQ(hint.overs, 1) << where;
        EXPECT_EQ(resume.overs, 1) << where << ": a path laid whole completes too";
    }
};

TEST_F(MoveInputs, AFillLevelByTouchKeysResumeAndHints) {
    Check(Mode::Fill, 3, 50);
}

TEST_F(MoveInputs, ALineLevelWithReversingNodesByTouchKeysResumeAndHints) {
    Check(Mode::Line, 2, 1);
}

// The lessons: the finger, the keys and the hand's own demonstration followed.
class LessonInputs : public TutorialBoard {
  protected:
    LessonInputs() {
        LineData one;
        one.Nodes = {Node(kA, 0, 1), Node(kB, 0, 2), Node(kC, 0, 3), Node(kD, 0, 4)};
        one.Lines = {Line(kA, kB, 0), Line(kB, kC, 0), Line(kC, kD, 0)};
        StoreLine(0, 1, one);
    }
    // With 64 columns to a row these lie in rows 22 and 42, at columns 18 and 45. The stored level
    // joins them as a Z: along the top, diagonally back, along the bottom.
    static constexpr int kA = 1426, kB = 1453, kC = 2706, kD = 2733;

    // Plays a lesson of pack 0. Input is held until the lesson accepts it. Teach() is asked for
    // again afterwards because the lesson may be gone by then, and its moves are copied before it
    // is deleted.
    BoardMoves Play(Mode mode, int level, const std::function<void()>& input) {
        host->overs = 0;
        EXPECT_TRUE(Enter(mode, 0, level));
        WaitForInput();
        input();
        Wait(2);
        EXPECT_EQ(host->overs, 1) << (mode == Mode::Fill ? "fill " : "line ") << level;
        BoardMoves moves = Teach() ? Teach()->moves() : BoardMoves{};
        if (Teach()) Teach()->DeleteTeachManager();
        world.Step();
        return moves;
    }
};

TEST_F(LessonInputs, FillLessonByTouchKeysAndTheHandsDemonstration) {
    const std::vector<int> path{0, 1, 2, 7, 8, 9};
    const BoardMoves touch = Play(Mode::Fill, 2, [&] {
        Down(CellAt(path[0]));
        for (std::size_t k = 1; k < path.size(); ++k) Move(CellAt(path[k]));
        Up();
    });
    const BoardMoves keys = Play(Mode::Fill, 2, [&] {
        // The keys start from the second cell, because the first key press itself starts the
        // stroke at the first one.
        for (std::size_t k = 1; k < path.size(); ++k) {
            const engine::Vec2 from = CellAt(path[k - 1]), to = CellAt(path[k]);
            const float length = std::hypot(to.x - from.x, to.y - from.y);
            CtrlManager::LessonKeyStep(*Teach(),
                                       {(to.x - from.x) / length, (to.y - from.y) / length});
        }
    });
    const BoardMoves shown = Play(Mode::Fill, 2, [&] {
        for (const BoardMove& m : Teach()->DemonstratedMoves()) Teach()->Apply(m);
    });
    // One finger-down on cell 0, then five plain moves to 1, 2, 7, 8 and 9.
    BoardMoves expected{{0, true}};
    for (std::size_t k = 1; k < path.size(); ++k) expected.push_back({path[k], false});
    EXPECT_EQ(touch, expected);
    // Each key goes down on the head and moves on: the downs on the head change nothing.
    EXPECT_EQ(keys, expected);
    EXPECT_EQ(shown, expected);
}

TEST_F(LessonInputs, LineLessonByTouchKeysAndTheHandsDemonstration) {
    const std::vector<int> nodes{kA, kB, kC, kD};
    const BoardMoves touch = Play(Mode::Line, 1, [&] {
        // Each edge is a stroke of its own, going down on the node where the last one ended. That
        // makes three downs, yet only the one on kA may be recorded: a down on the head of the
        // path is no move.
        for (std::size_t k = 1; k < nodes.size(); ++k) {
            Down(NodeAt(nodes[k - 1]));
            Move(NodeAt(nodes[k]));
            Up();
        }
    });
    const BoardMoves keys = Play(Mode::Line, 1, [&] {
        for (int n : nodes) CtrlManager::LessonKeyPick(*Teach(), NodeObject(n));
    });
    const BoardMoves shown = Play(Mode::Line, 1, [&] {
        // The demonstration covers one edge at a time, so it is asked for again after each lift.
        // Three rounds are enough for the three edges, and isPass ends the loop sooner if the
        // lesson is already complete.
        for (int edge = 0; edge < 3 && !Teach()->isPass(); ++edge) {
            for (const BoardMove& m : Teach()->DemonstratedMoves()) Teach()->Apply(m);
            Teach()->FingerUp();  // the hand goes on to the next edge
        }
    });
    const BoardMoves expected{{kA, true}, {kB, false}, {kC, false}, {kD, false}};
    EXPECT_EQ(touch, expected);
    EXPECT_EQ(keys, expected);
    EXPECT_EQ(shown, expected);
}

}  // namespace
