/*
 * Drives the running game from a text script. Loading reads the file and parses all of it into
 * commands, so a bad line is found before any frame runs. Playback is a small state machine:
 * BeforeFrame lifts a pressed finger, counts down a wait or carries out the next command, and
 * AfterRender takes a screenshot asked for in that frame. Both have to be called for each frame,
 * in that order. The first failure ends the script with a nonzero status.
 */
#include "app/ui_script.h"

#include <charconv>
#include <sstream>

#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/io/file_io.h"
#include "platform/io/script_lines.h"
#include "platform/render/backend.h"
#include "platform/ui/layout_rect.h"
#include "platform/ui/ui_layout.h"

namespace app {

namespace {
std::optional<float> ToFloat(const std::string& text) {
    std::istringstream in(text);
    float value = 0;
    // Reading must use up the whole word: 12.5 ends the stream and passes, 12px stops at the p and
    // is refused.
    if (!(in >> value) || !in.eof()) return std::nullopt;
    return value;
}

std::optional<int> ToInt(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // Refuses leftovers such as 3x and numbers too large for an int; a minus sign passes, so
    // callers check the range.
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

// Whether the object's name, and its parents' names before it, end with the path's names.
bool MatchesPath(const engine::SceneObject& object, const std::vector<std::string>& path) {
    const engine::SceneObject* o = &object;
    // Walks up from the object as the path is read backwards: Panel/Undo matches an Undo directly
    // under a Panel, however deep that Panel sits.
    for (auto it = path.rbegin(); it != path.rend(); ++it) {
        if (!o || o->name != *it) return false;
        o = o->parent();
    }
    return true;
}

// The rest of the line after the command word, spaces at both ends dropped (a file name may
// hold spaces).
std::string Rest(const std::string& line, const std::string& verb) {
    // The verb is the line's first word, so the first match is the command itself, even when the
    // text repeats it.
    std::string rest = line.substr(line.find(verb) + verb.size());
    const auto first = rest.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    const auto last = rest.find_last_not_of(" \t\r");
    return rest.substr(first, last - first + 1);
}
}  // namespace

std::optional<std::vector<UiCommand>> ParseUiScript(std::string_view text, std::string* why) {
    std::vector<UiCommand> commands;
    for (const engine::script::Line& script : engine::script::SplitLines(text)) {
        const int number = script.number;
        const std::string& line = script.text;
        const std::vector<std::string>& words = script.words;
        // The first bad line ends parsing: returning this result drops the commands read so far.
        auto fail = [&](const std::string& reason) {
            if (why) *why = "line " + std::to_string(number) + ": " + reason;
            return std::nullopt;
        };
        UiCommand c;
        c.line = number;
        const std::string& verb = words[0];
        if (verb == "tap") {
            if (words.size() != 3) return fail("expected tap X Y");
            const auto x = ToFloat(words[1]), y = ToFloat(words[2]);
            if (!x || !y) return fail("expected tap X Y with numbers");
            c.kind = UiCommand::Kind::Tap;
            c.point = {*x, *y};
        } else if (verb == "press" || verb == "key") {
            if (words.size() != 2) return fail("expected " + verb + " NAME");
            c.kind = verb == "press" ? UiCommand::Kind::Press : UiCommand::Kind::Key;
            c.text = words[1];
        } else if (verb == "type") {
            c.kind = UiCommand::Kind::Type;
            c.text = Rest(line, verb);
            if (c.text.empty()) return fail("expected type TEXT");
        } else if (verb == "wait") {
            const auto frames = words.size() == 2 ? ToInt(words[1]) : std::nullopt;
            if (!frames || *frames < 0) return fail("expected wait N (frames, 0 or more)");
            c.kind = UiCommand::Kind::Wait;
            c.frames = *frames;
        } else if (verb == "screenshot") {
            c.kind = UiCommand::Kind::Screenshot;
            c.text = Rest(line, verb);
            if (c.text.empty()) return fail("expected screenshot FILE");
        } else {
            return fail("unknown command " + verb);
        }
        commands.push_back(std::move(c));
    }
    return commands;
}

engine::SceneObject* FindPressTarget(const engine::World& world, const std::string& name,
                                     std::string* why) {
    std::vector<std::string> path;
    std::istringstream parts(name);
    // Empty parts are dropped, so a name of nothing but slashes leaves an empty path; that must be
    // refused below, since MatchesPath would accept every object for it.
    for (std::string part; std::getline(parts, part, '/');)
        if (!part.empty()) path.push_back(part);
    bool named = false;
    for (engine::LayoutRect* rect : world.FindAllComponents<engine::LayoutRect>(true)) {
        engine::SceneObject* object = rect->sceneObject();
        if (path.empty() || !MatchesPath(*object, path)) continue;
        named = true;
        engine::UiFrame frame;
        // A hidden match does not end the search, so a shown object of the same name further on is
        // still found.
        if (object->activeWithParents() && engine::ComputeUiFrame(*object, frame)) return object;
    }
    if (why) *why = named ? name + " is hidden" : "no interface object named " + name;
    return nullptr;
}

UiScript::UiScript(std::vector<UiCommand> commands, int windowWidth, int windowHeight)
    : commands_(std::move(commands)), windowWidth_(windowWidth), windowHeight_(windowHeight) {}

engine::Vec2 UiScript::TouchPoint(const engine::World& world, engine::Vec2 windowPoint) const {
    // The game area fills the window's height and sits in the middle of its width; touches
    // count its pixels from the lower left.
    const float density =
        windowHeight_ > 0 ? static_cast<float>(world.screenHeight()) / windowHeight_ : 1.0f;
    // For example, a 1000 x 800 window over a 900 x 1600 game area has density 2 and left (2000 -
    // 900) / 2 = 550, so window point (500, 100) becomes (450, 1400).
    const float left = (windowWidth_ * density - world.screenWidth()) / 2;
    return {windowPoint.x * density - left, world.screenHeight() - windowPoint.y * density};
}

void UiScript::Fail(int status, const std::string& message) {
    engine::log::Error("--ui-script: {}", message);
    status_ = status;
    done_ = true;
}

void UiScript::BeforeFrame(engine::World& world) {
    if (done_) return;
    if (lifting_) {
        // The release takes a whole call, so the game sees the finger down for one frame before it
        // goes up.
        world.input().InjectUp(0);
        lifting_ = false;
        return;
    }
    if (waitFrames_ > 0) {
        --waitFrames_;
        return;
    }
    // Only wait 0 goes round again; the other commands return, which keeps them to one per frame.
    while (next_ < commands_.size()) {
        const UiCommand& c = commands_[next_++];
        const std::string where = "line " + std::to_string(c.line) + ": ";
        switch (c.kind) {
            case UiCommand::Kind::Tap:
                world.input().InjectDown(0, TouchPoint(world, c.point));
                lifting_ = true;
                return;
            case UiCommand::Kind::Press: {
                std::string why;
                engine::SceneObject* target = FindPressTarget(world, c.text, &why);
                engine::UiFrame frame;
                if (!target || !engine::ComputeUiFrame(*target, frame)) {
                    Fail(2, where + "press " + c.text + ": " + why);
                    return;
                }
                const engine::Rect r = frame.Bounds();
                world.input().InjectDown(0, {r.x + r.width / 2, r.y + r.height / 2});
                lifting_ = true;
                return;
            }
            case UiCommand::Kind::Key:
                if (onKey_) onKey_(world, c.text);
                return;
            case UiCommand::Kind::Type:
                // All characters go in within this one frame, each as a key of its own.
                if (onKey_)
                    for (char ch : c.text)
                        if (ch != ' ') onKey_(world, std::string(1, ch));
                return;
            case UiCommand::Kind::Wait:
                if (c.frames == 0) continue;
                // With wait 3 this frame and the next two pass idle, and the following command
                // runs on the fourth.
                waitFrames_ = c.frames - 1;  // this frame is the first
                return;
            case UiCommand::Kind::Screenshot:
                // Kept until AfterRender, since the frame to be captured has not been drawn yet.
                screenshot_ = c.text;
                return;
        }
    }
    // A final tap is lifted and a final screenshot taken before this is reached, because those
    // commands return first.
    done_ = true;
}

void UiScript::AfterRender(engine::RenderBackend& backend) {
    if (screenshot_.empty()) return;
    // Cleared before writing, so a failed screenshot is not tried again on the next frame.
    const std::string file = std::exchange(screenshot_, {});
    if (backend.Screenshot(file))
        engine::log::Info("wrote {}", file);
    else
        Fail(1, "screenshot " + file + " could not be written");
}

std::shared_ptr<UiScript> LoadUiScript(const std::string& file, int windowWidth, int windowHeight,
                                       std::string* why) {
    std::string error;
    const auto text = engine::io::ReadFile(file, &error, engine::io::kMaxScriptBytes);
    if (!text) {
        if (why) *why = error;
        return nullptr;
    }
    auto commands = ParseUiScript(*text, why);
    if (!commands) return nullptr;
    return std::make_shared<UiScript>(std::move(*commands), windowWidth, windowHeight);
}

}  // namespace app
