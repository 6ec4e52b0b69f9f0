#pragma once
// The level selection on the selection panel: entering a mode (or its first tutorial level),
// the pack list with its locks and stars, the locked-pack message, the level grid of one pack
// on the paged carousel with its page dots, and the way back.
#include <optional>
#include <string>

#include "game/screens/presenter_host.h"
#include "platform/core/math.h"

namespace UIManager {

class LevelSelection {
  public:
    static constexpr int PageCount = 5;
    static constexpr int LevelsPerPage = 40;

    explicit LevelSelection(PresenterHost& host) : host_(&host) {}
    void Rebind(PresenterHost& host) { host_ = &host; }

    TextRef ModeTxt, ModeTxt_d;
    TextRef TotalDifficultyStarTxt, TotalDifficultyStarTxt_d;
    std::array<Obj, 8> AllDifficultyArray, AllDifficultyArray_d;
    std::array<ImageRef, PageCount> PageArray, PageArray_d;
    TextRef DifficultyTxt, DifficultyTxt_d;
    TextRef OneDifficultyStarTxt, OneDifficultyStarTxt_d;
    TextRef UnlockBtnText, UnlockBtnText_d;

    // The captions in the player's language.
    void LoadTexts();

    void EnterFillMode();
    void EnterLineMode();
    void EnterDifficultyPanel(Const::Mode mode);
    void SillyOpration(const std::string& kay, Const::Mode mode);
    void ShowDifficultyPanel();
    static engine::Vec3 GetStartPos(engine::GameObject* object, int index);
    static engine::Vec3 SetStartPos(engine::GameObject* object, int index);
    static void DifficultyTitleUIEffect(engine::GameObject* title);
    void SetTotalStar();
    static Const::Star GetStar(const LoadDataManager::PackProgress& records);
    void ShowDifficultyContent();
    void ShowSingleDifficultyContent(LoadDataManager::PackProgress& records);
    static void ShowGetPass(engine::Text* text, const LevelRecord& record);
    void ClickSingleDifficultyBtn(const LevelRecord& record, int index,
                                  std::optional<DisplayPanel> displayPanel);
    void SetSentences(engine::GameObject* superParent, int index);
    static std::string MakeNewLine(const std::string& text);
    void CloseUnLock();
    void ShowLevelPanel(engine::GameObject* parent, int index, const LevelRecord& record);
    void PageChanged(int index);
    void PressDifficultyPanelBackBtn();
    // Opens a level as its pack's level list opens it, with that list behind it (Back leads
    // there), even when the level is still locked: the tester's door of the command line.
    void OpenLevelAsFromList(Const::Mode mode, int pack, int level);

  private:
    void SetModeName(Const::Mode mode);

    PresenterHost* host_;
};

}  // namespace UIManager
