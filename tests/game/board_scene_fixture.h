/*
 * Builds a playable board without a window and lets a test drive it by hand. The constructor
 * points the paths at a new folder, resets the shared records and registers the templates, since
 * those outlive a single test. A test then puts a level in the store, enters it through the
 * session, sends touches and steps frames. Results are read back from the world by cell or node
 * index, or from what the host recorded.
 */
#pragma once
// A headless world with a board in it: temporary data folder, fresh game records, a stand-in
// cell and hole template, the main camera and the board's touch area. Levels are put straight
// into the level store; touches are given in world coordinates.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/headless_play.h"
#include "game/board/board_holders.h"
#include "game/board/board_parts.h"
#include "game/level/const_data_parameter.h"
#include "game/level/game_global.h"
#include "game/level/load_file_manager.h"
#include "game/level/person_utlity.h"
#include "game/play/click_manager.h"
#include "platform/core/hit_area.h"
#include "platform/core/world.h"
#include "platform/io/paths.h"
#include "platform/io/preferences.h"
#include "platform/io/resources.h"
#include "platform/render/sprite_view.h"
#include "platform/render/world_text.h"
#include "rule_fixtures.h"

namespace board_test {

using DataManager::ConstData::ConstDataParameter;
using DataManager::ConstData::GameGlobal;
using DataManager::RuntimeData::Fill;
using DataManager::RuntimeData::FillData;
using DataManager::RuntimeData::Line;
using DataManager::RuntimeData::LineData;
using DataManager::RuntimeData::Node;
using Mode = ConstDataParameter::Mode;

inline void RegisterStandInTemplates() {
    engine::Resources::RegisterTemplate(
        "Sprites/Prefab/point", [](engine::World& world, engine::SceneObject& root) {
            root.Attach<engine::BoxHitArea>();
            // Four children, part0 to part3; only the last also carries text.
            for (int part = 0; part < 4; ++part) {
                auto* child = world.CreateObject("part" + std::to_string(part), &root);
                child->Attach<engine::SpriteView>();
                if (part == 3) child->Attach<engine::WorldText>();
            }
        });
    engine::Resources::RegisterTemplate(
        "Sprites/Prefab/Square",
        [](engine::World&, engine::SceneObject& root) { root.Attach<engine::SpriteView>(); });
}

// Counts the completions of a board.
class CountingHost : public CtrlManager::BoardHost {
  public:
    int overs = 0;
    int handsHidden = 0;
    // Both flags of each call, in call order, so a test can check the sequence as well as the
    // number.
    std::vector<std::pair<bool, bool>> teachingPanels;
    void OnGameOver() override { ++overs; }
    void HideHand() override { ++handsHidden; }
    void ShowTeachingPanel(bool a, bool b) override { teachingPanels.emplace_back(a, b); }
    std::vector<std::string> notices;
    void ShowNotice(const std::string& english, const std::string&) override {
        notices.push_back(english);
    }
};

class BoardScene : public ::testing::Test {
  protected:
    BoardScene() {
        // mkdtemp overwrites the X's in place, so this has to be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/strandix-board-XXXXXX";
        dataDir_ = mkdtemp(pattern);
        engine::paths::Configure(dataDir_, "");
        // Comes after Configure, so that values held from an earlier test's folder are not carried
        // into this one.
        engine::Preferences::Reload();
        ConstDataParameter::ResetForTests();
        GameGlobal::ResetForTests();
        LoadDataManager::LoadFileManager::ResetForTests();
        RegisterStandInTemplates();
        // Time advances by a fixed step per frame, whatever the machine's speed: Wait(60) is one
        // second of world time.
        world.clock().SetFixedStep(1.0f / 60.0f);
    }
    ~BoardScene() override {
        // The error_code overload reports failure without throwing, which matters inside a
        // destructor.
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
    }

    static ConstDataParameter& Const() { return ConstDataParameter::Instance(); }
    static auto& Store() { return LoadDataManager::LoadFileManager::Instance(); }

    // Packs count from 0 and levels from 1, so pack 0, level 3 lands in FillDatas[0][2]. Each
    // index is paired with the order value at the same position, so orderValues must be at least
    // as long as indices.
    static void StoreFill(int pack, int level, const FillLevel& f) {
        FillData data;
        data.Width = f.width;
        for (std::size_t k = 0; k < f.indices.size(); ++k)
            data.Fills.emplace_back(f.indices[k], f.orderValues[k]);
        Store().FillDatas[static_cast<std::size_t>(pack)][static_cast<std::size_t>(level - 1)] =
            data;
    }
    static void StoreLine(int pack, int level, const LineData& data) {
        Store().LineDatas[static_cast<std::size_t>(pack)][static_cast<std::size_t>(level - 1)] =
            data;
    }

    // The level must already be in the store when this is called.
    bool Enter(Mode mode, int pack, int level) { return session.Enter({mode, pack, level}, host); }
    CtrlManager::ClickManager* Controller() { return session.controller(); }

    void Down(engine::Vec2 p) { session.Apply({CtrlManager::TouchEvent::Kind::Down, p, 1}); }
    void Move(engine::Vec2 p) { session.Apply({CtrlManager::TouchEvent::Kind::Move, p, 1}); }
    // Up carries a default position, so a test need not say where the touch ended.
    void Up() { session.Apply({CtrlManager::TouchEvent::Kind::Up, {}, 1}); }
    void Wait(int frames) { world.StepFrames(frames); }

    // The world position of a fill cell or line node by its index.
    engine::Vec2 CellAt(int index) {
        // Needs a fill board already entered, since the cells are looked up in the live world.
        auto* cells = world.FindFirstComponent<GameClass::TotalFillNode>();
        for (const auto& h : cells->FillObjects)
            if (h.Get()->Get<GameClass::AddFillNode>()->CurrentIndex == index)
                return h.Get()->position().xy();
        // ADD_FAILURE marks the test failed but lets it run on; the fatal macros cannot be used in
        // a function that returns a value.
        ADD_FAILURE() << "no cell " << index;
        return {};
    }
    // Matches on the node's logic index, not on its place among the children. A miss fails the
    // test and gives null, which callers must check.
    engine::SceneObject* NodeObject(int logicIndex) {
        auto* nodes = world.FindFirstComponent<GameClass::TotalLineNode>();
        for (engine::SceneObject* child : nodes->sceneObject()->children())
            if (child->Get<GameClass::AddLineNode>()->Node.LogicIndex() == logicIndex) return child;
        ADD_FAILURE() << "no node " << logicIndex;
        return nullptr;
    }
    engine::Vec2 NodeAt(int logicIndex) {
        engine::SceneObject* node = NodeObject(logicIndex);
        return node ? node->position().xy() : engine::Vec2{};
    }

    std::string dataDir_;
    engine::World world;
    // Declared after world because it is built from it; members are destroyed in reverse, so the
    // session goes first.
    CtrlManager::BoardSession session{world};
    std::shared_ptr<CountingHost> host = std::make_shared<CountingHost>();
};

}  // namespace board_test
