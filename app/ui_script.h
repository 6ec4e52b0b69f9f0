#pragma once
// A script for the whole interface, played frame by frame over the game as the command starts
// it, headless or in the window. One command a line:
//
//   tap X Y          a finger down and up at window logical pixels (rows counted down)
//   press NAME       a tap at the centre of the shown interface object of that name (or of
//                    that path of names, "Modes/LineMode")
//   key NAME         a keyboard key, as the window would pass it ("U", "Escape", ...)
//   type TEXT        each character of TEXT as its key, in one frame (a code into its field)
//   wait N           N frames
//   screenshot FILE  the next drawn frame as a PNG
//   # comment
//
// An unknown or hidden NAME stops the script with exit status 2 and a log line naming it; the
// end of the script ends the run with 0.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace engine {
class SceneObject;
class RenderBackend;
class World;
}  // namespace engine

namespace app {

struct UiCommand {
    enum class Kind { Tap, Press, Key, Type, Wait, Screenshot };
    Kind kind = Kind::Wait;
    engine::Vec2 point;  // Tap: window logical pixels from the top left
    std::string text;    // Press: the name; Key: the key; Type: the text; Screenshot: the file
    int frames = 0;      // Wait
    int line = 0;        // in the script, for messages
};

// The commands of a script; nothing (and the line at fault) when a line is malformed.
std::optional<std::vector<UiCommand>> ParseUiScript(std::string_view text, std::string* why);

// The shown interface object a press names: its name or a path of names ending at it. Nothing,
// with the reason ("no interface object named X", "X is hidden"), when there is none.
engine::SceneObject* FindPressTarget(const engine::World& world, const std::string& name,
                                     std::string* why);

class UiScript {
  public:
    // windowWidth and windowHeight: the window's logical size, which tap coordinates count in.
    UiScript(std::vector<UiCommand> commands, int windowWidth, int windowHeight);

    // Keys go where the window's own key presses go.
    void SetKeyListener(std::function<void(engine::World&, const std::string&)> listener) {
        onKey_ = std::move(listener);
    }

    // Runs the commands due before the world's next frame (injected touches, keys).
    void BeforeFrame(engine::World& world);
    // After the frame was drawn: writes the screenshot asked for.
    void AfterRender(engine::RenderBackend& backend);

    bool done() const { return done_; }
    // 0 when every command ran, 2 when a press named nothing shown, 1 when a screenshot
    // could not be written.
    int status() const { return status_; }

  private:
    engine::Vec2 TouchPoint(const engine::World& world, engine::Vec2 windowPoint) const;
    void Fail(int status, const std::string& message);

    std::vector<UiCommand> commands_;
    std::size_t next_ = 0;
    int windowWidth_, windowHeight_;
    int waitFrames_ = 0;
    bool lifting_ = false;  // a tap's finger goes up on the frame after it went down
    std::string screenshot_;
    bool done_ = false;
    int status_ = 0;
    std::function<void(engine::World&, const std::string&)> onKey_;
};

// Reads and parses a script file; nothing (and why) when it cannot be read or is malformed.
std::shared_ptr<UiScript> LoadUiScript(const std::string& file, int windowWidth, int windowHeight,
                                       std::string* why);

}  // namespace app
