// The daily puzzle through the game's own screens: made on a worker while frames go on, played
// from the start panel, recorded in its own file without touching the packs' progress.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <future>
#include <optional>
#include <thread>
#include <vector>

#include "app/daily_command.h"
#include "app/web/daily_levels_codec.h"
#include "game/daily/civil_date.h"
#include "game/daily/daily_puzzle.h"
#include "game/daily/daily_record.h"
#include "game/stats/level_stats.h"
#include "screens_fixture.h"

namespace screens_test {
namespace {

class ScreensDaily : public ScreensScene {
  protected:
    const long long day = Daily::DayNumber({2027, 1, 1});
    // The command installs the generator as the puzzle's maker before the scene loads.
    ScreensDaily() {
        app::InstallDailyMaker();
        Daily::DailyPuzzle::SetToday(day);
    }
    ~ScreensDaily() override {
        Daily::DailyPuzzle::SetToday(std::nullopt);
        Daily::DailyPuzzle::SetMaker({});
        Daily::DailyPuzzle::SetMakerAway({});
    }

    // Frames go on while the worker makes the levels.
    bool WaitForDailyPuzzle() {
        for (int k = 0; k < 3000; ++k) {
            if (ui->dailyPuzzle->ready()) return true;
            world.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }
    std::string DailyButtonText(int m) {
        return ui->DailyBtnTxt_d[static_cast<std::size_t>(m)]->text;
    }
};

TEST_F(ScreensDaily, SolvedFromTheStartPanelItMarksTheDayAndLeavesTheProgress) {
    ReturningFillPlayer(2);
    ASSERT_TRUE(WaitForDailyPuzzle());
    EXPECT_EQ(DailyButtonText(0), "Daily fill");
    EXPECT_EQ(ui->StreakTxt_d->text, "streak 0 days");
    const auto progressBefore = Store().FillLevels;

    Tap(StartButton("Daily/DailyFill"));
    ASSERT_TRUE(PanelShown(DisplayPanel::GamePanel));
    EXPECT_EQ(TitleText(), "Daily 2027-01-01");
    auto* cells = world.FindFirstComponent<GameClass::TotalFillNode>();
    ASSERT_NE(cells, nullptr);
    EXPECT_GT(cells->Fills.size(), 60u);  // a board of the top pack's size
    SolveAndWaitForCompletion();
    ASSERT_TRUE(PanelShown(DisplayPanel::OverPanel));
    EXPECT_EQ(ui->completion.BestTxt_d->text, "streak 1 day");

    EXPECT_TRUE(Daily::DailyRecord::Load().Solved(Daily::DailyMode::Fill, day));
    EXPECT_FALSE(Daily::DailyRecord::Load().Solved(Daily::DailyMode::Line, day));
    EXPECT_EQ(Store().FillLevels, progressBefore);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(dataDir_) / "StatsFileName.json"));

    // Next offers the line level of the day; back from it, the start panel marks the day.
    EXPECT_EQ(ui->completion.NextLevelTxt_d->text, "Daily line");
    Tap(At(PanelObject(DisplayPanel::OverPanel), "Panel_d/Card/Next"));
    ASSERT_TRUE(PanelShown(DisplayPanel::GamePanel));
    EXPECT_FALSE(PanelShown(DisplayPanel::OverPanel));
    EXPECT_EQ(Const().ModeChoose, ConstDataParameter::Mode::Line);
    EXPECT_EQ(TitleText(), "Daily 2027-01-01");
    EXPECT_NE(world.FindFirstComponent<GameClass::TotalLineLine>(), nullptr);
    EXPECT_EQ(world.FindFirstComponent<GameClass::TotalFillNode>(), nullptr);
    if (ui->TeachingPanel->activeFlag()) ui->BtnTeachingPanelOK();  // a lesson of its edges
    Tap(At(Shown(DisplayPanel::GamePanel), "Back"));
    EXPECT_TRUE(PanelShown(DisplayPanel::StartPanel));
    EXPECT_EQ(DailyButtonText(0), "Daily fill (done)");
    EXPECT_EQ(DailyButtonText(1), "Daily line");
    EXPECT_NE(ui->CalendarDays_d[29]->color, ui->CalendarDays_d[28]->color);

    // With both levels of the day solved, Next after one of them leads home.
    Daily::DailyRecord record = Daily::DailyRecord::Load();
    record.MarkSolved(Daily::DailyMode::Line, day);
    record.Save();
    Tap(StartButton("Daily/DailyFill"));
    SolveAndWaitForCompletion();
    EXPECT_EQ(ui->completion.NextLevelTxt_d->text, "Home");
    Tap(At(PanelObject(DisplayPanel::OverPanel), "Panel_d/Card/Next"));
    EXPECT_TRUE(PanelShown(DisplayPanel::StartPanel));
    EXPECT_FALSE(PanelShown(DisplayPanel::GamePanel));
    // A pack's level after it says Next again.
    OpenFillLevel(3);
    SolveAndWaitForCompletion();
    EXPECT_EQ(ui->completion.NextLevelTxt_d->text, "Next");
}

TEST_F(ScreensDaily, FramesGoOnWhileTheLevelsAreMadeAndTheButtonsWait) {
    // A maker held back until the test lets it go.
    auto gate = std::make_shared<std::promise<void>>();
    std::shared_future<void> open = gate->get_future().share();
    Daily::DailyPuzzle::SetMaker([open](long long) {
        open.wait();
        return Daily::DailyLevels{};
    });
    ReturningFillPlayer(2);
    EXPECT_EQ(DailyButtonText(0), "Daily: making");
    Tap(StartButton("Daily/DailyFill"));
    EXPECT_TRUE(PanelShown(DisplayPanel::StartPanel));
    gate->set_value();
    ASSERT_TRUE(WaitForDailyPuzzle());
    EXPECT_EQ(DailyButtonText(0), "Daily fill");
}

TEST_F(ScreensDaily, TheMakerStartsOnlyOnceTheFirstFrameIsOut) {
    auto calls = std::make_shared<std::atomic<int>>(0);
    Daily::DailyPuzzle::SetMaker([calls](long long) {
        ++*calls;
        return Daily::DailyLevels{};
    });
    world.LoadScene(app::GameScene());
    world.Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(calls->load(), 0) << "the maker ran beside the first frame";
    auto* puzzle = world.FindFirstComponent<Daily::DailyPuzzle>();
    ASSERT_NE(puzzle, nullptr);
    for (int k = 0; k < 3000 && !puzzle->ready(); ++k) {
        world.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(puzzle->ready());
    EXPECT_EQ(calls->load(), 1);
}

// The day's levels as the page's worker hands them over: made by the generator, as numbers.
Daily::DailyLevels LevelsOf(long long day) {
    const auto date = Daily::DateOfDayNumber(day);
    return {app::ToBoardFill(levelgen::MakeDailyFill(date).level),
            app::ToBoardLine(levelgen::MakeDailyLine(date).level)};
}

TEST_F(ScreensDaily, AMakerAwayFillsTheRowWhenItAnswersAndAFailedAnswerSaysSo) {
    struct Case {
        const char* what;
        bool answered;
        const char* button;
    };
    // The answered case last: its levels are played below.
    for (const Case& c : {Case{"nothing (the worker failed)", false, "Daily: not available"},
                          Case{"the levels", true, "Daily fill"}}) {
        SCOPED_TRACE(c.what);
        // The page's maker: no thread of this process, an answer that comes later.
        Daily::DailyPuzzle::SetMaker({});
        std::function<void(std::optional<Daily::DailyLevels>)> answer;
        long long asked = 0;
        Daily::DailyPuzzle::SetMakerAway([&](long long d, auto reply) {
            asked = d;
            answer = std::move(reply);
        });
        SetPref(ConstDataParameter::FillTeach, 1);
        StartScene();
        ASSERT_TRUE(answer);
        EXPECT_EQ(asked, day);
        world.StepFrames(10);
        EXPECT_EQ(DailyButtonText(0), "Daily: making");
        std::optional<Daily::DailyLevels> levels;
        if (c.answered) {
            const std::vector<std::int32_t> numbers = app::web::EncodeDailyLevels(LevelsOf(day));
            levels = app::web::DecodeDailyLevels(numbers.data(), numbers.size());
        }
        answer(levels);
        world.StepFrames(2);
        EXPECT_EQ(ui->dailyPuzzle->ready(), c.answered);
        EXPECT_EQ(DailyButtonText(0), c.button);
    }
    // The levels answered are the ones played.
    Tap(StartButton("Daily/DailyFill"));
    auto* cells = world.FindFirstComponent<GameClass::TotalFillNode>();
    ASSERT_NE(cells, nullptr);
    EXPECT_EQ(cells->Fills, LevelsOf(day).fill.Fills);
}

TEST(DailyLevelsCodec, RoundTripsAndRefusesARunCutShortLengthenedOrWithANegativeCount) {
    const Daily::DailyLevels levels = LevelsOf(Daily::DayNumber({2027, 3, 1}));
    const std::vector<std::int32_t> numbers = app::web::EncodeDailyLevels(levels);
    const auto back = app::web::DecodeDailyLevels(numbers.data(), numbers.size());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->fill.Width, levels.fill.Width);
    EXPECT_EQ(back->fill.Fills, levels.fill.Fills);
    EXPECT_EQ(back->line.Nodes, levels.line.Nodes);
    EXPECT_EQ(back->line.Lines, levels.line.Lines);
    for (std::size_t size = 0; size < numbers.size(); ++size)
        EXPECT_FALSE(app::web::DecodeDailyLevels(numbers.data(), size)) << size << " numbers";
    std::vector<std::int32_t> longer = numbers;
    longer.push_back(0);
    EXPECT_FALSE(app::web::DecodeDailyLevels(longer.data(), longer.size()));
    std::vector<std::int32_t> negative = numbers;
    negative[1] = -1;  // the count of cells
    EXPECT_FALSE(app::web::DecodeDailyLevels(negative.data(), negative.size()));
}

}  // namespace
}  // namespace screens_test
