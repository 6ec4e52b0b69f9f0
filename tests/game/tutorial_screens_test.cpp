// The tutorial inside the screens: the first entry of the fill mode plays Easy 1 as a
// tutorial, its completion reaches the completion panel and records the pass and the tutorial
// key, replay resets the board and home removes it.
#include "game/tutorial/teach_manager.h"
#include "screens_fixture.h"

using namespace screens_test;

namespace {

class TutorialScreens : public ScreensScene {
  protected:
    CtrlManager::TeachManager* Teach() {
        return world.FindFirstComponent<CtrlManager::TeachManager>();
    }
    engine::SceneObject* OverButton(const char* name) {
        return At(PanelObject(DisplayPanel::OverPanel), std::string("Panel_d/Card/") + name);
    }
};

TEST_F(TutorialScreens, CompletingTheTutorialContinuesTheFlow) {
    StartScene();
    Tap(At(Shown(DisplayPanel::StartPanel), "Modes/FillMode"));
    ASSERT_NE(Teach(), nullptr);
    ASSERT_NE(Teach()->finger(), nullptr);
    world.StepFrames(50);  // the hand's first demonstration
    SolveFillBoard();
    world.StepFrames(70);
    ASSERT_TRUE(PanelShown(DisplayPanel::OverPanel));
    EXPECT_EQ(engine::Preferences::ReadInt(ConstDataParameter::FillTeach), 1);
    EXPECT_EQ(Store().FillLevels[0].PassLevel, 1);

    Tap(OverButton("Replay"));
    EXPECT_FALSE(PanelShown(DisplayPanel::OverPanel));
    ASSERT_NE(Teach(), nullptr);
    EXPECT_TRUE(Teach()->clickList().empty());
    EXPECT_FALSE(Teach()->isPass());
    SolveFillBoard();
    world.StepFrames(70);
    ASSERT_TRUE(PanelShown(DisplayPanel::OverPanel));

    Tap(OverButton("Home"));
    world.StepFrames(2);
    EXPECT_EQ(Teach(), nullptr);
    for (const char* name : {"TeachManager", "TotalFillManager", "PoolManager", "Finger"})
        EXPECT_EQ(world.FindIncludingInactive(name), nullptr) << name;
}

}  // namespace
