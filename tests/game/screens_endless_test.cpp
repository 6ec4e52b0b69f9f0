// Packs that never end, through the game's own scene: a pack passed to its end offers more
// levels on its grid; level 201 is made, played, its pass kept in its own record before the
// completion panel shows, and Next goes on to 202; a pack still under way offers none.
#include "app/endless_maker.h"
#include "game/endless/endless_level.h"
#include "game/endless/endless_record.h"
#include "game/stats/level_stats.h"
#include "level_fixture.h"
#include "screens_fixture.h"

#include <chrono>
#include <thread>

namespace screens_test {
namespace {

class ScreensEndless : public ScreensScene {
  protected:
    ScreensEndless() { app::InstallEndlessMaker(); }
    ~ScreensEndless() override { Endless::SetMaker(nullptr); }
    // Frames until the level being made is on the game panel (the maker runs on a worker).
    void WaitForTitle(const std::string& title) {
        for (int k = 0; k < 600 && TitleText() != title; ++k) {
            world.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ASSERT_EQ(TitleText(), title);
        world.StepFrames(3);  // the board is laid out in the frames after
    }
    engine::SceneObject* MoreLevels() { return Select("LevelGrid/MoreLevels"); }
};

TEST_F(ScreensEndless, APassedPackGoesOnPastItsTwoHundredthLevel) {
    ReturningFillPlayer(200);
    WaitForStartPanel();
    const auto progressBefore = Store().FillLevels;
    OpenFillPack(0);
    ASSERT_NE(MoreLevels(), nullptr);
    ASSERT_TRUE(MoreLevels()->activeWithParents());
    EXPECT_EQ(ui->MoreLevelsTxt_d->text, "More: 201");

    Tap(At(MoreLevels(), "More"));
    WaitForTitle("Easy 201");
    EXPECT_TRUE(ui->PlayingEndless());
    SolveAndWaitForCompletion();
    ASSERT_TRUE(PanelShown(DisplayPanel::OverPanel));
    EXPECT_EQ(Endless::EndlessRecord::Load().Passed(true, 0), 1) << "on disk with the panel";
    EXPECT_TRUE(Stats::LevelStats::Load().Best({true, 0, 201})) << "its time and moves kept";
    EXPECT_EQ(Store().FillLevels, progressBefore) << "the packs' progress stays as it was";

    ui->completion.NextLevel();
    WaitForTitle("Easy 202");
    EXPECT_FALSE(PanelShown(DisplayPanel::OverPanel));
    ui->BackToLevel();
    world.StepFrames(10);
    EXPECT_EQ(ui->MoreLevelsTxt_d->text, "More: 202");
}

TEST_F(ScreensEndless, APackUnderWayOffersNoMoreLevels) {
    ReturningFillPlayer(120);
    WaitForStartPanel();
    OpenFillPack(0);
    ASSERT_NE(MoreLevels(), nullptr);
    EXPECT_FALSE(MoreLevels()->activeWithParents());
}

class EndlessRecordFile : public test_support::LevelDataTest {};

TEST_F(EndlessRecordFile, DamagedCountsAreDroppedAndTwoWritersKeepTheLargerCount) {
    struct Case {
        const char* json;
        bool damaged;
        int fillEasy;
    } cases[] = {
        {R"({"fill":[3,0,0,0,0,0,0,0],"line":[0,0,0,0,0,0,0,0]})", false, 3},
        {R"({"fill":[-1]})", true, 0},
        {R"({"fill":["4"]})", true, 0},
        {R"({"fill":[1,2,3,4,5,6,7,8,9]})", true, 1},
        {R"({"fill":[2147483647]})", true, 0},
        {R"([1,2])", true, 0},
        {R"({})", false, 0},
    };
    for (const Case& c : cases) {
        bool damaged = false;
        const auto doc = engine::json::Parse(c.json);
        ASSERT_TRUE(doc) << c.json;
        const auto record = Endless::EndlessRecord::FromJson(*doc, &damaged);
        EXPECT_EQ(damaged, c.damaged) << c.json;
        EXPECT_EQ(record.Passed(true, 0), c.fillEasy) << c.json;
    }
    // Two games on one data folder, each with the record it read at start.
    Endless::EndlessRecord a = Endless::EndlessRecord::Load(), b = Endless::EndlessRecord::Load();
    a.MarkPassed(true, 2, 205);
    a.MarkPassed(true, 2, 204);  // an older level again changes nothing
    ASSERT_TRUE(a.Save());
    b.MarkPassed(true, 2, 203);
    b.MarkPassed(false, 1, 201);
    ASSERT_TRUE(b.Save());
    const Endless::EndlessRecord both = Endless::EndlessRecord::Load();
    EXPECT_EQ(both.Passed(true, 2), 5);
    EXPECT_EQ(both.NextLevel(true, 2), 206);
    EXPECT_EQ(both.Passed(false, 1), 1);
}

}  // namespace
}  // namespace screens_test
