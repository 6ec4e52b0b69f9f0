/*
 * Brings the game's data in when the start scene's loader wakes. Language and progress are ready
 * when Wake returns, while the level files are read by routines on later frames and counted in
 * pendingReads_ until the last one is done. The resources are fetched through ResourceManager and
 * kept in the loader's fields, where other code can reach them through Instance.
 */
#include "game/level/loading_manager.h"

#include <string>

#include "game/level/const_data_parameter.h"
#include "game/level/json_helper.h"
#include "game/level/resource_manager.h"
#include "platform/io/paths.h"
#include "platform/io/preferences.h"
#include "servicelib/services/state/common_utility.h"

namespace LoadDataManager {

using DataManager::ConstData::ConstDataParameter;
using engine::Preferences;
using Help::ResourceManager;

LoadingManager* LoadingManager::Instance = nullptr;

// The language has to be set before LoadResources, which picks the sprite folder by it.
void LoadingManager::Wake() {
    Instance = this;
    LoadLanguage();
    LoadProgressFiles();
    StartLevelReads();
    LoadResources();
}

// Clears the pointer only if it is still this loader's, so destroying an old loader does not
// unhook a newer one that has already woken.
void LoadingManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void LoadingManager::LoadLanguage() {
    // The player's choice in the settings; until there is one, the system's language at each
    // start (LC_ALL, LC_MESSAGES, LANG: Chinese for zh*), so a change of locale is followed.
    ConstDataParameter::Instance().Language =
        Preferences::Has(ConstDataParameter::LanguageSave)
            ? Preferences::ReadInt(ConstDataParameter::LanguageSave)
            : VantorLib::isChineseLanguge();
}

// The table pairs each file name with the address of its array in the store, so both modes take
// the same path and the records are filled in place.
void LoadingManager::LoadProgressFiles() {
    auto& store = LoadFileManager::Instance();
    const std::pair<const char*, PackProgress*> files[] = {
        {LoadFileManager::FillFileName, &store.FillLevels},
        {LoadFileManager::LineFileName, &store.LineLevels},
    };
    for (const auto& [name, levels] : files) {
        if (LoadFileManager::IfFileExists(name))
            LoadFileManager::LoadingFillLevelsData(name, *levels);
        else
            LoadFileManager::InitialzationFillLevelsData(name, *levels);
    }
}

void LoadingManager::StartLevelReads() {
    for (LevelFileKind kind :
         {LevelFileKind::Fill, LevelFileKind::LineNode, LevelFileKind::LineEdge})
        for (int pack = 0; pack < LoadFileManager::PackCount; ++pack) {
            // Counted before the routine starts. Each routine waits for later frames, so all 24
            // reads (3 kinds of 8 packs) are counted before the first one can finish.
            ++pendingReads_;
            StartRoutine(ReadLevelFile(kind, pack));
        }
}

// Takes its arguments by value because the routine lives on after the call that started it, and
// references to the loop variables would dangle.
engine::Routine LoadingManager::ReadLevelFile(LevelFileKind kind, int pack) {
    // The file is read once the first frame is out, as a request would answer on a later
    // frame: the start panel needs no level, and its first frame does not wait for 24 files.
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
    LoadFileManager::Instance().LoadLevelFile(kind, pack, engine::paths::ShippedDataPath());
    // The result of the read is not looked at, so a file that failed still counts as finished and
    // the count reaches 0. The parser must stay until then, as the remaining reads use it.
    if (--pendingReads_ == 0) JsonHelper::ReleaseParser();  // the last file: some 5 MB back
}

namespace {
// A resource that is not found gives an empty handle instead of a null dereference.
engine::Handle<engine::SceneObject> LoadTemplate(const char* path) {
    engine::SceneObject* found = ResourceManager::GetTFromResource<engine::SceneObject>(path);
    return found ? found->GetHandle() : engine::Handle<engine::SceneObject>();
}
}  // namespace

// Fetches what does not depend on the language itself and leaves the six sprites that do to
// LoadResource.
void LoadingManager::LoadResources() {
    Point = LoadTemplate("Sprites/Prefab/point");
    Square = LoadTemplate("Sprites/Prefab/Square");
    Finger = LoadTemplate("Sprites/Prefab/Finger");
    LineMat = ResourceManager::GetTFromResource<engine::Material>("Sprites/Material/Line");
    Arrow = ResourceManager::GetTFromResource<engine::Sprite>("Sprites/icon/arrow");
    LoadResource();
    MusicOn = ResourceManager::GetTFromResource<engine::Sprite>("Sprites/icon/n_soundon");
    MusicOn_d = ResourceManager::GetTFromResource<engine::Sprite>("Sprites/icon/d_soundon");
    MusicOff = ResourceManager::GetTFromResource<engine::Sprite>("Sprites/icon/n_soundoff");
    MusicOff_d = ResourceManager::GetTFromResource<engine::Sprite>("Sprites/icon/d_soundoff");
    comment = ResourceManager::GetTFromResource<engine::Sprite>("Sprites/icon/n_comment");
    comment_d = ResourceManager::GetTFromResource<engine::Sprite>("Sprites/icon/d_comment");
    backBtn = ResourceManager::GetTFromResource<engine::Sprite>("Sprites/icon/n_back");
    backBtn_d = ResourceManager::GetTFromResource<engine::Sprite>("Sprites/icon/d_back");
    // The names follow the index, so the nine entries are q0 to q8.
    for (std::size_t i = 0; i < circleImg.size(); ++i)
        circleImg[i] =
            ResourceManager::GetTFromResource<engine::Sprite>("Sprites/icon/q" + std::to_string(i));
}

// Language 1 selects the Chinese folder and any other value the English one. It can run again
// after Language has changed, and then replaces the six pointers; code that copied an old pointer
// keeps the old sprite.
void LoadingManager::LoadResource() {
    const std::string folder =
        ConstDataParameter::Instance().Language == 1 ? "Sprites/chinese/" : "Sprites/english/";
    auto load = [&](const char* name) {
        return ResourceManager::GetTFromResource<engine::Sprite>(folder + name);
    };
    Logo = load("logo");
    Logo_d = load("d_logo");
    language = load("language");
    language_d = load("d_language");
    moreGame = load("n_moregames");
    moreGame_d = load("d_moregames");
}

}  // namespace LoadDataManager
