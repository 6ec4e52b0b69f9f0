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
    // games, share, theme, then the colour cues and the resume switches, which say their state).
    static constexpr int SettingLabelCount = 8;
    static constexpr std::size_t ThemeLabel = 5;
    static constexpr std::size_t CuesLabel = SettingLabelCount - 2;
    static constexpr std::size_t ResumeLabel = SettingLabelCount - 1;
    std::array<TextRef, SettingLabelCount> settingLabels, settingLabels_d;
    TextRef keyHelp, keyHelp_d;  // the keys of the game, under the buttons
    TextRef languageText, languageText_d;
    ImageRef musicBtnImg, languageBtnImg, moreGameBtnImg, commentBtnImg, backBtnImg;
    // The switch of the resume preference: bright when on, faded when off.
    ImageRef resumeBtnImg;
    // The switch of the colour-blind cues, the same way.
    ImageRef cuesBtnImg;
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
    // Turns the colour-blind cues of the boards on or off; an open board follows at once.
    void PressColourCues();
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
    void RefreshCuesSwitch() const;
    void RefreshThemeSwitch() const;
    void SetLanguageMarks() const;
    void ChangeLanguageTo(int language);

    PresenterHost* host_;
};

}  // namespace UIManager
