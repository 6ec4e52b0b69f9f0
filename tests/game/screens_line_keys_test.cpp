// Line play from the keys through the game's own scene and its key handler: a line level reached
// and solved from the keys alone, digits and Tab over the numbered choices, and the labels that
// come with the keys and go with a touch.
#include "app/scenes.h"
#include "game/board/draw_line.h"
#include "game/play/line_key_picks.h"
#include "game/resume/saved_board.h"
#include "game/screens/keys/keyboard_focus.h"
#include "game/screens/keys/line_key_labels.h"
#include "game/tutorial/lesson_key_picks.h"
#include "game/tutorial/teach_manager.h"
#include "platform/render/world_text.h"
#include "screens_fixture.h"

namespace screens_test {
namespace {

class ScreensLineKeys : public ScreensScene {
  protected:
    void Key(const std::string& key) {
        app::MainSceneKey(world, key);
        world.Step();
    }
    void ReturningLinePlayer(int passed) {
        SetPref(ConstDataParameter::LineTeach, 1);
        StartScene();
        auto& easy = Store().LineLevels[0];
        easy.PassLevel = easy.Star = passed;
        easy.OpenLevel = passed + 1;
    }
    CtrlManager::ClickManager* Controller() {
        return world.FindFirstComponent<CtrlManager::ClickManager>(false);
    }
    std::vector<int> Stroke() { return Controller()->stroke().PointNodes; }
    UIManager::LineKeyLabels* Labels() {
        return world.FindFirstComponent<UIManager::LineKeyLabels>();
    }
    // The labels on screen, in choice order: where each is and what it says.
    struct Shown {
        engine::Vec3 at;
        std::string text;
    };
    std::vector<Shown> ShownLabels() {
        std::vector<Shown> out;
        if (!Labels()) return out;
        for (const auto& h : Labels()->labels()) {
            engine::SceneObject* label = h.Get();
            if (!label || !label->activeWithParents()) continue;
            const auto* text = label->FindChild("digit")->Get<engine::WorldText>();
            out.push_back({label->position(), text->text});
        }
        return out;
    }
    engine::SceneObject* NodeObject(int logicIndex) {
        for (auto* node : world.FindAllComponents<GameClass::AddLineNode>())
            if (node->Node.LogicIndex() == logicIndex) return node->sceneObject();
        return nullptr;
    }
    static int LogicIndex(const engine::SceneObject* node) {
        return node->Get<GameClass::AddLineNode>()->Node.LogicIndex();
    }
    // Where the stroke may go (or start) now, as lattice indices, first choice first.
    std::vector<int> Choices() {
        std::vector<int> out;
        for (engine::SceneObject* node :
             CtrlManager::LineKeyChoiceNodes(*Controller(), CtrlManager::FindLineBoardParts(world)))
            out.push_back(LogicIndex(node));
        return out;
    }
    // The nodes the level's stored solution visits.
    std::vector<int> SolutionNodes() {
        std::vector<CtrlManager::LineEdge> edges;
        for (const auto& l :
             world.FindFirstComponent<GameClass::TotalLineLine>()->CurrentLevelLines)
            edges.push_back({l.StartIndex(), l.EndIndex(), l.HaveDir(), false});
        return CtrlManager::LineSolutionNodes(edges);
    }
    static int Position(const std::vector<int>& list, int value) {
        const auto at = std::find(list.begin(), list.end(), value);
        return at == list.end() ? -1 : static_cast<int>(at - list.begin());
    }

    engine::SceneObject* Focused() {
        auto* focus = world.FindFirstComponent<UIManager::KeyFocus>();
        return focus ? focus->focused() : nullptr;
    }
    void TabTo(const engine::SceneObject* button) {
        ASSERT_NE(button, nullptr);
        for (int k = 0; k < 80 && Focused() != button; ++k) Key("Tab");
        ASSERT_EQ(Focused(), button) << button->name << " is never focused";
    }
};

TEST_F(ScreensLineKeys, ALineLevelReachedAndSolvedFromTheKeysAlone) {
    ReturningLinePlayer(2);
    TabTo(StartButton("Modes/LineMode"));
    Key("Return");
    world.StepFrames(20);
    TabTo(Select("PackList/Pack0"));
    Key("Return");
    world.StepFrames(20);
    TabTo(LevelButton(3));
    Key("Return");
    world.StepFrames(30);
    ASSERT_TRUE(PanelShown(DisplayPanel::GamePanel));
    ASSERT_EQ(Const().CurrentLevel, 3);
    ASSERT_NE(Controller(), nullptr);

    const std::vector<int> solution = SolutionNodes();
    ASSERT_GE(solution.size(), 4u);
    // The keys brought the player here: the start nodes are numbered at once.
    const std::vector<int> starts = Choices();
    EXPECT_EQ(ShownLabels().size(), starts.size());

    // Tab walks the highlight to the solution's start, and Return starts the stroke there.
    const int start = Position(starts, solution[0]);
    ASSERT_GE(start, 0);
    for (int k = 0; k <= start; ++k) Key("Tab");
    EXPECT_EQ(Labels()->highlighted(), start);
    EXPECT_EQ(Focused(), nullptr) << "the highlight took Tab from the focus ring";
    Key("Return");
    EXPECT_EQ(Stroke(), std::vector<int>{solution[0]});
    EXPECT_EQ(Labels()->highlighted(), -1);
    // A halo marks where the stroke goes on from, before any edge marks it.
    engine::SceneObject* halo = Labels()->strokeEndMark();
    ASSERT_NE(halo, nullptr);
    EXPECT_TRUE(halo->activeWithParents());
    EXPECT_EQ(halo->position(), NodeObject(solution[0])->position());

    // A digit past the choices does nothing; U takes a picked edge back as after a touch.
    const std::vector<int> first = Choices();
    ASSERT_FALSE(first.empty());
    if (first.size() < 9) {
        Key(std::to_string(first.size() + 1));
        EXPECT_EQ(Stroke(), std::vector<int>{solution[0]});
    }
    Key("1");
    ASSERT_EQ(Stroke().size(), 2u);
    EXPECT_EQ(Stroke()[1], first[0]);
    Key("U");
    EXPECT_EQ(Controller()->stroke().DrawLineIndex.size(), 0u);

    // Each step of the solution by the digit of its node.
    Key("R");
    for (std::size_t k = 0; k < solution.size(); ++k) {
        const std::vector<int> choices = Choices();
        const int at = Position(choices, solution[k]);
        ASSERT_GE(at, 0) << "step " << k << ": node " << solution[k] << " is not a choice";
        ASSERT_LT(at, 9) << "step " << k << " has no digit";
        // The label of each choice beside its node, numbered in order.
        const std::vector<Shown> shown = ShownLabels();
        ASSERT_EQ(shown.size(), choices.size());
        EXPECT_EQ(shown[static_cast<std::size_t>(at)].text, std::to_string(at + 1));
        // The keypad's digits as well as the main row's.
        Key((k == 1 ? "Keypad " : "") + std::to_string(at + 1));
        EXPECT_EQ(Stroke().size(), k + 1);
        if (k == 2) {
            // The board a key drew is saved for a relaunch, as a touch's is.
            const auto saved = Resume::LoadSavedBoard();
            ASSERT_TRUE(saved);
            EXPECT_EQ(saved->path, Controller()->BoardPath());
        }
    }
    EXPECT_TRUE(Controller()->IsPassLineLevel());
    EXPECT_TRUE(ShownLabels().empty()) << "no choices once the board is complete";
    world.StepFrames(70);
    ASSERT_TRUE(PanelShown(DisplayPanel::OverPanel));
    EXPECT_EQ(Store().LineLevels[0].PassLevel, 3);
    Key("N");
    EXPECT_EQ(Const().CurrentLevel, 4);
}

TEST_F(ScreensLineKeys, TheLabelsComeWithTheKeysAndGoWithATouch) {
    ReturningLinePlayer(2);
    Tap(StartButton("Modes/LineMode"));
    world.StepFrames(20);
    Tap(Select("PackList/Pack0"));
    Tap(LevelButton(3));
    world.StepFrames(30);
    ASSERT_NE(Controller(), nullptr);
    EXPECT_TRUE(ShownLabels().empty()) << "a player of touches sees no labels";

    Key("Tab");
    const std::vector<Shown> shown = ShownLabels();
    const std::vector<engine::SceneObject*> nodes =
        CtrlManager::LineKeyChoiceNodes(*Controller(), CtrlManager::FindLineBoardParts(world));
    ASSERT_EQ(shown.size(), nodes.size());
    for (std::size_t k = 0; k < shown.size(); ++k) {
        const engine::Vec3 d = shown[k].at - nodes[k]->position();
        EXPECT_LT(std::abs(d.x) + std::abs(d.y), 1.2f) << "label " << k << " is not by its node";
        EXPECT_EQ(shown[k].text, k < 9 ? std::to_string(k + 1) : "");
    }

    // The arrows move the focus ring over the panel's buttons instead of the highlight, and
    // Return then presses the focused button.
    EXPECT_EQ(Labels()->highlighted(), 0);
    Key("Up");
    EXPECT_EQ(Labels()->highlighted(), -1);
    EXPECT_NE(Focused(), nullptr);
    Key("Tab");
    EXPECT_EQ(Focused(), nullptr);
    EXPECT_EQ(Labels()->highlighted(), 0);

    // Paused, the board's labels hide; back on the board they return.
    Key("Escape");
    world.StepFrames(30);
    EXPECT_TRUE(ShownLabels().empty());
    Key("Escape");
    world.StepFrames(30);
    EXPECT_EQ(ShownLabels().size(), nodes.size());

    Key("1");
    ASSERT_EQ(Stroke().size(), 1u);
    ASSERT_NE(Labels()->strokeEndMark(), nullptr);
    EXPECT_TRUE(Labels()->strokeEndMark()->activeWithParents());

    // A finger anywhere takes them away, the halo and the highlight with them.
    Key("Tab");
    world.input().InjectDown(0, {1, 1});
    world.Step();
    world.input().InjectUp(0);
    world.Step();
    EXPECT_TRUE(ShownLabels().empty());
    EXPECT_EQ(Labels()->highlighted(), -1);
    EXPECT_FALSE(Labels()->strokeEndMark()->activeWithParents());
}

// A new player's first line lesson, from the keys: only the move the hand shows is numbered.
TEST_F(ScreensLineKeys, TheFirstLessonFromTheKeys) {
    StartScene();
    TabTo(StartButton("Modes/LineMode"));
    Key("Return");
    auto* lesson = world.FindFirstComponent<CtrlManager::TeachManager>();
    ASSERT_NE(lesson, nullptr);
    EXPECT_TRUE(ShownLabels().empty()) << "nothing is numbered before the hand has shown a move";
    world.StepFrames(50);  // the hand's first demonstration

    const std::vector<int> solution = SolutionNodes();
    ASSERT_GE(solution.size(), 3u);
    const auto choices = [&] {
        std::vector<int> out;
        for (engine::SceneObject* node :
             CtrlManager::LessonKeyChoiceNodes(*lesson, CtrlManager::FindLineBoardParts(world)))
            out.push_back(LogicIndex(node));
        return out;
    };
    for (std::size_t k = 0; k < solution.size(); ++k) {
        const std::vector<int> now = choices();
        // The demonstrated edge's two ends, then only its other end.
        EXPECT_EQ(now.size(), k == 0 ? 2u : 1u) << "step " << k;
        EXPECT_EQ(ShownLabels().size(), now.size());
        const int at = Position(now, solution[k]);
        ASSERT_GE(at, 0) << "step " << k;
        Key("3");  // no third choice: nothing happens
        EXPECT_EQ(lesson->drawLine()->Points.size(), k);
        Key(std::to_string(at + 1));
        EXPECT_EQ(lesson->drawLine()->Points.size(), k + 1);
        EXPECT_EQ(lesson->drawLine()->DrawLineIndex.size(), k);
    }
    EXPECT_TRUE(lesson->isPass());
    world.StepFrames(70);
    ASSERT_TRUE(PanelShown(DisplayPanel::OverPanel));
    EXPECT_EQ(engine::Preferences::ReadInt(ConstDataParameter::LineTeach), 1);
}

}  // namespace
}  // namespace screens_test
