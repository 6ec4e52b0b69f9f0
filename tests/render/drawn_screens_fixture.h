#pragma once
// The start scene of the game drawn offscreen at 450 x 800 with the software renderer. Frame
// steps once, draws, and returns the pixels; with STRANDIX_SCREENSHOT_DIR set, each frame is
// also written there as a PNG to look at.
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/render/backend.h"
#include "tests/game/screens_fixture.h"
#include "tests/render/render_fixture.h"

namespace screens_test {

class DrawnScreens : public ScreensScene {
  protected:
    void SetUp() override {
        engine::Resources::ClearCache();
        backend = engine::CreateSdlBackend();
        engine::WindowOptions options;
        options.width = 450;
        options.height = 800;
        options.offscreen = true;
        ASSERT_TRUE(backend->Init(world, options));
    }
    void TearDown() override {
        backend.reset();
        engine::Resources::ClearCache();
    }
    engine::RgbaImage Frame(const std::string& name) {
        world.Step();
        backend->RenderWorld(world);
        if (const char* dir = std::getenv("STRANDIX_SCREENSHOT_DIR"))
            backend->Screenshot(std::string(dir) + "/" + name + ".png");
        return backend->ReadPixels();
    }
    // A level of a mode and pack opened through the menus, as a player taps there (the pack
    // unlocked and the level opened first); Leave goes back to the start panel.
    void OpenLevel(ConstDataParameter::Mode mode, int pack, int level) {
        auto& records = mode == ConstDataParameter::Mode::Fill ? Store().FillLevels[pack]
                                                               : Store().LineLevels[pack];
        records.Lock = false;
        records.OpenLevel = std::max(records.OpenLevel, level);
        if (mode == ConstDataParameter::Mode::Fill)
            ui->selection.EnterFillMode();
        else
            ui->selection.EnterLineMode();
        world.StepFrames(20);
        ui->selection.ClickSingleDifficultyBtn(records, pack, DisplayPanel::SelectPanel);
        world.StepFrames(2);
        ui->SingleLevelBtn(records.OpenLevel, level, DisplayPanel::SelectPanel);
        world.StepFrames(60);  // laid out, the appearance effects over
    }
    void Leave() {
        ui->BackToLevel();
        ui->selection.PressDifficultyPanelBackBtn();
        ui->ReturnMainPanel();
        world.StepFrames(30);
    }
    std::unique_ptr<engine::RenderBackend> backend;
};

}  // namespace screens_test
