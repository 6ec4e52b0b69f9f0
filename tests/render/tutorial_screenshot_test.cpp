// The lesson pop-ups drawn: on the tenth and twentieth line levels, and on the first with a
// reversing node, the pop-up's drawing fills in the pack colour along the traced stroke. With
// STRANDIX_SCREENSHOT_DIR set, each frame is also written there as a PNG to look at.

#include "game/level/person_utlity.h"
#include "platform/ui/ui_layout.h"
#include "tests/render/drawn_screens_fixture.h"

using namespace screens_test;

namespace {

class LessonsDrawn : public DrawnScreens {
  protected:
    // Whether a pixel a little above or below the point (interface frames count from the
    // bottom, images from the top) has the colour.
    static bool InkNear(const engine::RgbaImage& image, engine::Vec2 at, engine::Color ink) {
        const int x = static_cast<int>(at.x);
        const int y = image.height - 1 - static_cast<int>(at.y);
        for (int dy = -3; dy <= 3; ++dy)
            if (render_test::Near(image.At(x, y + dy), ink)) return true;
        return false;
    }
};

TEST_F(LessonsDrawn, TheTracedStrokeFillsInThePackColour) {
    SetPref(ConstDataParameter::FillTeach, 1);
    SetPref(ConstDataParameter::LineTeach, 1);
    StartScene();
    const engine::Color ink =
        Help::PersonUtlity::String2Color(ConstDataParameter::Instance().ColorsHexOfBg[1]);
    struct Case {
        int pack, level;
        const char* lesson;
    } cases[] = {{0, 10, "Directional"}, {0, 20, "Twice"}, {2, 1, "Reversing"}};
    for (const Case& c : cases) {
        if (c.pack == 0) Store().LineLevels[0].OpenLevel = c.level;
        ui->selection.OpenLevelAsFromList(ConstDataParameter::Mode::Line, c.pack, c.level);
        world.StepFrames(3);
        engine::SceneObject* stroke =
            At(ui->TeachingPanel.Get(), std::string(c.lesson) + "/Panel_d/Box/coverLine/stroke0");
        ASSERT_NE(stroke, nullptr) << c.lesson;
        const engine::Vec2 start = ScreenCentre(stroke) - engine::Vec2{40, 0};
        engine::RgbaImage before = Frame(std::string(c.lesson) + "_start");
        EXPECT_FALSE(InkNear(before, start, ink)) << c.lesson;
        world.StepFrames(150);  // 2.5 s: the first stroke is traced
        engine::RgbaImage traced = Frame(std::string(c.lesson) + "_traced");
        EXPECT_TRUE(InkNear(traced, start, ink)) << c.lesson;
        ui->BtnTeachingPanelOK();
        ui->completion.ReturnMain();
        world.StepFrames(30);
    }
}

}  // namespace
