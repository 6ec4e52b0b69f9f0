#pragma once
// Returns a relaunch to the unfinished board the player left: once the level files are read,
// the saved level opens and its path is laid again. While a level is played, the board is
// saved on every change of its path; a solved board, or one the player left, is forgotten.
// A saved board whose level has changed, or whose path no longer fits, is dropped with a log
// line and the level starts fresh. Without an unfinished board, a relaunch opens the level list
// the player last reached, through the pack list as if they had gone there (Back leads on to
// the start panel). The preference "resumeBoard" = 0 turns all of it off.
//
// One board at a time: when a level is opened by a door of its own (the command line's --play)
// the door's level is the one shown, laid afresh (a scripted play is the same every time). The
// saved board is dropped with a log line (and a tip when it was of another level) and the saved
// level list is not opened.
#include <optional>
#include <vector>

#include "game/resume/saved_board.h"
#include "game/resume/saved_list.h"
#include "platform/core/component.h"

namespace UIManager {

class BoardResume : public engine::ComponentOf<BoardResume> {
  public:
    void Start() override;
    void AfterUpdate() override;
    // A door is about to open this level (before the first frame's late update): the saved
    // board yields to it.
    void ExpectDoor(bool fill, int pack, int level);

  private:
    enum class Stage { Waiting, Laying, OpeningList, Watching, AfterDoor };
    struct Door {
        bool fill = true;
        int pack = 0;
        int level = 1;
    };
    void TryOpen();
    void Lay();
    void OpenList();
    void Watch();
    void WatchList();
    void YieldToDoor();

    Stage stage_ = Stage::Watching;
    std::optional<Resume::SavedBoard> pending_;
    int framesLeft_ = 0;
    bool tracking_ = false;
    std::optional<Resume::SavedBoard> last_;
    std::optional<Resume::SavedList> listOnFile_;
    std::optional<Door> door_;
};

}  // namespace UIManager
