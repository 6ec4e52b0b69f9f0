#pragma once
// Levels past a pack's 200th, made one at a time on a worker thread when the player asks for
// the next one, so that no frame waits for the generator. The maker (the level generator,
// installed by the app) is a seam: the game itself knows only the records it gets back. The
// level is played from a slot of its own pack beyond the levels the pack plays (the 201st), so
// that the board, the rules and the hints read it as any stored level.
#include <functional>
#include <memory>

#include "game/level/load_file_manager.h"
#include "platform/core/component.h"

namespace Endless {

using DataManager::RuntimeData::FillData;
using DataManager::RuntimeData::LineData;

// The slot an endless level is played from: the first one past the pack's own.
constexpr int kEndlessSlot = 201;

struct EndlessLevel {
    FillData fill;  // the fill level, when made for fill mode
    LineData line;  // the line level, when made for line mode
};
// Makes level `number` (201 on) of a pack (0 to 7) of one mode.
using EndlessMaker = std::function<EndlessLevel(bool fill, int pack, int number)>;

// Installed once by the app before the scene loads; without one there are no levels past 200.
void SetMaker(EndlessMaker maker);
bool HasMaker();

// One level being made. Its owner asks for it and reads it back once ready (on the main
// thread, in an update).
class EndlessRequest : public engine::ComponentOf<EndlessRequest> {
  public:
    // Starts making the level; a request under way for another level is dropped.
    void Ask(bool fill, int pack, int number);
    bool ready() const { return ready_; }
    bool busy() const { return static_cast<bool>(work_); }
    bool fill() const { return fill_; }
    int pack() const { return pack_; }
    int number() const { return number_; }
    // Puts the made level into its pack's endless slot.
    void Place() const;

    std::function<void()> onReady;
    void Update() override;

  private:
    struct Work;
    std::shared_ptr<Work> work_;
    EndlessLevel level_;
    bool fill_ = true;
    int pack_ = 0;
    int number_ = 0;
    bool ready_ = false;
};

}  // namespace Endless
