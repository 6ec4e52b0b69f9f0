// Puzzle codes on the screens: the board in play (or just solved) shared as a code, the code
// pop-up of the start panel where a code is typed or pasted, entering the board a code holds,
// and its completion (which leaves the packs' progress as it is).
#include <variant>

#include "game/codes/code_board.h"
#include "game/level/game_global.h"
#include "game/screens/share.h"
#include "game/screens/ui_helpers.h"
#include "game/screens/user_interface_manager.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/host/clipboard.h"

namespace UIManager {

using DataManager::ConstData::GameGlobal;
using namespace DataManager::RuntimeData;

bool UserInterfaceManager::PlayingCodeBoard() const {
    const Const& c = Const::Instance();
    return c.CurrentLevel == Codes::kCodeLevel &&
           static_cast<int>(c.DifficultyChoose) == Codes::kCodePack;
}

void UserInterfaceManager::ShareBoardCode() {
    const Const& c = Const::Instance();
    const std::string code =
        Codes::CodeOfLevel(c.ModeChoose, static_cast<int>(c.DifficultyChoose), c.CurrentLevel);
    if (!code.empty()) ShareCode(code);
}

namespace {
std::function<std::string(const std::string&)>& CodeLink() {
    static std::function<std::string(const std::string&)> link;
    return link;
}
}  // namespace

void UserInterfaceManager::SetCodeLink(std::function<std::string(const std::string&)> link) {
    CodeLink() = std::move(link);
}

void UserInterfaceManager::ShareCode(const std::string& code) {
    engine::log::Info("shared the board as the code {}", code);
    // Where the game is a page, a link opens the board itself.
    const std::string link = CodeLink() ? CodeLink()(code) : std::string();
    // The code (or link) goes to the clipboard first; a host's share sheet may then take the
    // whole message, which holds it too.
    const bool copied = engine::clipboard::Copy(link.empty() ? code : link);
    if (auto* share = world().FindFirstComponent<Share>())
        share->CallShare("Strandix", "A Strandix puzzle",
                         "Can you solve this Strandix puzzle? Its code: " + code +
                             (link.empty() ? "" : " " + link));
    ShowTip((copied ? "Shared: " : "Code: ") + code, (copied ? "已分享：" : "谜题码：") + code);
}

void UserInterfaceManager::OpenLinkedCode(const std::string& code) {
    const BoardCodeResult read = DecodeBoardCode(code);
    if (const auto* error = std::get_if<BoardCodeError>(&read)) {
        // The pop-up shows the code and what is wrong with it; nothing opens.
        engine::log::Info("the code of a link was refused: {}", BoardCodeErrorText(*error, 0));
        codeEntry.ShowRefused(code, *error);
        return;
    }
    engine::log::Info("opened the code {} of a link", code);
    codeEntry.Close();
    maker.Close();
    if (completion.Completing()) return;
    RemoveBoardController();
    EnterCodeBoard(std::get<DecodedBoard>(read));
}

void UserInterfaceManager::CloseCodePanel() {
    codeEntry.Close();
}

void UserInterfaceManager::EnterCodeBoard(const DecodedBoard& board) {
    Codes::PlaceCodeBoard(board);
    Const& c = Const::Instance();
    c.ModeChoose = board.fill ? Const::Mode::Fill : Const::Mode::Line;
    c.DifficultyChoose = static_cast<Const::Difficulty>(Codes::kCodePack);
    c.ColorHexIndex = Codes::kCodePack + 1;
    GameGlobal::instance().RefillFirstIntoLevel();
    SwitchPanel(DisplayPanel::GamePanel, Panel, PanelStyle::Skip, true);
    SingleLevelBtn(Codes::kCodeLevel, Codes::kCodeLevel, DisplayPanel::GamePanel);
    SetTexts(ModeAndLevelTxt, ModeAndLevelTxt_d, Pick("Puzzle code", "谜题码"));
}

void UserInterfaceManager::CodeBoardOver() {
    const Const& c = Const::Instance();
    engine::log::Info("solved the board of the code {}",
                      Codes::CodeOfLevel(c.ModeChoose, Codes::kCodePack, Codes::kCodeLevel));
    completion.ShowDailyCompletion(Pick("Solved: share it with a friend", "已完成：分享给朋友"));
}

}  // namespace UIManager
