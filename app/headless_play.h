#pragma once
// Playing one level: the play target and the touch script of the command
// `strandix --headless --play MODE:PACK:LEVEL --touch-script FILE` (which plays them over the
// game's screens, app/scripted_play.h), the board dump, and a board session without the
// screens for tests and benchmarks: the level is entered as the level grid enters it.
//
// Touch script: one event a line, each one frame of single-touch input:
//   down X Y    move X Y    up    wait N (N frames)    # a comment
//   moves X1 Y1 X2 Y2 ...    (several samples of a moving finger within one frame)
//   undo    redo    restart    hint    (the game panel's buttons, where the screens are shown)
//   press NAME    (a tap on the shown interface object of that name, or path of names, as in
//                 interface scripts: "press OK" closes a lesson's pop-up)
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/level/const_data_parameter.h"
#include "game/rules/board_host.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/io/json.h"

namespace engine {
class Camera;
class World;
}  // namespace engine

namespace CtrlManager {

class ClickManager;

struct PlayTarget {
    DataManager::ConstData::ConstDataParameter::Mode mode =
        DataManager::ConstData::ConstDataParameter::Mode::Fill;
    int pack = 0;   // Difficulty, 0 to 7
    int level = 1;  // 1 to 200
};

// "fill:easy:12", "line:3:200"; nothing (and the reason) for anything else.
std::optional<PlayTarget> ParsePlayTarget(std::string_view text, std::string* why);

struct TouchEvent {
    enum class Kind { Down, Move, Up, Wait, Undo, Redo, Restart, Hint, Press };
    TouchEvent() = default;
    TouchEvent(Kind k, engine::Vec2 p = {}, int n = 1) : kind(k), point(p), frames(n) {}
    Kind kind = Kind::Wait;
    engine::Vec2 point;                     // world coordinates (Down, Move)
    int frames = 1;                         // Wait
    std::vector<engine::Vec2> points = {};  // Move: further samples of the same frame, in order
    std::string name;                       // Press
    int line = 0;                           // in the script, for messages
};

// The events of a touch script; nothing (and the line at fault) when a line is malformed.
std::optional<std::vector<TouchEvent>> ParseTouchScript(std::string_view text, std::string* why);

// A world set up for one board: the main camera and the board's touch area.
class BoardSession {
  public:
    explicit BoardSession(engine::World& world);
    // The main camera and the touch area, made when missing (after a scene load, say).
    void SetUpScene();

    // Chooses mode, pack, level and colour as the level grid does (refilling the pack's
    // first-entry flags), lays the board out and runs its first frame. False when no board
    // could be laid out.
    bool Enter(const PlayTarget& target, std::shared_ptr<BoardHost> host);
    // The same without running a frame: the board is laid out in the world's next frame.
    void Begin(const PlayTarget& target, std::shared_ptr<BoardHost> host);
    // One event: Down, Move and Up take one frame each, Wait its number of frames; Undo,
    // Redo, Restart and Hint, with no screens here, go to the controller in one frame, and a
    // Press has nothing to press (one frame).
    void Apply(const TouchEvent& event);

    engine::World& world() { return world_; }
    // The play controller of the board, or nullptr (a tutorial level, or no board).
    ClickManager* controller() const;
    engine::Vec2 ToScreen(engine::Vec2 worldPoint) const;
    // The laid-out board: cells, holes, nodes and edges.
    engine::json::Json DumpBoard() const;

  private:
    engine::World& world_;
    mutable engine::Handle<engine::Camera> camera_;
};

// The laid-out board of the world: cells, holes, nodes and edges in world coordinates, and the
// camera's mapping to the frame's pixels ("view": pixels per world unit, and the pixel column
// and row, counted down, of the world's origin).
engine::json::Json DumpBoard(const engine::World& world);

// Reads the level files of the target's mode and pack from the shipped data folder into the
// level store; false (logged) when one cannot be read.
bool LoadPackLevels(const PlayTarget& target);

struct HeadlessPlayOptions {
    std::string play;         // MODE:PACK:LEVEL
    std::string touchScript;  // file
    bool exitOnOver = false;
    bool dumpBoard = false;
};

}  // namespace CtrlManager
