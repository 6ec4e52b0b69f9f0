// The panels' presenters on their own, each over a stand-in for the screen controller: the hint
// offer with no hint left, and the level grid paged to its last page.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "game/level/const_data_parameter.h"
#include "game/level/game_global.h"
#include "game/level/person_utlity.h"
#include "game/screens/hint_offer.h"
#include "game/screens/level_selection.h"
#include "game/screens/presenter_host.h"
#include "platform/core/world.h"
#include "platform/io/paths.h"
#include "platform/io/preferences.h"

namespace {

using DataManager::ConstData::ConstDataParameter;
using DataManager::ConstData::GameGlobal;
using UIManager::DisplayPanel;
using UIManager::PanelStyle;

struct Holder : engine::ComponentOf<Holder> {};

// The controller as a presenter sees it, writing down what it is asked.
class StandInHost : public UIManager::PresenterHost {
  public:
    // Creates its own scene object in the given world and keeps a raw pointer to the component on
    // it, so the world has to exist before the host and outlive it.
    explicit StandInHost(engine::World& world)
        : owner_(world.CreateObject("Screens")->Attach<Holder>()) {}

    struct Switch {
        DisplayPanel panel;
        PanelStyle style;
        bool isOpen;
    };
    std::vector<Switch> switches;
    std::vector<int> startedLevels;
    // Indexed by the numeric value of DisplayPanel, so a panel looked up here must have a value
    // below 8. Slots start null, and only a fixture that builds a panel fills its slot.
    std::array<engine::SceneObject*, 8> panels{};

    engine::Component& Owner() override { return *owner_; }
    engine::SceneObject* PanelObject(DisplayPanel p) const override {
        return panels[static_cast<std::size_t>(p)];
    }
    // Besides logging the request, it moves ShowPanel to the named panel whether the call opens or
    // closes. A close that names GamePanel therefore leaves GamePanel as the current panel, and
    // presenters that read ShowPanel see the change at once.
    void SwitchPanel(DisplayPanel p, PanelStyle style, bool isOpen) override {
        switches.push_back({p, style, isOpen});
        ConstDataParameter::Instance().ShowPanel = p;
    }
    void SetSceneType(engine::SceneObject*) const override {}
    void ShowTip(const std::string&, const std::string&) const override {}
    void AskInterstitial(const std::string&) const override {}
    // Looked up through the singleton on each call rather than stored, because the fixture resets
    // that singleton after this host has been constructed.
    const UIManager::PackNames& DifficultyNames() const override {
        return ConstDataParameter::Instance().DifficultyEnglishLanguage;
    }
    void StartLevel(int, int thisNumber, std::optional<DisplayPanel>) override {
        startedLevels.push_back(thisNumber);
    }
    void CreateBoard() override {}
    void RemoveBoard() override {}
    void ShowLevelTitle() override {}
    bool PlayingDaily() const override { return false; }
    void DailyOver() override {}
    bool PlayingCodeBoard() const override { return false; }
    void CodeBoardOver() override {}
    void EnterCodeBoard(const DataManager::RuntimeData::DecodedBoard&) override {}
    void ShareCode(const std::string&) override {}
    void CloseCodePanel() override {}
    bool PlayingEndless() const override { return false; }
    void EndlessOver() override {}
    void NextEndless() override {}
    void LevelGridShown() override {}
    void ShowPackList() override {}
    void RefreshHintCount() override {}
    void RefreshDailyState() override {}
    void ReloadTexts() override {}
    void ChangeTheme() override {}

  private:
    Holder* owner_;
};

class Presenters : public ::testing::Test {
  protected:
    // The members are built before this body runs, so the world and host already exist when the
    // singletons are reset. The paths are configured before the preferences are reloaded, so that
    // the reload works with this test's own directory. The singletons are process-wide and would
    // otherwise carry one test's state into the next.
    Presenters() {
        // A writable array, not a string literal, because mkdtemp replaces the six X characters in
        // place with the unique suffix.
        char pattern[] = "/tmp/strandix-presenters-XXXXXX";
        dataDir_ = mkdtemp(pattern);
        engine::paths::Configure(dataDir_, std::string(STRANDIX_SOURCE_DIR) + "/assets");
        engine::Preferences::Reload();
        ConstDataParameter::ResetForTests();
        GameGlobal::ResetForTests();
    }
    ~Presenters() override {
        // The error_code overload reports a failed removal through ec instead of throwing, which
        // matters inside a destructor.
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
    }
    engine::Text* NewText(const std::string& name) {
        return world.CreateObject(name)->Attach<engine::Text>();
    }

    // Declared before host because members are initialised in order and the host creates an object
    // in this world. Destruction runs in reverse, so the host goes first.
    engine::World world;
    StandInHost host{world};

  private:
    std::string dataDir_;
};

TEST_F(Presenters, WithNoHintLeftTheHintButtonOpensTheOfferAndSpendsNothing) {
    struct Case {
        const char* name;
        int hints;
        ConstDataParameter::GameStyle state;
        bool canPress;
        bool solutionShown;
        bool offers;
    };
    // The first row is the one that offers. Each later row changes a single input from it, so a
    // failure points at the one condition that should have stopped the offer.
    const Case cases[] = {
        {"none left", 0, ConstDataParameter::GameStyle::Game, true, false, true},
        {"none left, a hint animation running", 0, ConstDataParameter::GameStyle::Game, false,
         false, false},
        {"none left, the solution shown", 0, ConstDataParameter::GameStyle::Game, true, true,
         false},
        {"none left, a tutorial board", 0, ConstDataParameter::GameStyle::Teach, true, false,
         false},
        // Hints left but no board to reveal on: nothing is spent.
        {"two left, no board", 2, ConstDataParameter::GameStyle::Game, true, false, false},
    };
    // One presenter serves every case, so the loop sets the hint count, game state, press flag,
    // current panel and solution flag afresh each time.
    UIManager::HintOffer offer(host);
    offer.AnswerTxt = NewText("Count")->HandleOf<engine::Text>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host.switches.clear();
        engine::Preferences::WriteInt(ConstDataParameter::Prompt, c.hints);
        ConstDataParameter& k = ConstDataParameter::Instance();
        k.GameState = c.state;
        k.CanPress = c.canPress;
        k.ShowPanel = DisplayPanel::GamePanel;
        GameGlobal::instance().isPromptOver = c.solutionShown;
        // Called after the count is written to the preferences, since the label is checked against
        // that count: "2" for two hints, "+" for none.
        offer.SetPromptNumText();
        offer.PressPromptBtn();
        EXPECT_EQ(engine::Preferences::ReadInt(ConstDataParameter::Prompt), c.hints);
        EXPECT_EQ(offer.AnswerTxt->text, c.hints > 0 ? std::to_string(c.hints) : "+");
        if (c.offers) {
            ASSERT_EQ(host.switches.size(), 1u);
            EXPECT_EQ(host.switches[0].panel, DisplayPanel::PromptPanel);
            EXPECT_EQ(host.switches[0].style, PanelStyle::Float);
            EXPECT_TRUE(host.switches[0].isOpen);
            EXPECT_FALSE(k.CanPress);  // the board is held while the offer is up
            // Closing must undo the hold as well as the panel: it adds a switch naming GamePanel
            // with isOpen false, and CanPress becomes true again.
            offer.CloseShowTips();
            EXPECT_EQ(host.switches.back().panel, DisplayPanel::GamePanel);
            EXPECT_FALSE(host.switches.back().isOpen);
            EXPECT_TRUE(k.CanPress);
        } else {
            EXPECT_TRUE(host.switches.empty());
            // A refused press leaves the flag as it was. In the running animation row it stays
            // false, so the press must not release a hold that something else took.
            EXPECT_EQ(k.CanPress, c.canPress);
        }
    }
}

// A selection panel as the builder makes it, reduced to what the grid reads: in each theme
// variant the pack list, then the grid with its pages of level buttons (number, passed mark,
// tenth-level mark), and five page dots.
class LevelGridPages : public Presenters {
  protected:
    // The order of creation is part of the fixture, because children are reached by index: the
    // grid is child 1 of a variant, the scroll child 1 of the grid, and a button holds number,
    // passed mark and gift as children 0, 1 and 2.
    LevelGridPages() {
        engine::SceneObject* panel = world.CreateObject("SelectPanel");
        host.panels[static_cast<std::size_t>(DisplayPanel::SelectPanel)] = panel;
        for (int v = 0; v < 2; ++v) {
            engine::SceneObject* variant =
                world.CreateObject(v == 0 ? "Panel_n" : "Panel_d", panel);
            world.CreateObject("PackList", variant);
            engine::SceneObject* grid = world.CreateObject("LevelGrid", variant);
            world.CreateObject("Header", grid);
            engine::SceneObject* scroll = world.CreateObject("Scroll", grid);
            engine::SceneObject* pages = world.CreateObject("Pages", scroll);
            for (int p = 0; p < UIManager::LevelSelection::PageCount; ++p) {
                engine::SceneObject* page = world.CreateObject("Page", pages);
                for (int s = 0; s < UIManager::LevelSelection::LevelsPerPage; ++s) {
                    engine::SceneObject* button = world.CreateObject("Level", page);
                    button->Attach<engine::Image>();
                    world.CreateObject("Number", button)->Attach<engine::Text>();
                    world.CreateObject("Passed", button);
                    // Starts hidden, so a gift seen active later was switched on by the presenter.
                    world.CreateObject("Gift", button)->SetActiveFlag(false);
                }
            }
        }
        // The dots are created without a parent, outside the panel, so they do not shift the child
        // indices used to find buttons.
        for (auto* dots : {&selection.PageArray, &selection.PageArray_d})
            for (auto& dot : *dots)
                dot = world.CreateObject("Dot")->Attach<engine::Image>()->HandleOf<engine::Image>();
        ConstDataParameter::Instance().ShowPanel = DisplayPanel::SelectPanel;
    }
    // Finds a button from its level number, counted from 1, in the variant of the current theme.
    // Level 41 gives k = 40, so page 1, slot 0; level 200 gives k = 199, so page 4, slot 39. The
    // 40 has to agree with LevelsPerPage.
    engine::SceneObject* Button(int level) {
        engine::SceneObject* variant = UIManager::ThemeVariant(
            host.panels[static_cast<std::size_t>(DisplayPanel::SelectPanel)]);
        const int k = level - 1;
        return variant->GetChild(1)->GetChild(1)->GetChild(0)->GetChild(k / 40)->GetChild(k % 40);
    }

    UIManager::LevelSelection selection{host};
};

TEST_F(LevelGridPages, TheNewestOpenLevelLightsTheDotOfItsPageUpToTheLast) {
    struct Case {
        int open, passed;
        // Counted from 0, as (open - 1) / 40 held to the last page. Level 40 gives 39 / 40 = 0 and
        // level 41 gives 1, while 201 would give 5 and must stay at 4.
        int litDot;
    };
    // A pack passed to its end opens no further level: its record says 201.
    const Case cases[] = {{1, 0, 0},     {40, 39, 0},   {41, 40, 1},
                          {161, 160, 4}, {200, 199, 4}, {201, 200, 4}};
    const int pack = 2;
    ConstDataParameter& k = ConstDataParameter::Instance();
    k.DifficultyChoose = static_cast<ConstDataParameter::Difficulty>(pack);
    k.ColorHexIndex = pack + 1;
    // The expected colour is taken from the same entry, pack + 1, that ColorHexIndex selects.
    const engine::Color packColour = Help::PersonUtlity::String2Color(k.ColorsHexOfBg[pack + 1]);
    for (bool night : {false, true}) {
        GameGlobal::instance().sceneType = night ? 0 : 1;
        // Each theme has its own dots: sceneType 0 goes with PageArray and 1 with PageArray_d. The
        // theme is set before the panel is shown and before Button looks up its variant.
        const auto& dots = night ? selection.PageArray : selection.PageArray_d;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(c.open) + (night ? " night" : " day"));
            DataManager::RuntimeData::LevelClassDataManager record;
            record.TotalLevel = 200;
            record.OpenLevel = c.open;
            record.PassLevel = c.passed;
            // The same panel and dots are reused from row to row, so this call must also clear
            // what the previous row lit, as when the lit dot moves from 0 to 1.
            selection.ShowLevelPanel(
                host.panels[static_cast<std::size_t>(DisplayPanel::SelectPanel)], pack, record);
            for (int d = 0; d < UIManager::LevelSelection::PageCount; ++d) {
                const engine::Color colour = dots[static_cast<std::size_t>(d)]->color;
                // Channels are floats, so they are compared within a thousandth; alpha is left
                // out.
                const bool lit = std::abs(colour.r - packColour.r) < 1e-3f &&
                                 std::abs(colour.g - packColour.g) < 1e-3f &&
                                 std::abs(colour.b - packColour.b) < 1e-3f;
                // Checks the unlit dots too, so exactly one dot may carry the pack's colour.
                EXPECT_EQ(lit, d == c.litDot) << "dot " << d;
            }
            // The last level: its gift while locked or the newest open level, its number and
            // passed mark once passed.
            engine::SceneObject* last = Button(200);
            // True only for the final row. With 200 open but 199 passed, the last button still
            // shows its gift and hides its number.
            const bool passedLast = c.passed >= 200;
            EXPECT_EQ(last->GetChild(1)->activeFlag(), passedLast);
            EXPECT_EQ(last->GetChild(2)->activeFlag(), !passedLast);
            EXPECT_EQ(last->GetChild(0)->activeFlag(), passedLast);
            // The fixture names every button "Level", so this name shows that the presenter
            // numbered the button from its page and slot.
            EXPECT_EQ(last->name, "Level_200");
        }
    }
}

}  // namespace
