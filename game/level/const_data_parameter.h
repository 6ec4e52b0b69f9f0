#pragma once
// The constants record shared by the whole game: enumerations, fixed per-pack tables, the
// player-preference keys and the player's current selection. One per process.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/math.h"

namespace DataManager::ConstData {

class ConstDataParameter {
  public:
    enum class Mode : std::int32_t { Fill = 0, Line = 1 };
    enum class Difficulty : std::int32_t {
        Easy = 0,
        Normal = 1,
        Medium = 2,
        Advanced = 3,
        Hard = 4,
        Expert = 5,
        Master = 6,
        SupreMe = 7,
    };
    enum class DisplayPanel : std::int32_t {
        StartPanel = 0,
        SettingPanel = 1,
        SelectPanel = 2,
        GamePanel = 3,
        PromptPanel = 4,
        PausePanel = 5,
        OverPanel = 6,
        GetHintPanel = 7,
    };
    enum class LevelOrDifficulty : std::int32_t { Level = 0, Difficulty = 1 };
    enum class PanelStyle : std::int32_t { Skip = 0, Float = 1 };
    enum class TouchState : std::int32_t { OnBegan = 0, OnMove = 1 };
    enum class GameStyle : std::int32_t { Teach = 0, Game = 1 };

    // Stars of one mode: levels in its packs and levels passed, shown as "GetPass/GetTotal".
    struct Star {
        int GetTotal = 0;
        int GetPass = 0;
    };
    // The two ends of one drawn stroke segment, pushed outwards by half the stroke width.
    struct Port {
        engine::Vec3 OnePort;
        engine::Vec3 TwoPort;
    };

    static constexpr int TotalLevel = 200;
    static constexpr int PackCount = 8;

    // Player-preference keys (every value is an int).
    static constexpr const char* SceneType = "sceneType";
    static constexpr const char* MusicType = "musicType";
    static constexpr const char* isComment = "isComment";
    static constexpr const char* LanguageSave = "languageSave";
    static constexpr const char* Prompt = "Prompt";
    static constexpr const char* RewardVideoTime = "VideoTime";
    static constexpr const char* FillTeach = "FillTeach";
    static constexpr const char* LineTeach = "LineTeach";
    // Set once the reversing-node lesson has been shown.
    static constexpr const char* ReverseTeach = "ReverseTeach";

    // The one record; the first call writes the missing preference defaults.
    static ConstDataParameter& Instance();
    // Drops the record so that the next Instance() starts afresh (tests only).
    static void ResetForTests();

    std::array<std::string, 8> DifficultyChineseLanguage{"简单", "普通", "中等", "高级",
                                                         "困难", "专家", "大师", "至尊"};
    std::array<std::string, 8> DifficultyEnglishLanguage{"Easy", "Normal", "Medium", "Advanced",
                                                         "Hard", "Expert", "Master", "Supreme"};
    // [0] the neutral grey of everything not yet drawn, [1..8] the pack colours.
    std::array<std::string, 9> ColorsHexOfBg{"C3C3C3", "E9E73E", "5BE217", "12D7BA", "0099FF",
                                             "FF6699", "FF6600", "CC0033", "9900CC"};
    std::array<float, 8> LineWidth{0.3f, 0.3f, 0.3f, 0.27f, 0.24f, 0.21f, 0.18f, 0.15f};

    int Language = 0;       // 0 English, 1 Chinese
    int CurrentLevel = -1;  // 1-based level in the chosen pack; -1 when none is chosen
    int ColorHexIndex = 0;  // Difficulty + 1 once a pack is chosen
    // ColorHexIndex as a safe index into the nine-entry colour and sprite tables.
    std::size_t ColourSlot() const {
        return static_cast<std::size_t>(ColorHexIndex < 0   ? 0
                                        : ColorHexIndex > 8 ? 8
                                                            : ColorHexIndex);
    }
    Mode ModeChoose = Mode::Fill;
    Difficulty DifficultyChoose = Difficulty::Easy;
    LevelOrDifficulty ShowLevelOrDifficulty = LevelOrDifficulty::Level;
    DisplayPanel ShowPanel = DisplayPanel::StartPanel;
    GameStyle GameState = GameStyle::Teach;
    bool CanPress = false;  // board touches and the hint button are ignored while false

  private:
    ConstDataParameter();
};

}  // namespace DataManager::ConstData
