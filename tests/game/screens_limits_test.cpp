// Numbers read from the preferences file are brought into their ranges before any arithmetic:
// with every int key at the limits of its type, a tenth level still gives its hint and the
// rating prompt still comes (or, for a player who rated, stays away), with no overflow.
#include <climits>

#include "platform/io/file_io.h"
#include "platform/io/json.h"
#include "screens_fixture.h"

namespace screens_test {
namespace {

class ScreensLimits : public ScreensScene {};

TEST_F(ScreensLimits, EveryIntPreferenceAtItsTypesLimitsPlaysToTheGiftAndThePrompt) {
    struct Case {
        long long value;
        int hintsAfterGift;  // the gift on the count as clamped
        bool prompt;         // on the next, eleventh, level
    };
    const Case cases[] = {{INT_MAX, 9999, true}, {INT_MIN, 1, false}};
    for (const Case& c : cases) {
        engine::json::Json prefs = engine::json::Json::object();
        for (const char* key :
             {"sceneType", "musicType", "isComment", "languageSave", "Prompt", "VideoTime",
              "LineTeach", "ReverseTeach", "resumeBoard", "ColourCues"})
            prefs[key] = c.value;
        ASSERT_TRUE(engine::io::WriteFileAtomic(std::filesystem::path(dataDir_) / "prefs.json",
                                                engine::json::Pretty(prefs)));
        engine::Preferences::Reload();
        ConstDataParameter::ResetForTests();
        GameGlobal::ResetForTests();
        LoadDataManager::LoadFileManager::ResetForTests();
        ReturningFillPlayer(9);
        ASSERT_EQ(Store().FillLevels[0].OpenLevel, 10);

        ui->SingleLevelBtn(10, 10, DisplayPanel::SelectPanel);
        world.StepFrames(2);
        SolveAndWaitForCompletion();
        ASSERT_TRUE(PanelShown(DisplayPanel::OverPanel)) << c.value;
        EXPECT_TRUE(PanelShown(DisplayPanel::GetHintPanel)) << c.value;
        EXPECT_EQ(engine::Preferences::ReadInt(ConstDataParameter::Prompt), c.hintsAfterGift);
        ui->completion.BtnGetHintOK();

        ui->completion.NextLevel();
        world.StepFrames(2);
        ASSERT_EQ(Const().CurrentLevel, 11);
        SolveAndWaitForCompletion();
        ASSERT_TRUE(PanelShown(DisplayPanel::OverPanel)) << c.value;
        const bool shown =
            ui->completion.comment->activeFlag() || ui->completion.comment_d->activeFlag();
        EXPECT_EQ(shown, c.prompt) << c.value;
        EXPECT_EQ(engine::Preferences::ReadInt(ConstDataParameter::isComment), c.prompt ? 0 : -1);
        EXPECT_EQ(Store().FillLevels[0].PassLevel, 11);
        world.LoadScene([](engine::World&) {});
        world.Step();
    }
}

}  // namespace
}  // namespace screens_test
