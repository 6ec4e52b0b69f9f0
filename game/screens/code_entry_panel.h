#pragma once
// The code pop-up of the start panel: a puzzle code typed, pasted or brought by a link, checked
// as it is opened, and what is wrong with it said in the player's language.
#include <string>
#include <string_view>

#include "game/level/board_code.h"
#include "game/screens/presenter_host.h"

namespace UIManager {

class CodeEntryPanel {
  public:
    explicit CodeEntryPanel(PresenterHost& host) : host_(&host) {}
    void Rebind(PresenterHost& host) { host_ = &host; }

    // What the builder lays out: the pop-up and its texts in both themes.
    Obj Panel;
    TextRef FieldTxt, FieldTxt_d, MessageTxt, MessageTxt_d;
    TextRef TitleTxt, TitleTxt_d, PasteTxt, PasteTxt_d, OpenTxt, OpenTxt_d;
    TextRef MakeTxt, MakeTxt_d;

    void Show();
    void Close();
    bool Shown() const;
    // Letters and digits join the code (upper case, up to the longest code); others are left.
    void Type(std::string_view text);
    void Backspace();
    // The clipboard's text, or a link's part after '#'.
    void Paste();
    void OpenTyped();
    // Shows a code that could not be opened, and why.
    void ShowRefused(const std::string& code, DataManager::RuntimeData::BoardCodeError error);

  private:
    void RefreshField();

    PresenterHost* host_;
    std::string typed_;
};

}  // namespace UIManager
