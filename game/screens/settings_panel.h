#pragma once
// The settings panel: its entrance, the sound switch (also on the pause panel), the resume
// switch, rating and sharing, the language pop-up, the theme button, the button labels and the
// key help.
#include <string>
#include <utility>
#include <vector>

#include "game/screens/presenter_host.h"

namespace UIManager {

class SettingsPanel {
  public:
    explicit SettingsPanel(PresenterHost& host) : host_(&host) {}
    void Rebind(PresenterHost& host) { host_ = &host; }

    Obj languageChangePanel, languageChangePanel_d;
    Obj languageDotEn, languageDotEn_d, languageDotCn, languageDotCn_d;
    TextRef SettingTxt, SettingTxt_d;
    // What each button of the settings panel does, under it (music, rate, language, more
    // games, share, theme, resume).
    static constexpr int SettingLabelCount = 7;
    std::array<TextRef, SettingLabelCount> settingLabels, settingLabels_d;
    TextRef keyHelp, keyHelp_d;  // the keys of the game, under the buttons
    TextRef languageText, languageText_d;
    ImageRef musicBtnImg, languageBtnImg, moreGameBtnImg, commentBtnImg, backBtnImg;
    // The switch of the resume preference: bright when on, faded when off.
    ImageRef resumeBtnImg;
    // Icons of the panel's other buttons that follow the theme like backBtnImg.
    std::vector<std::pair<ImageRef, std::string>> themedIcons;
    // The sound switch of the pause panel, which follows the one here.
    ImageRef pauseSoundBtnImg, pauseSoundBtnImg_d;

    // Icons, captions, labels and the key help in the current theme and language.
    void LoadTexts();

    void SettingUIEffect();
    void ShowSetting();
    void PressBtnFromSettingToStart();
    void PressMusic();
    // Turns resuming the last board on relaunch on or off.
    void PressResume();
    void PressRating();
    void PressShare();
    void ChangeLanguage();
    void ChangeLanguageToEnglish();
    void ChangeLanguageToChinese();
    void LanguagePanelClose();
    void ChangeSceneType();

  private:
    void RefreshSoundIcons() const;
    void RefreshResumeSwitch() const;
    void SetLanguageMarks() const;
    void ChangeLanguageTo(int language);

    PresenterHost* host_;
};

}  // namespace UIManager
