// Redo through the game's own scene: the game panel's redo button shows only while a step
// taken back can be laid again (not at the start of a level, gone after a new move), and the
// button, Shift+U and Ctrl+Y lay it again.
#include "app/scenes.h"
#include "screens_fixture.h"

namespace screens_test {
namespace {

class ScreensRedo : public ScreensScene {
  protected:
    engine::SceneObject* RedoButton() { return At(Shown(DisplayPanel::GamePanel), "Redo"); }
    bool RedoShown() {
        engine::SceneObject* b = RedoButton();
        return b && b->activeWithParents();
    }
    std::vector<int> Path() {
        return world.FindFirstComponent<CtrlManager::ClickManager>()->BoardPath();
    }
};

TEST_F(ScreensRedo, TheButtonFollowsWhatCanBeLaidAgain) {
    ReturningFillPlayer(4);
    OpenFillLevel(5);
    world.StepFrames(60);
    const std::vector<int> solution = FillSolution();
    ASSERT_NE(RedoButton(), nullptr);
    EXPECT_FALSE(RedoShown()) << "nothing taken back yet";
    StrokeFillCells(solution, 0, 3);
    StrokeFillCells(solution, 2, 4);
    const std::vector<int> drawn = Path();
    ASSERT_EQ(drawn.size(), 4u);

    struct Step {
        const char* how;  // "undo", a key, or "button"
        std::size_t pathLength;
        bool redoShown;
    };
    const Step steps[] = {
        {"undo", 3, true},     {"undo", 0, true}, {"button", 3, true},
        {"Shift+U", 4, false}, {"undo", 3, true}, {"Ctrl+Y", 4, false},
    };
    for (const Step& s : steps) {
        const std::string how = s.how;
        if (how == "undo")
            ui->GoBackBtn();
        else if (how == "button")
            Tap(RedoButton());
        else
            app::MainSceneKey(world, how);
        world.Step();
        EXPECT_EQ(Path().size(), s.pathLength) << how;
        EXPECT_EQ(RedoShown(), s.redoShown) << how;
    }
    EXPECT_EQ(Path(), drawn);
    // A new move after an undo: nothing to lay again.
    ui->GoBackBtn();
    world.Step();
    ASSERT_TRUE(RedoShown());
    StrokeFillCells(solution, 2, 4);
    EXPECT_FALSE(RedoShown());
    ui->RedoBtn();
    EXPECT_EQ(Path(), drawn);
}

}  // namespace
}  // namespace screens_test
