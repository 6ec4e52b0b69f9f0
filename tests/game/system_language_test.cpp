// The language follows the system's locale at each start until the player picks one in the
// settings; from then on the choice holds whatever the locale says.
#include <cstdlib>
#include <optional>
#include <string>

#include "screens_fixture.h"

using namespace screens_test;

namespace {

class SystemLanguage : public ScreensScene {
  protected:
    SystemLanguage() {
        for (const char* name : kNames) {
            const char* v = std::getenv(name);
            saved_.push_back(v ? std::optional<std::string>(v) : std::nullopt);
            ::unsetenv(name);
        }
    }
    ~SystemLanguage() override {
        for (std::size_t i = 0; i < saved_.size(); ++i) {
            if (saved_[i])
                ::setenv(kNames[i], saved_[i]->c_str(), 1);
            else
                ::unsetenv(kNames[i]);
        }
    }
    // A new start of the game in the same data folder under this LANG.
    void StartWithLang(const char* lang) {
        ::setenv("LANG", lang, 1);
        StartScene();
    }
    void PickInSettings(const char* box) {
        Tap(At(Shown(DisplayPanel::StartPanel), "Buttons/Setting"), 30);
        Tap(At(PanelObject(DisplayPanel::SettingPanel), "Language"));
        Tap(At(ui->settings.languageChangePanel_d.Get(), box));
    }
    static constexpr const char* kNames[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::vector<std::optional<std::string>> saved_;
};

TEST_F(SystemLanguage, FollowsTheLocaleAtEachStartUntilChosen) {
    StartWithLang("zh_CN.UTF-8");
    EXPECT_EQ(Const().Language, 1);
    // The settings mark the language shown, not a stored default.
    Tap(At(Shown(DisplayPanel::StartPanel), "Buttons/Setting"), 30);
    Tap(At(PanelObject(DisplayPanel::SettingPanel), "Language"));
    EXPECT_TRUE(ui->settings.languageDotCn_d->activeFlag());
    EXPECT_FALSE(ui->settings.languageDotEn_d->activeFlag());

    StartWithLang("en_GB.UTF-8");
    EXPECT_EQ(Const().Language, 0);
}

TEST_F(SystemLanguage, AChoiceInTheSettingsHoldsOverTheLocale) {
    StartWithLang("zh_TW.UTF-8");
    ASSERT_EQ(Const().Language, 1);
    PickInSettings("Box/English");
    EXPECT_EQ(Const().Language, 0);
    EXPECT_EQ(engine::Preferences::ReadInt(ConstDataParameter::LanguageSave), 0);
    EXPECT_EQ(ui->settings.SettingTxt_d->text, "Settings");

    StartWithLang("zh_TW.UTF-8");
    EXPECT_EQ(Const().Language, 0);
}

}  // namespace
