// The board maker through the game's own scene: a 5 x 5 board with two holes made cell by cell,
// the solver's answer shown once it comes, the board played to completion, kept in My boards
// and shared as its code; after a relaunch My boards brings the same board back.
#include <chrono>
#include <thread>

#include "app/maker_solver.h"
#include "app/scenes.h"
#include "game/board/board_holders.h"
#include "game/board/board_parts.h"
#include "game/maker/draft_check.h"
#include "game/maker/my_boards.h"
#include "platform/render/camera.h"
#include "screens_fixture.h"

namespace screens_test {
namespace {

class ScreensMaker : public ScreensScene {
  protected:
    ScreensMaker() { app::InstallMakerSolver(); }
    ~ScreensMaker() override { Maker::SetFillCounter(nullptr); }
    engine::SceneObject* Maker(const std::string& path) {
        return At(ui->maker.Panel.Get(), "Body/" + path);
    }
    // Frames until the solver's answer to the draft shows (it runs on a worker).
    std::string Answer() {
        for (int k = 0; k < 500 && ui->maker.AnswerTxt->text == "Checking…"; ++k) {
            world.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return ui->maker.AnswerTxt->text;
    }
    void OpenMaker() {
        Tap(StartButton("Buttons/Code"));
        Tap(At(ui->codeEntry.Panel.Get(), "Panel_d/Box/Make"));
        ASSERT_TRUE(ui->maker.Shown());
    }
};

TEST_F(ScreensMaker, ABoardMadePlayedKeptSharedAndBroughtBackAfterARelaunch) {
    ReturningFillPlayer(4);
    WaitForStartPanel();
    OpenMaker();
    Tap(Maker("FillTools/Smaller"));
    EXPECT_EQ(ui->maker.SizeTxt->text, "5 × 5");
    EXPECT_EQ(Answer(), "More than one solution: add holes or move the start");
    Tap(Maker("Grid/Cell_2"));
    EXPECT_EQ(Answer(), "More than one solution: add holes or move the start");
    Tap(Maker("Grid/Cell_21"));
    EXPECT_EQ(Answer(), "Exactly one solution: ready to play");
    const std::string code = ui->maker.Code();
    ASSERT_FALSE(code.empty());

    Tap(Maker("Save"));
    EXPECT_EQ(Maker::MyBoards::Load().codes(), std::vector<std::string>{code});
    Tap(Maker("Share"));
    EXPECT_NE(ui->tipText->text.find(code), std::string::npos) << ui->tipText->text;
    Tap(Maker("Play"));
    ASSERT_TRUE(PanelShown(DisplayPanel::GamePanel));
    SolveAndWaitForCompletion();
    EXPECT_TRUE(PanelShown(DisplayPanel::OverPanel));

    // A new start of the game on the same data folder.
    StartScene();
    WaitForStartPanel();
    OpenMaker();
    Tap(Maker("MyBoards"));
    EXPECT_EQ(ui->maker.draft().side(), 5);
    EXPECT_TRUE(ui->maker.draft().IsHole(2) && ui->maker.draft().IsHole(21));
    EXPECT_EQ(Answer(), "Exactly one solution: ready to play");
    EXPECT_EQ(ui->maker.Code(), code);
}

// Plays the stored stroke of the line board showing by one touch over its nodes.
void SolveLineBoard(engine::World& world) {
    auto* nodes = world.FindFirstComponent<GameClass::TotalLineNode>();
    auto* edges = world.FindFirstComponent<GameClass::TotalLineLine>();
    ASSERT_TRUE(nodes && edges);
    auto screenOf = [&](int logic) {
        for (engine::SceneObject* child : nodes->sceneObject()->children())
            if (const auto* n = child->Get<GameClass::AddLineNode>())
                if (n->Node.LogicIndex() == logic)
                    return engine::Camera::Main(world)->WorldToScreen(child->position()).xy();
        ADD_FAILURE() << "no node " << logic;
        return engine::Vec2{};
    };
    const auto lines = edges->CurrentLevelLines;
    world.input().InjectDown(0, screenOf(lines.front().StartIndex()));
    world.Step();
    for (const auto& l : lines) {
        world.input().InjectMove(0, screenOf(l.EndIndex()));
        world.Step();
    }
    world.input().InjectUp(0);
    world.StepFrames(70);
}

TEST_F(ScreensMaker, AFigureWithAOneWayEdgeAndAReversingNodeMadePlayedAndBroughtBack) {
    SetPref(ConstDataParameter::ReverseTeach, 1);  // met before: no lesson over the board
    ReturningFillPlayer(4);
    WaitForStartPanel();
    OpenMaker();
    Tap(Maker("Mode"));
    ASSERT_TRUE(ui->maker.line());
    EXPECT_EQ(Answer(), "Tap two points to draw an edge");
    // A square with one diagonal, drawn tap by tap: 9, 11, 25, 23, back to 9, across to 25.
    for (int p : {9, 11, 25, 23, 9, 25}) Tap(Maker("Lattice/Point_" + std::to_string(p)));
    Tap(Maker("Lattice/Point_25"));  // the picked node turns reversing
    EXPECT_TRUE(ui->maker.lineDraft().IsReversing(25));
    Tap(Maker("Lattice/Edge_0"));  // 9 to 11 one-way
    EXPECT_EQ(ui->maker.lineDraft().edges()[0].kind, Maker::EdgeKind::OneWay);
    const std::string answer = Answer();
    EXPECT_NE(answer.find("draw every edge: ready to play"), std::string::npos) << answer;
    const std::string code = ui->maker.Code();
    ASSERT_FALSE(code.empty());
    Tap(Maker("Save"));
    Tap(Maker("Play"));
    ASSERT_TRUE(PanelShown(DisplayPanel::GamePanel));
    SolveLineBoard(world);
    EXPECT_TRUE(PanelShown(DisplayPanel::OverPanel));

    StartScene();
    WaitForStartPanel();
    OpenMaker();
    Tap(Maker("MyBoards"));
    ASSERT_TRUE(ui->maker.line());
    EXPECT_TRUE(ui->maker.lineDraft().IsReversing(25));
    EXPECT_EQ(ui->maker.lineDraft().edges().size(), 5U);
    Answer();
    EXPECT_EQ(ui->maker.Code(), code);
}

TEST_F(ScreensMaker, TheKeysMakeABoardAndNoMoveIsOfferedUntilItHasOneSolution) {
    ReturningFillPlayer(4);
    WaitForStartPanel();
    OpenMaker();
    auto key = [&](const std::string& k) {
        app::MainSceneKey(world, k);
        world.Step();
    };
    key("-");
    EXPECT_EQ(ui->maker.draft().side(), 5);
    key("Right");
    key("Right");
    key("Space");  // cell 2 a hole
    EXPECT_TRUE(ui->maker.draft().IsHole(2));
    key("T");
    key("Down");
    key("Space");  // the start moves to cell 7
    EXPECT_EQ(ui->maker.draft().start(), 7);
    Answer();
    key("P");  // not one solution here: nothing is played
    EXPECT_TRUE(ui->maker.Shown());
    key("Escape");
    EXPECT_FALSE(ui->maker.Shown());
}

}  // namespace
}  // namespace screens_test
