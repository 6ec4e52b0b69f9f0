// Keyboard play through the game's own scene and its key handler: a fill level solved from the
// keys alone, undo and stepping back, pause, and the next level after a completion.
#include "app/scenes.h"
#include "screens_fixture.h"

#include <map>

namespace screens_test {
namespace {

class ScreensKeyboard : public ScreensScene {
  protected:
    void Key(const std::string& key) {
        app::MainSceneKey(world, key);
        world.Step();
    }
    std::vector<int> Path() {
        return world.FindObjectOfType<CtrlManager::ClickManager>()->BoardPath();
    }
    // The arrow keys that walk the stored solution from the start cell.
    std::vector<std::string> SolutionKeys() {
        auto* cells = world.FindObjectOfType<GameClass::TotalFillNode>();
        std::vector<int> indices, orders;
        std::map<int, engine::Vec3> at;
        for (const auto& h : cells->FillObjects) {
            const auto* node = h.Get()->GetComponent<GameClass::AddFillNode>();
            at[node->CurrentIndex] = h.Get()->position();
        }
        for (const auto& f : cells->Fills) {
            indices.push_back(f.Index());
            orders.push_back(f.OrderValue());
        }
        solution = CtrlManager::FillSolutionOrder(indices, orders);
        std::vector<std::string> keys;
        for (std::size_t k = 1; k < solution.size(); ++k) {
            const engine::Vec3 d = at[solution[k]] - at[solution[k - 1]];
            keys.push_back(std::abs(d.x) > std::abs(d.y) ? (d.x > 0 ? "Right" : "Left")
                                                         : (d.y > 0 ? "Up" : "Down"));
        }
        return keys;
    }
    std::vector<int> solution;
};

TEST_F(ScreensKeyboard, AFillLevelSolvedFromTheKeysAlone) {
    ReturningFillPlayer(2);
    OpenFillLevel(3);
    const std::vector<std::string> keys = SolutionKeys();
    ASSERT_GE(keys.size(), 4u);

    // Two steps, one back by the opposite arrow, one undone by U: the head follows.
    Key(keys[0]);
    Key(keys[1]);
    EXPECT_EQ(Path(), std::vector<int>(solution.begin(), solution.begin() + 3));
    const std::map<std::string, std::string> opposite = {
        {"Left", "Right"}, {"Right", "Left"}, {"Up", "Down"}, {"Down", "Up"}};
    Key(opposite.at(keys[1]));
    EXPECT_EQ(Path(), std::vector<int>(solution.begin(), solution.begin() + 2));
    Key(keys[1]);
    Key("U");
    EXPECT_EQ(Path(), std::vector<int>(solution.begin(), solution.begin() + 2));
    Key("R");
    EXPECT_TRUE(Path().empty());

    // Escape pauses, and again goes back to the board.
    Key("Escape");
    EXPECT_TRUE(PanelShown(DisplayPanel::PausePanel));
    Key("Right");  // the board takes no key while paused
    EXPECT_TRUE(Path().empty());
    Key("Escape");
    world.StepFrames(30);
    EXPECT_FALSE(PanelShown(DisplayPanel::PausePanel));

    for (const std::string& key : keys) Key(key);
    EXPECT_EQ(Path(), solution);
    world.StepFrames(70);
    ASSERT_TRUE(PanelShown(DisplayPanel::OverPanel));
    EXPECT_EQ(Store().FillLevels[0].PassLevel, 3);
    Key("N");
    EXPECT_FALSE(PanelShown(DisplayPanel::OverPanel));
    EXPECT_EQ(Const().CurrentLevel, 4);
}

}  // namespace
}  // namespace screens_test
