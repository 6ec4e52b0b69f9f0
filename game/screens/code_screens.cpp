// Puzzle codes on the screens: the board in play (or just solved) shared as a code, the code
// pop-up of the start panel where a code is typed or pasted, entering the board a code holds,
// and its completion (which leaves the packs' progress as it is).
#include <cctype>
#include <variant>

#include "game/codes/code_board.h"
#include "game/level/game_global.h"
#include "game/screens/code_keys.h"
#include "game/screens/share.h"
#include "game/screens/ui_helpers.h"
#include "game/screens/user_interface_manager.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/host/clipboard.h"

namespace UIManager {

using DataManager::ConstData::GameGlobal;
using namespace DataManager::RuntimeData;

namespace {
// The field shows the code as typed, in groups of five for the eye.
std::string Grouped(const std::string& code) {
    std::string out;
    for (std::size_t i = 0; i < code.size(); ++i) {
        if (i > 0 && i % 5 == 0) out += ' ';
        out += code[i];
    }
    return out;
}
}  // namespace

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
        ShowCodePanel();
        TypeCode(code);
        SetTexts(CodeMessageTxt, CodeMessageTxt_d,
                 BoardCodeErrorText(*error, Const::Instance().Language));
        return;
    }
    engine::log::Info("opened the code {} of a link", code);
    CloseCodePanel();
    maker.Close();
    if (Completing()) return;
    RemoveBoardController();
    EnterCodeBoard(std::get<DecodedBoard>(read));
}

void UserInterfaceManager::ShowCodePanel() {
    typedCode_.clear();
    SetTexts(CodeTitleTxt, CodeTitleTxt_d, Pick("Open a puzzle code", "打开谜题码"));
    SetTexts(CodePasteTxt, CodePasteTxt_d, Pick("Paste", "粘贴"));
    SetTexts(CodeOpenTxt, CodeOpenTxt_d, Pick("Open", "打开"));
    SetTexts(CodeMakeTxt, CodeMakeTxt_d, Pick("Make a board", "制作谜题"));
    SetTexts(CodeMessageTxt, CodeMessageTxt_d, "");
    RefreshCodeField();
    Show(CodePanel, true);
    SetSceneType(CodePanel.Get());
}

void UserInterfaceManager::CloseCodePanel() {
    Show(CodePanel, false);
}

bool UserInterfaceManager::CodePanelShown() const {
    const engine::SceneObject* panel = CodePanel.Get();
    return panel && panel->activeWithParents();
}

void UserInterfaceManager::TypeCode(std::string_view text) {
    for (char ch : text) {
        const auto u = static_cast<unsigned char>(ch);
        if (!std::isalnum(u) || typedCode_.size() >= kCodeMaxLength) continue;
        typedCode_ += static_cast<char>(std::toupper(u));
    }
    SetTexts(CodeMessageTxt, CodeMessageTxt_d, "");
    RefreshCodeField();
}

void UserInterfaceManager::CodeBackspace() {
    if (!typedCode_.empty()) typedCode_.pop_back();
    RefreshCodeField();
}

void UserInterfaceManager::PasteCode() {
    const auto pasted = engine::clipboard::Paste();
    if (!pasted || pasted->empty()) {
        SetTexts(CodeMessageTxt, CodeMessageTxt_d,
                 Pick("There is no text to paste.", "剪贴板中没有文字。"));
        return;
    }
    // A link to a board carries its code after '#'.
    const auto hash = pasted->rfind('#');
    typedCode_.clear();
    TypeCode(hash == std::string::npos ? std::string_view(*pasted)
                                       : std::string_view(*pasted).substr(hash + 1));
}

void UserInterfaceManager::OpenTypedCode() {
    const BoardCodeResult read = DecodeBoardCode(typedCode_);
    if (const auto* error = std::get_if<BoardCodeError>(&read)) {
        engine::log::Info("a typed code was refused: {}", BoardCodeErrorText(*error, 0));
        SetTexts(CodeMessageTxt, CodeMessageTxt_d,
                 BoardCodeErrorText(*error, Const::Instance().Language));
        return;
    }
    CloseCodePanel();
    engine::log::Info("opened the code {}", typedCode_);
    EnterCodeBoard(std::get<DecodedBoard>(read));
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

void UserInterfaceManager::RefreshCodeField() {
    SetTexts(CodeFieldTxt, CodeFieldTxt_d,
             typedCode_.empty() ? Pick("type or paste a code", "输入或粘贴谜题码")
                                : Grouped(typedCode_));
}

}  // namespace UIManager

namespace UIManager {

bool HandleCodeKey(const std::string& key) {
    UserInterfaceManager* ui = UserInterfaceManager::instance;
    if (!ui || !ui->CodePanelShown()) return false;
    // The focus ring still walks the pop-up's buttons.
    if (key == "Tab" || key == "Shift+Tab") return false;
    if (key == "Escape" || key == "AC Back") {  // Backspace takes back a typed character
        ui->CloseCodePanel();
    } else if (key == "Backspace") {
        ui->CodeBackspace();
    } else if (key == "Return" || key == "Keypad Enter") {
        ui->OpenTypedCode();
    } else if (key == "Ctrl+V") {
        ui->PasteCode();
    } else if (key.size() == 1) {
        ui->TypeCode(key);
    } else if (key.starts_with("Keypad ") && key.size() == 8) {
        ui->TypeCode(key.substr(7));
    }
    // Every other key stays with the pop-up: nothing under it moves while a code is typed.
    return true;
}

}  // namespace UIManager
