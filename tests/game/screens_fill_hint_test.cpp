// A fill hint through the game's own scene: the player's path goes and nothing of it stays on
// the board, in either theme and with or without the colour cues.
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
    engine::SceneObject* Cell(int index) {
        for (const auto& h : world.FindFirstComponent<GameClass::TotalFillNode>()->FillObjects)
            if (h.Get()->Get<GameClass::AddFillNode>()->CurrentIndex == index) return h.Get();
        return nullptr;
    }
    engine::Vec2 Screen(int index) {
        return engine::Camera::Main(world)->WorldToScreen(Cell(index)->position()).xy();
    }
    // The sprites drawn this frame centred on the cell, the cell's own parts among them.
    int SpritesDrawnOn(int index) {
        const engine::Vec3 at = Cell(index)->position();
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

TEST_P(ScreensFillHint, NothingOfTheClearedPathStaysOnItsFormerHead) {
    UIManager::MyGameTimer::clockHour = [hour = GetParam().hour] { return hour; };
    CtrlManager::SetColourCuesOn(GetParam().cues);
    SetPref(ConstDataParameter::Prompt, 1);
    ReturningFillPlayer(12);
    OpenFillLevel(13);
    world.StepFrames(60);
    auto* cells = world.FindFirstComponent<GameClass::TotalFillNode>();
    ASSERT_NE(cells, nullptr);
    std::vector<int> indices, orders;
    for (const auto& f : cells->Fills) {
        indices.push_back(f.Index());
        orders.push_back(f.OrderValue());
    }
    const std::vector<int> path = CtrlManager::FillSolutionOrder(indices, orders);
    ASSERT_GE(path.size(), 8u);
    const int head = path[3], untouched = path.back();
    const int plain = SpritesDrawnOn(untouched);

    world.input().InjectDown(0, Screen(path[0]));
    world.Step();
    for (std::size_t k = 1; k <= 3; ++k) {
        world.input().InjectMove(0, Screen(path[k]));
        world.Step();
    }
    world.input().InjectUp(0);
    world.StepFrames(60);
    ui->PressPromptBtn();
    world.StepFrames(150);  // the hint strokes grow
    ASSERT_TRUE(Const().CanPress);
    EXPECT_EQ(SpritesDrawnOn(head), plain);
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
