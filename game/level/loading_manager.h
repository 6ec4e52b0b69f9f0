#pragma once
// The loader on the start scene: on creation it sets the language, reads or creates both
// progress files, starts the reads of the 24 level files and loads the shared resources.
//
// The level reads are routines that read their file on the first frame after the loader was
// created; the store holds every level once that frame has run.
#include <array>
#include <memory>

#include "game/level/load_file_manager.h"
#include "platform/audio/sound_clip.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/routine.h"
#include "platform/render/assets.h"

namespace LoadDataManager {

class LoadingManager : public engine::ComponentOf<LoadingManager> {
  public:
    static LoadingManager* Instance;

    using SpritePtr = std::shared_ptr<engine::Sprite>;

    // Templates: a cell / node, a hole, the tutorial finger.
    engine::Handle<engine::SceneObject> Point;
    engine::Handle<engine::SceneObject> Square;
    engine::Handle<engine::SceneObject> Finger;
    std::shared_ptr<engine::Material> LineMat;
    SpritePtr Arrow;
    // Night-theme sprites, and their day-theme twins ending in _d.
    SpritePtr Logo, Logo_d;
    SpritePtr language, language_d;
    SpritePtr moreGame, moreGame_d;
    SpritePtr MusicOn, MusicOn_d, MusicOff, MusicOff_d;
    SpritePtr comment, comment_d;
    SpritePtr backBtn, backBtn_d;
    // The node and visited-cell sprite of each colour, indexed like ColorsHexOfBg.
    std::array<SpritePtr, 9> circleImg;

    void Wake() override;
    void OnDestroy() override;

    // (Re)loads the six sprites that depend on ConstDataParameter::Language.
    void LoadResource();

    // Level-file reads started and not yet finished.
    int PendingLevelReads() const { return pendingReads_; }

  private:
    engine::Routine ReadLevelFile(LevelFileKind kind, int pack);
    void LoadLanguage();
    void LoadProgressFiles();
    void StartLevelReads();
    void LoadResources();

    int pendingReads_ = 0;
};

}  // namespace LoadDataManager
