// Puzzle codes through the game's own scene and key handler: a code typed into the start
// panel's pop-up (a wrong one told apart from a right one), its board played to completion
// without touching the packs' progress, and the board in play shared as its code.
#include "app/scenes.h"
#include "game/codes/code_board.h"
#include "screens_fixture.h"

namespace screens_test {
namespace {

using DataManager::RuntimeData::EncodeFillCode;

class ScreensCodes : public ScreensScene {
  protected:
    void Key(const std::string& key) {
        app::MainSceneKey(world, key);
        world.Step();
    }
    void Type(const std::string& text) {
        for (char ch : text) Key(std::string(1, ch));
    }
    std::string Message() const { return ui->codeEntry.MessageTxt_d->text; }
    std::string Field() const { return ui->codeEntry.FieldTxt_d->text; }
};

TEST_F(ScreensCodes, ATypedCodeOpensItsBoardWhichPlaysToTheEnd) {
    ReturningFillPlayer(4);
    WaitForStartPanel();
    const auto progressBefore = Store().FillLevels;
    const std::string code = EncodeFillCode(Store().FillDatas[2][39]);  // Medium 40
    ASSERT_FALSE(code.empty());

    Tap(StartButton("Buttons/Code"));
    ASSERT_TRUE(ui->codeEntry.Shown());
    // Letters reach the field as typed, grouped in fives; the board under it stays.
    Type(code.substr(0, 6));
    EXPECT_EQ(Field(), code.substr(0, 5) + " " + code.substr(5, 1));
    Key("Backspace");
    EXPECT_EQ(Field(), code.substr(0, 5));
    Key("Return");
    EXPECT_NE(Message().find("does not check out"), std::string::npos) << Message();
    EXPECT_TRUE(PanelShown(DisplayPanel::StartPanel));

    Type(code.substr(5));
    EXPECT_EQ(Message(), "") << "typing again clears the complaint";
    Key("Return");
    EXPECT_FALSE(ui->codeEntry.Shown());
    ASSERT_TRUE(PanelShown(DisplayPanel::GamePanel));
    EXPECT_EQ(TitleText(), "Puzzle code");
    EXPECT_TRUE(ui->PlayingCodeBoard());

    // The board in play is shared as the same code.
    ui->ShareBoardCode();
    EXPECT_NE(ui->tipText->text.find(code), std::string::npos) << ui->tipText->text;

    SolveAndWaitForCompletion();
    EXPECT_TRUE(PanelShown(DisplayPanel::OverPanel));
    EXPECT_EQ(Store().FillLevels, progressBefore) << "a code's board is no pack's level";
    ui->completion.NextLevel();
    world.StepFrames(5);
    EXPECT_TRUE(PanelShown(DisplayPanel::StartPanel));
}

TEST_F(ScreensCodes, EscapeClosesThePopUpAndKeysAreItsWhileItShows) {
    ReturningFillPlayer(4);
    WaitForStartPanel();
    Tap(StartButton("Buttons/Code"));
    ASSERT_TRUE(ui->codeEntry.Shown());
    Key("Return");
    EXPECT_NE(Message().find("Type or paste"), std::string::npos) << Message();
    Type("U");  // shown as typed: reading the code is what tells a letter outside it
    EXPECT_EQ(Field(), "U");
    Key("Escape");
    EXPECT_FALSE(ui->codeEntry.Shown());
    EXPECT_TRUE(PanelShown(DisplayPanel::StartPanel));
}

}  // namespace
}  // namespace screens_test
