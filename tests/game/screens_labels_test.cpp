// Texts that explain: a label under every button of the settings panel, the keys of the game
// there, and a line in each line-mode lesson saying what it teaches, in both languages.
#include "screens_fixture.h"

namespace screens_test {
namespace {

class ScreensLabels : public ScreensScene {
  protected:
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (const auto* set : {&ui->settings.settingLabels, &ui->settings.settingLabels_d})
            for (const auto& label : *set) out.push_back(label->text);
        for (const auto* line : {&ui->odLessonText, &ui->odLessonText_d, &ui->dtLessonText,
                                 &ui->dtLessonText_d, &ui->rvLessonText, &ui->rvLessonText_d})
            out.push_back((*line)->text);
        return out;
    }
};

TEST_F(ScreensLabels, EveryLabelAndLessonLineInBothLanguages) {
    StartScene();
    const std::vector<std::string> english = Texts();
    ui->settings.ChangeLanguageToChinese();
    world.StepFrames(2);
    const std::vector<std::string> chinese = Texts();
    ASSERT_EQ(english.size(), chinese.size());
    for (std::size_t k = 0; k < english.size(); ++k) {
        EXPECT_FALSE(english[k].empty()) << k;
        EXPECT_FALSE(chinese[k].empty()) << k;
        EXPECT_NE(english[k], chinese[k]) << k;
    }
    EXPECT_EQ(english[0], "Sound on/off");
    EXPECT_EQ(english[5], "Theme: by the hour");  // the theme button says its state
    // The labels show in the settings panel's theme.
    Tap(StartButton("Buttons/Setting"));
    const bool night = GameGlobal::instance().IsNight();
    EXPECT_TRUE(At(PanelObject(DisplayPanel::SettingPanel), night ? "Panel_n" : "Panel_d")
                    ->activeWithParents());
}

}  // namespace
}  // namespace screens_test
