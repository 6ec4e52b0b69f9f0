// A fill hint through the game's own scene: the player's path stays as it was, its head and
// the cells ahead keep their looks, in either theme and with or without the colour cues.
#include "game/board/board_cues.h"
#include "platform/render/draw_list.h"
#include "platform/render/sprite_view.h"
#include "screens_fixture.h"

namespace screens_test {
namespace {

struct HintCase {
    int hour;
    bool cues;
};
void PrintTo(const HintCase& c, std::ostream* out) {
    *out << "hour " << c.hour << (c.cues ? " with cues" : "");
}

class ScreensFillHint : public ScreensScene, public ::testing::WithParamInterface<HintCase> {
  protected:
    // The sprites drawn this frame centred on the cell, the cell's own parts among them.
    int SpritesDrawnOn(int index) {
        const engine::Vec3 at = FillCell(index)->position();
        int n = 0;
        for (const engine::DrawItem& item : engine::CollectDrawItems(world)) {
            if (item.kind != engine::DrawKind::Sprite) continue;
            const engine::SpriteView& s = item.sprite();
            const engine::Vec3 p = s.sceneObject()->position();
            if (s.sprite && s.color.a > 0 && std::abs(p.x - at.x) < 0.05f &&
                std::abs(p.y - at.y) < 0.05f)
                ++n;
        }
        return n;
    }
};

TEST_P(ScreensFillHint, AHintKeepsThePathItsHeadAndTheCellsAhead) {
    UIManager::MyGameTimer::clockHour = [hour = GetParam().hour] { return hour; };
    CtrlManager::SetColourCuesOn(GetParam().cues);
    SetPref(ConstDataParameter::Prompt, 1);
    ReturningFillPlayer(12);
    OpenFillLevel(13);
    world.StepFrames(60);
    const std::vector<int> path = FillSolution();
    ASSERT_GE(path.size(), 8u);
    const int head = path[3], untouched = path.back();
    const int plain = SpritesDrawnOn(untouched);

    StrokeFillCells(path, 0, 4);
    world.StepFrames(59);
    const int headDrawn = SpritesDrawnOn(head);
    auto* controller = world.FindFirstComponent<CtrlManager::ClickManager>();
    ASSERT_NE(controller, nullptr);
    const std::vector<int> drawn = controller->fillPath().TotalFillList;
    ui->hintOffer.PressPromptBtn();
    world.StepFrames(150);  // the hint strokes grow
    ASSERT_TRUE(Const().CanPress);
    EXPECT_EQ(controller->fillPath().TotalFillList, drawn) << "the player's path stays";
    EXPECT_EQ(SpritesDrawnOn(head), headDrawn) << "its head keeps its look";
    EXPECT_EQ(SpritesDrawnOn(untouched), plain);
}

INSTANTIATE_TEST_SUITE_P(ThemesAndCues, ScreensFillHint,
                         ::testing::Values(HintCase{22, false}, HintCase{22, true},
                                           HintCase{12, false}, HintCase{12, true}),
                         [](const ::testing::TestParamInfo<HintCase>& c) {
                             return std::string(c.param.hour == 22 ? "Night" : "Day") +
                                    (c.param.cues ? "WithCues" : "");
                         });

}  // namespace
}  // namespace screens_test
