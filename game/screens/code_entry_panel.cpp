/*
 * Holds a puzzle code while the player enters it and hands the decoded board to the host. Typed
 * keys, pasted text and refused codes all pass through Type, which filters them into typed_, and
 * RefreshField then redraws the field. Decoding waits until OpenTyped, so an incomplete code
 * brings no error while it is being typed. HandleCodeKey feeds the keyboard into the same methods
 * while the pop-up is showing.
 */
#include <cctype>
#include <variant>

#include "game/screens/code_entry_panel.h"
#include "game/screens/keys/code_keys.h"
#include "game/screens/ui_helpers.h"
#include "game/screens/user_interface_manager.h"
#include "platform/core/log.h"
#include "platform/host/clipboard.h"

namespace UIManager {

using namespace DataManager::RuntimeData;

namespace {
// The field shows the code as typed, in groups of five for the eye.
std::string Grouped(const std::string& code) {
    std::string out;
    for (std::size_t i = 0; i < code.size(); ++i) {
        // Twelve characters come out as 5, 5 and 2. The space goes before a character, so a code
        // of exactly five has none at its end.
        if (i > 0 && i % 5 == 0) out += ' ';
        out += code[i];
    }
    return out;
}
}  // namespace

void CodeEntryPanel::Show() {
    typed_.clear();
    SetTexts(TitleTxt, TitleTxt_d, Pick("Open a puzzle code", "打开谜题码"));
    SetTexts(PasteTxt, PasteTxt_d, Pick("Paste", "粘贴"));
    SetTexts(OpenTxt, OpenTxt_d, Pick("Open", "打开"));
    SetTexts(MakeTxt, MakeTxt_d, Pick("Make a board", "制作谜题"));
    SetTexts(MessageTxt, MessageTxt_d, "");
    RefreshField();
    UIManager::Show(Panel, true);
    host_->SetSceneType(Panel.Get());
}

void CodeEntryPanel::Close() {
    UIManager::Show(Panel, false);
}

bool CodeEntryPanel::Shown() const {
    const engine::SceneObject* panel = Panel.Get();
    // A pop-up under a hidden parent counts as not shown, so it takes no keys.
    return panel && panel->activeWithParents();
}

void CodeEntryPanel::Type(std::string_view text) {
    for (char ch : text) {
        // isalnum and toupper need a non-negative value, and a plain char may be negative for
        // bytes of non-ASCII text.
        const auto u = static_cast<unsigned char>(ch);
        // Skipping separators lets a code pasted in its spaced groups read the same as one without
        // spaces.
        if (!std::isalnum(u) || typed_.size() >= kCodeMaxLength) continue;
        typed_ += static_cast<char>(std::toupper(u));
    }
    SetTexts(MessageTxt, MessageTxt_d, "");
    RefreshField();
}

void CodeEntryPanel::Backspace() {
    if (!typed_.empty()) typed_.pop_back();
    RefreshField();
}

void CodeEntryPanel::Paste() {
    const auto pasted = engine::clipboard::Paste();
    if (!pasted || pasted->empty()) {
        SetTexts(MessageTxt, MessageTxt_d,
                 Pick("There is no text to paste.", "剪贴板中没有文字。"));
        return;
    }
    // A link to a board carries its code after '#'.
    const auto hash = pasted->rfind('#');
    // Pasting replaces what was typed, but only once there is text to use. "page#ab-12c" becomes
    // AB12C.
    typed_.clear();
    Type(hash == std::string::npos ? std::string_view(*pasted)
                                   : std::string_view(*pasted).substr(hash + 1));
}

void CodeEntryPanel::OpenTyped() {
    const BoardCodeResult read = DecodeBoardCode(typed_);
    if (const auto* error = std::get_if<BoardCodeError>(&read)) {
        // The log uses language 0, while the player's message follows the chosen language. The
        // pop-up stays open with the code kept for correcting.
        engine::log::Info("a typed code was refused: {}", BoardCodeErrorText(*error, 0));
        SetTexts(MessageTxt, MessageTxt_d, BoardCodeErrorText(*error, Const::Instance().Language));
        return;
    }
    Close();
    engine::log::Info("opened the code {}", typed_);
    host_->EnterCodeBoard(std::get<DecodedBoard>(read));
}

void CodeEntryPanel::RefreshField() {
    SetTexts(FieldTxt, FieldTxt_d,
             typed_.empty() ? Pick("type or paste a code", "输入或粘贴谜题码") : Grouped(typed_));
}

void CodeEntryPanel::ShowRefused(const std::string& code, BoardCodeError error) {
    // Show empties the code and Type clears the message, so the reason has to be set last.
    Show();
    Type(code);
    SetTexts(MessageTxt, MessageTxt_d, BoardCodeErrorText(error, Const::Instance().Language));
}

// True means the key was used up here; false passes it on to other handlers.
bool HandleCodeKey(const std::string& key) {
    UserInterfaceManager* screens = UserInterfaceManager::instance;
    if (!screens || !screens->codeEntry.Shown()) return false;
    CodeEntryPanel* ui = &screens->codeEntry;
    // The focus ring still walks the pop-up's buttons.
    if (key == "Tab" || key == "Shift+Tab") return false;
    if (key == "Escape" || key == "AC Back") {  // Backspace takes back a typed character
        ui->Close();
    } else if (key == "Backspace") {
        ui->Backspace();
    } else if (key == "Return" || key == "Keypad Enter") {
        ui->OpenTyped();
    } else if (key == "Ctrl+V") {
        ui->Paste();
    } else if (key.size() == 1) {
        // Punctuation arrives here too, and Type drops it.
        ui->Type(key);
    } else if (key.starts_with("Keypad ") && key.size() == 8) {
        // "Keypad 7" has 8 characters, and the one at index 7 is the digit.
        ui->Type(key.substr(7));
    }
    // Every other key stays with the pop-up: nothing under it moves while a code is typed.
    return true;
}

}  // namespace UIManager
