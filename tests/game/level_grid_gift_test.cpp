// The gift of every tenth level reads on its disc in the level grid, by day and by night, on the
// level that is open now (the pack's disc) and on a locked one (the grey disc).
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "game/board/legibility.h"
#include "game/level/person_utlity.h"
#include "platform/io/resources.h"
#include "platform/ui/image.h"
#include "screens_fixture.h"

using namespace screens_test;

namespace {

class LevelGridGift : public ScreensScene {
  protected:
    static engine::Color Stored(int k) {
        return Help::PersonUtlity::String2Color(Const().ColorsHexOfBg[static_cast<std::size_t>(k)]);
    }
    // The colour the button's disc shows: by day the tint of the white disc, by night the drawn
    // disc of a stored colour.
    static engine::Color DiscOf(const engine::Image* image) {
        for (int k = 0; k < 9; ++k)
            if (image->sprite ==
                engine::Resources::LoadSprite("Sprites/icon/q" + std::to_string(k)))
                return Stored(k);
        return image->color;
    }
    static engine::Color GiftBoxOf(const engine::Image* gift) {
        if (gift->sprite == engine::Resources::LoadSprite("Sprites/icon/gift_d"))
            return {0x3A / 255.0f, 0x41 / 255.0f, 0x52 / 255.0f, 1};
        EXPECT_EQ(gift->sprite, engine::Resources::LoadSprite("Sprites/icon/gift"));
        return engine::Color::White();
    }
};

TEST_F(LevelGridGift, ReadsOnEveryDiscInBothThemes) {
    StartSceneWithoutLibrary();
    for (bool night : {false, true}) {
        if (GameGlobal::instance().IsNight() != night) ui->settings.ChangeSceneType();
        for (int pack = 0; pack < 8; ++pack) {
            auto& record = Store().FillLevels[pack];
            record.Lock = false;
            record.OpenLevel = 10;  // 10 open, with its gift; 20 locked
            ui->selection.EnterFillMode();
            world.StepFrames(20);
            ui->selection.ClickSingleDifficultyBtn(record, pack, DisplayPanel::SelectPanel);
            world.StepFrames(2);
            for (int level : {10, 20}) {
                engine::SceneObject* button = LevelButton(level);
                ASSERT_NE(button, nullptr);
                engine::SceneObject* gift = At(button, "Gift");
                ASSERT_TRUE(gift->activeFlag());
                const engine::Color disc = DiscOf(button->Get<engine::Image>());
                const engine::Color box = GiftBoxOf(gift->Get<engine::Image>());
                EXPECT_GE(CtrlManager::ContrastRatio(box, disc), 3.0f)
                    << fmt::format("pack {} level {} {}", pack, level, night ? "night" : "day");
            }
            ui->selection.PressDifficultyPanelBackBtn();
            ui->ReturnMainPanel();
            world.StepFrames(30);
        }
    }
}

TEST_F(LevelGridGift, TheDayHintCardShowsTheDarkGift) {
    StartSceneWithoutLibrary();
    const engine::SceneObject* panel =
        ui->Panel[static_cast<std::size_t>(DisplayPanel::GetHintPanel)].Get();
    ASSERT_NE(panel, nullptr);
    int dark = 0, gifts = 0;
    for (const engine::Image* image : world.FindAllComponents<engine::Image>(true)) {
        if (image->sceneObject()->name != "Gift") continue;
        const engine::SceneObject* up = image->sceneObject();
        while (up && up != panel) up = up->parent();
        if (!up) continue;
        ++gifts;
        if (image->sprite == engine::Resources::LoadSprite("Sprites/icon/gift_d")) ++dark;
    }
    EXPECT_EQ(gifts, 2);  // the night card and the day card
    EXPECT_EQ(dark, 1);
}

}  // namespace
