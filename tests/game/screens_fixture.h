#pragma once
// The start scene of the game in a headless world: a temporary data folder, the shipped level
// files and art, fresh game records, the main camera and the screens. Buttons are pressed by
// injected touches at their centre on screen; a fill board is solved from its stored solution.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/scenes.h"
#include "game/board/board_holders.h"
#include "game/board/board_parts.h"
#include "game/level/const_data_parameter.h"
#include "game/level/game_global.h"
#include "game/level/load_file_manager.h"
#include "game/main_scene.h"
#include "game/play/click_manager.h"
#include "game/rules/solution_replay.h"
#include "game/screens/persistent/my_game_timer.h"
#include "game/screens/screen_services.h"
#include "game/screens/user_interface_manager.h"
#include "platform/core/world.h"
#include "platform/io/paths.h"
#include "platform/io/preferences.h"
#include "platform/io/resources.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_view.h"
#include "platform/ui/ui_layout.h"
#include "servicelib/services/state/consent.h"

namespace screens_test {

using DataManager::ConstData::ConstDataParameter;
using DataManager::ConstData::GameGlobal;
using DisplayPanel = ConstDataParameter::DisplayPanel;
using UIManager::UserInterfaceManager;

class ScreensScene : public ::testing::Test {
  protected:
    ScreensScene() {
        char pattern[] = "/tmp/strandix-screens-XXXXXX";
        dataDir_ = mkdtemp(pattern);
        engine::paths::Configure(dataDir_, std::string(STRANDIX_SOURCE_DIR) + "/assets");
        engine::Preferences::Reload();
        ConstDataParameter::ResetForTests();
        GameGlobal::ResetForTests();
        LoadDataManager::LoadFileManager::ResetForTests();
        UIManager::ScreenServices::Instance() = {};
        // The privacy choice is answered for the run, as `--consent allow` does.
        VantorLib::Consent::Reset();
        VantorLib::Consent::AnswerForRun({true, true});
        // Noon, whatever the machine's clock says: the game opens in the day theme.
        UIManager::MyGameTimer::clockHour = [] { return 12; };
        world.clock().SetFixedStep(1.0f / 60.0f);
    }
    ~ScreensScene() override {
        UIManager::MyGameTimer::clockHour = nullptr;
        UIManager::ScreenServices::Instance() = {};
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
    }

    // Preferences written before the scene starts (a returning player).
    void SetPref(const char* key, int value) { engine::Preferences::WriteInt(key, value); }

    void StartScene() {
        // The game exactly as the command starts it.
        world.LoadScene(app::GameScene());
        WaitForStartPanel();
    }
    // The game's screens alone, without the services library's objects (for the cases about
    // what the game does when the library is not there).
    void StartSceneWithoutLibrary() {
        world.LoadScene([](engine::World& w) {
            w.CreateObject("Main Camera")->Attach<engine::Camera>()->baseHalfHeight = 10;
            strandix::LoadMainScene(w);
        });
        WaitForStartPanel();
    }
    void WaitForStartPanel() {
        world.StepFrames(30);  // level files read, the start panel's entrance done
        ui = UserInterfaceManager::instance;
        ASSERT_NE(ui, nullptr);
    }

    static ConstDataParameter& Const() { return ConstDataParameter::Instance(); }
    static auto& Store() { return LoadDataManager::LoadFileManager::Instance(); }

    engine::SceneObject* PanelObject(DisplayPanel p) const {
        return ui->Panel[static_cast<std::size_t>(p)].Get();
    }
    bool PanelShown(DisplayPanel p) const {
        const engine::SceneObject* o = PanelObject(p);
        return o && o->activeWithParents();
    }
    // The variant of a panel the current theme shows.
    engine::SceneObject* Shown(DisplayPanel p) const {
        return UIManager::ThemeVariant(PanelObject(p));
    }
    // A descendant by a path of child names ("PackList/Pack3").
    static engine::SceneObject* At(engine::SceneObject* root, const std::string& path) {
        engine::SceneObject* o = root;
        std::size_t from = 0;
        while (o && from <= path.size()) {
            const std::size_t slash = path.find('/', from);
            const std::string name = path.substr(from, slash - from);
            o = o->FindChild(name);
            if (slash == std::string::npos) break;
            from = slash + 1;
        }
        return o;
    }

    // Where an interface object is on screen; fails the test when it has no frame.
    engine::Vec2 ScreenCentre(const engine::SceneObject* object) {
        engine::UiFrame frame;
        if (!object || !engine::ComputeUiFrame(*object, frame)) {
            ADD_FAILURE() << "no interface frame for " << (object ? object->name : "nothing");
            return {};
        }
        const engine::Rect r = frame.Bounds();
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    // A finger pressed and lifted on the object, then a few frames for the effects.
    void Tap(const engine::SceneObject* object, int framesAfter = 2) {
        ASSERT_NE(object, nullptr);
        ASSERT_TRUE(object->activeWithParents()) << object->name << " is hidden";
        const engine::Vec2 p = ScreenCentre(object);
        world.input().InjectDown(0, p);
        world.Step();
        world.input().InjectUp(0);
        world.Step();
        world.StepFrames(framesAfter);
    }

    // The stored solution of the fill board showing: its cell indices in order.
    std::vector<int> FillSolution() {
        auto* cells = world.FindFirstComponent<GameClass::TotalFillNode>();
        if (!cells) {
            ADD_FAILURE() << "no fill board";
            return {};
        }
        std::vector<int> indices, orders;
        for (const auto& f : cells->Fills) {
            indices.push_back(f.Index());
            orders.push_back(f.OrderValue());
        }
        return CtrlManager::FillSolutionOrder(indices, orders);
    }
    // The cell object of a fill board index, or nothing.
    engine::SceneObject* FillCell(int index) {
        for (const auto& h : world.FindFirstComponent<GameClass::TotalFillNode>()->FillObjects)
            if (h.Get()->Get<GameClass::AddFillNode>()->CurrentIndex == index) return h.Get();
        return nullptr;
    }
    // Where a fill cell is on screen.
    engine::Vec2 FillCellOnScreen(int index) {
        const engine::SceneObject* cell = FillCell(index);
        if (!cell) {
            ADD_FAILURE() << "no cell " << index;
            return {};
        }
        return engine::Camera::Main(world)->WorldToScreen(cell->position()).xy();
    }
    // One touch stroke over path[first] .. path[end - 1], a frame per sample, lifted.
    void StrokeFillCells(const std::vector<int>& path, std::size_t first, std::size_t end) {
        world.input().InjectDown(0, FillCellOnScreen(path[first]));
        world.Step();
        for (std::size_t k = first + 1; k < end; ++k) {
            world.input().InjectMove(0, FillCellOnScreen(path[k]));
            world.Step();
        }
        world.input().InjectUp(0);
        world.Step();
    }
    // Plays the stored solution of the fill board on screen by touches.
    void SolveFillBoard() {
        const std::vector<int> path = FillSolution();
        ASSERT_FALSE(path.empty());
        StrokeFillCells(path, 0, path.size());
    }

    // A player who has passed the fill tutorial and the first levels of Easy.
    void ReturningFillPlayer(int passed, bool withLibrary = true) {
        SetPref(ConstDataParameter::FillTeach, 1);
        if (withLibrary)
            StartScene();
        else
            StartSceneWithoutLibrary();
        auto& easy = Store().FillLevels[0];
        easy.PassLevel = easy.Star = passed;
        easy.OpenLevel = passed + 1;
    }
    engine::SceneObject* StartButton(const std::string& path) {
        return At(Shown(DisplayPanel::StartPanel), path);
    }
    engine::SceneObject* Select(const std::string& path) {
        return At(Shown(DisplayPanel::SelectPanel), path);
    }
    engine::SceneObject* LevelButton(int n) {
        const int page = (n - 1) / 40;
        return At(Shown(DisplayPanel::SelectPanel),
                  fmt::format("LevelGrid/Scroll/Pages/Page{}/Level_{}", page, n));
    }
    std::string TitleText() const { return ui->ModeAndLevelTxt_d->text; }
    // The pass of the level, a second for the celebration, and the completion panel.
    // From the start panel into a fill pack's level grid (the pack items slide in first), and on
    // into one of its levels.
    void OpenFillPack(int pack) {
        Tap(StartButton("Modes/FillMode"));
        world.StepFrames(20);
        Tap(Select("PackList/Pack" + std::to_string(pack)));
    }
    void OpenFillLevel(int level) {
        OpenFillPack(0);
        Tap(LevelButton(level));
    }
    void SolveAndWaitForCompletion() {
        SolveFillBoard();
        world.StepFrames(70);
    }

    std::string dataDir_;
    engine::World world;
    UserInterfaceManager* ui = nullptr;
};

}  // namespace screens_test
