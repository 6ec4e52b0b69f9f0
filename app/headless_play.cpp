/*
 * Lays out and drives a single board without the game's screens, and describes the result as JSON.
 * Text comes in through ParsePlayTarget and ParseTouchScript, which give either a complete result
 * or a reason. A BoardSession then writes the target into the shared ConstDataParameter, creates
 * the panel that builds the board, and turns each touch event into injected input or a controller
 * call followed by world frames. DumpBoard reads the finished scene together with those same
 * shared settings, so they must still describe the board on show.
 */
#include "app/headless_play.h"

#include "game/rules/line_lattice.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <sstream>

#include "game/board/board_holders.h"
#include "game/board/board_parts.h"
#include "game/board/draw_play_ground.h"
#include "game/board/templates.h"
#include "game/board_controllers.h"
#include "game/codes/code_board.h"
#include "game/level/game_global.h"
#include "game/level/load_file_manager.h"
#include "game/play/click_manager.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/io/file_io.h"
#include "platform/io/paths.h"
#include "platform/io/script_lines.h"
#include "platform/render/camera.h"
#include "platform/render/line_view.h"
#include "platform/ui/ui_element.h"

namespace CtrlManager {

using DataManager::ConstData::ConstDataParameter;
using DataManager::ConstData::GameGlobal;

namespace {
// The position in this array is the pack number, so the order matters. Names must be lower case,
// as the typed one is lowered before comparing.
constexpr const char* kPackNames[8] = {"easy", "normal", "medium", "advanced",
                                       "hard", "expert", "master", "supreme"};

// The whole text must be one integer: "12" passes, while "12x", "+12", " 12", an empty text and a
// value too large for int give nothing.
std::optional<int> ToInt(std::string_view text) {
    int value = 0;
    const auto* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

// Requiring the end of the text refuses trailing characters: "1.5" passes, "1.5x" does not.
std::optional<float> ToFloat(const std::string& text) {
    std::istringstream in(text);
    float value = 0;
    if (!(in >> value) || !in.eof()) return std::nullopt;
    return value;
}

// Changes the letters A to Z alone, so the result does not depend on the locale.
std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& ch : out)
        if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
    return out;
}

// World coordinates as the dump prints them: to 1/10000 of a unit.
double Coord(float v) {
    // Widens to double before rounding, so a float 0.1 prints as 0.1 instead of showing its binary
    // error.
    return std::round(static_cast<double>(v) * 10000.0) / 10000.0;
}

}  // namespace

std::optional<PlayTarget> ParsePlayTarget(std::string_view text, std::string* why) {
    auto fail = [&](const std::string& reason) -> std::optional<PlayTarget> {
        if (why) *why = reason;
        return std::nullopt;
    };
    const auto first = text.find(':');
    // A missing first colon carries over into second, so the one check below covers both.
    const auto second = first == std::string_view::npos ? first : text.find(':', first + 1);
    if (second == std::string_view::npos) return fail("expected MODE:PACK:LEVEL");
    const std::string mode = Lower(text.substr(0, first));
    const std::string pack = Lower(text.substr(first + 1, second - first - 1));
    // Takes all that follows the second colon, so "fill:easy:3:4" fails as a level number.
    const std::string_view level = text.substr(second + 1);
    PlayTarget target;
    if (mode == "fill")
        target.mode = ConstDataParameter::Mode::Fill;
    else if (mode == "line")
        target.mode = ConstDataParameter::Mode::Line;
    else
        return fail("MODE must be fill or line");
    // -1 stands for "no name matched", after which the text is tried as a number.
    // "fill:advanced:12" and "fill:3:12" therefore give the same target.
    target.pack = -1;
    for (int p = 0; p < 8; ++p)
        if (pack == kPackNames[p]) target.pack = p;
    if (target.pack < 0) {
        const auto number = ToInt(pack);
        if (!number || *number < 0 || *number > 7)
            return fail("PACK must be a pack name or a number from 0 to 7");
        target.pack = *number;
    }
    const auto number = ToInt(level);
    if (!number || *number < 1 || *number > ConstDataParameter::TotalLevel)
        return fail("LEVEL must be a number from 1 to 200");
    target.level = *number;
    return target;
}

std::optional<std::vector<TouchEvent>> ParseTouchScript(std::string_view text, std::string* why) {
    std::vector<TouchEvent> events;
    for (const engine::script::Line& script : engine::script::SplitLines(text)) {
        const int number = script.number;
        const std::string& line = script.text;
        const std::vector<std::string>& words = script.words;
        // Any malformed line ends the parse with no events at all; the reason quotes its number
        // and text.
        auto fail = [&] {
            if (why) *why = "line " + std::to_string(number) + ": " + line;
            return std::nullopt;
        };
        TouchEvent e;
        const std::string verb = Lower(words[0]);
        if ((verb == "down" || verb == "move") && words.size() == 3) {
            const auto x = ToFloat(words[1]);
            const auto y = ToFloat(words[2]);
            if (!x || !y) return fail();
            e.kind = verb == "down" ? TouchEvent::Kind::Down : TouchEvent::Kind::Move;
            e.point = {*x, *y};
        } else if (verb == "moves" && words.size() >= 3 && words.size() % 2 == 1) {
            e.kind = TouchEvent::Kind::Move;
            // The pairs start after the verb, and the odd word count checked above ensures that
            // none is incomplete. "moves 1 2 3 4" has five words: k = 1 sets point to (1, 2) and k
            // = 3 appends (3, 4) to points.
            for (std::size_t k = 1; k + 1 < words.size(); k += 2) {
                const auto x = ToFloat(words[k]);
                const auto y = ToFloat(words[k + 1]);
                if (!x || !y) return fail();
                if (k == 1)
                    e.point = {*x, *y};
                else
                    e.points.push_back({*x, *y});
            }
        } else if (verb == "up" && words.size() == 1) {
            e.kind = TouchEvent::Kind::Up;
        } else if (verb == "undo" && words.size() == 1) {
            e.kind = TouchEvent::Kind::Undo;
        } else if (verb == "redo" && words.size() == 1) {
            e.kind = TouchEvent::Kind::Redo;
        } else if (verb == "restart" && words.size() == 1) {
            e.kind = TouchEvent::Kind::Restart;
        } else if (verb == "hint" && words.size() == 1) {
            e.kind = TouchEvent::Kind::Hint;
        } else if (verb == "press" && words.size() == 2) {
            e.kind = TouchEvent::Kind::Press;
            // Kept in the case it was typed in; the verb alone is lowered.
            e.name = words[1];
        } else if (verb == "wait" && words.size() == 2) {
            const auto frames = ToInt(words[1]);
            // Zero is allowed and produces an event that runs no frame.
            if (!frames || *frames < 0) return fail();
            e.kind = TouchEvent::Kind::Wait;
            e.frames = *frames;
        } else {
            return fail();
        }
        e.line = number;
        events.push_back(e);
    }
    return events;
}

BoardSession::BoardSession(engine::World& world) : world_(world) {
    SetUpScene();
}

// Can be called repeatedly: each object is created when it is not found. The constructor calls it,
// and Begin does so again in case the scene has changed since.
void BoardSession::SetUpScene() {
    if (!engine::Camera::Main(world_))
        world_.CreateObject("Main Camera")->Attach<engine::Camera>()->minHalfWidth =
            kBoardHalfWidth;
    // The search includes inactive objects, so a touch area that is switched off is not created a
    // second time.
    if (world_.FindIncludingInactive("BoardTouchArea")) return;
    // The board's touch area: an interface element under the whole board.
    auto* area = world_.CreateObject("BoardTouchArea")->Attach<engine::UiElement>();
    // The size is taken once, on creation; an area that already exists keeps its rectangle.
    area->screenRect = {0, 0, static_cast<float>(world_.screenWidth()),
                        static_cast<float>(world_.screenHeight())};
}

// Success is judged by the scene itself: after the two frames a holder of either fill or line
// nodes must exist.
bool BoardSession::Enter(const PlayTarget& target, std::shared_ptr<BoardHost> host) {
    Begin(target, std::move(host));
    world_.StepFrames(2);  // layout, then the controller's start
    return world_.FindFirstComponent<GameClass::TotalFillNode>() != nullptr ||
           world_.FindFirstComponent<GameClass::TotalLineNode>() != nullptr;
}

void BoardSession::Begin(const PlayTarget& target, std::shared_ptr<BoardHost> host) {
    SetUpScene();
    ConstDataParameter& c = ConstDataParameter::Instance();
    // These settings are process-wide, not per session, so beginning another board changes what
    // DumpBoard reports as mode and code for this one.
    c.ModeChoose = target.mode;
    c.DifficultyChoose = static_cast<ConstDataParameter::Difficulty>(target.pack);
    // Colours are numbered one above the packs: pack 0 uses 1 and pack 7 uses 8.
    c.ColorHexIndex = target.pack + 1;
    c.CurrentLevel = target.level;
    GameGlobal::instance().RefillFirstIntoLevel();
    auto* builder = world_.CreateObject("playPanel")->Attach<DrawPlayGround>();
    // The host and the controller factory are set before any frame runs, as the board is laid out
    // in the next one.
    builder->host = std::move(host);
    builder->makeController = StandardControllers();
}

bool LoadPackLevels(const PlayTarget& target) {
    auto& store = LoadDataManager::LoadFileManager::Instance();
    const auto& folder = engine::paths::ShippedDataPath();
    using LoadDataManager::LevelFileKind;
    if (target.mode == ConstDataParameter::Mode::Fill)
        return store.LoadLevelFile(LevelFileKind::Fill, target.pack, folder);
    // A line pack is split over a node and an edge file, and both must load; if the nodes fail,
    // the edges are not attempted.
    return store.LoadLevelFile(LevelFileKind::LineNode, target.pack, folder) &&
           store.LoadLevelFile(LevelFileKind::LineEdge, target.pack, folder);
}

// Touch scripts use world coordinates while the input takes screen ones. Without a main camera the
// point is returned unchanged.
engine::Vec2 BoardSession::ToScreen(engine::Vec2 worldPoint) const {
    // The camera is cached in a mutable handle and looked up again when that handle is empty or
    // its camera is no longer enabled on an active object.
    if (!camera_ || !camera_->IsEnabledOnActiveObject()) {
        engine::Camera* main = engine::Camera::Main(world_);
        camera_ = main ? main->HandleOf<engine::Camera>() : nullptr;
    }
    const engine::Camera* camera = camera_.Get();
    return camera ? camera->WorldToScreen(worldPoint).xy() : worldPoint;
}

// Each case but Wait falls through to the single Step at the end, which is what makes an event
// cost one frame.
void BoardSession::Apply(const TouchEvent& event) {
    engine::Input& input = world_.input();
    switch (event.kind) {
        case TouchEvent::Kind::Down:
            input.InjectDown(0, ToScreen(event.point));
            break;
        case TouchEvent::Kind::Move:
            input.InjectMove(0, ToScreen(event.point));
            // The extra samples are injected before that frame runs, in script order, so they all
            // belong to the same frame as the first.
            for (engine::Vec2 p : event.points) input.InjectMove(0, ToScreen(p));
            break;
        case TouchEvent::Kind::Up:
            input.InjectUp(0);
            break;
        case TouchEvent::Kind::Wait:
            // Returns directly, since a further Step would make "wait 5" last six frames.
            world_.StepFrames(event.frames);
            return;
        case TouchEvent::Kind::Undo:
            // Without a controller the action is skipped, but the frame still runs, so the timing
            // of a script stays the same.
            if (auto* c = controller()) c->GoBack();
            break;
        case TouchEvent::Kind::Redo:
            if (auto* c = controller()) c->Redo();
            break;
        case TouchEvent::Kind::Restart:
            if (auto* c = controller()) c->Clear();
            break;
        case TouchEvent::Kind::Hint:
            if (auto* c = controller()) c->GetPrompt();
            break;
        case TouchEvent::Kind::Press:
            break;
    }
    world_.Step();
}

// Searched for at each call instead of being stored, so the result follows the board now in the
// world.
ClickManager* BoardSession::controller() const {
    return world_.FindFirstComponent<ClickManager>();
}

engine::json::Json BoardSession::DumpBoard() const {
    return CtrlManager::DumpBoard(world_);
}

engine::json::Json DumpBoard(const engine::World& world_) {
    using Json = engine::json::Json;
    // The four arrays are created first, so a reader finds each key even when the board has
    // nothing to put there.
    Json board = {{"cells", Json::array()},
                  {"holes", Json::array()},
                  {"nodes", Json::array()},
                  {"edges", Json::array()}};
    const bool fill = ConstDataParameter::Instance().ModeChoose == ConstDataParameter::Mode::Fill;
    board["mode"] = fill ? "fill" : "line";
    {
        const ConstDataParameter& c = ConstDataParameter::Instance();
        // Derived from the chosen mode, pack and level, not from the parts found in the scene.
        board["code"] =
            Codes::CodeOfLevel(c.ModeChoose, static_cast<int>(c.DifficultyChoose), c.CurrentLevel);
    }
    if (auto* cells = world_.FindFirstComponent<GameClass::TotalFillNode>()) {
        for (const auto& h : cells->FillObjects) {
            const engine::SceneObject* cell = h.Get();
            // Entries whose object is gone or carries no fill node are left out, so the array can
            // be shorter than FillObjects.
            const auto* node = cell ? cell->Get<GameClass::AddFillNode>() : nullptr;
            if (!node) continue;
            board["cells"].push_back({{"index", node->CurrentIndex},
                                      {"x", Coord(cell->position().x)},
                                      {"y", Coord(cell->position().y)},
                                      {"order", node->OrderValue},
                                      {"neighbours", node->NeighborList}});
        }
    }
    if (auto* holes = world_.FindFirstComponent<GameClass::TotalFillSquare>()) {
        // A hole's index is read back from its object's name, so these names must begin with a
        // number; std::stoi throws otherwise.
        for (const auto& h : holes->Squares)
            if (const engine::SceneObject* hole = h.Get())
                board["holes"].push_back({{"index", std::stoi(hole->name)},
                                          {"x", Coord(hole->position().x)},
                                          {"y", Coord(hole->position().y)}});
    }
    if (auto* nodes = world_.FindFirstComponent<GameClass::TotalLineNode>()) {
        // Children without a line node component are passed over.
        for (const engine::SceneObject* child : nodes->sceneObject()->children())
            if (const auto* node = child->Get<GameClass::AddLineNode>())
                board["nodes"].push_back(
                    {{"index", node->Node.LogicIndex()},
                     {"x", Coord(child->position().x)},
                     {"y", Coord(child->position().y)},
                     {"kind", node->Node.IsSpecial() == kReversingNode ? "reversing" : "plain"}});
    }
    if (auto* edges = world_.FindFirstComponent<GameClass::TotalLineLine>()) {
        // An edge is one-way when its direction value is exactly 1; other values are reported as
        // two-way.
        for (const auto& l : edges->CurrentLevelLines)
            board["edges"].push_back(
                {{"start", l.StartIndex()}, {"end", l.EndIndex()}, {"oneWay", l.HaveDir() == 1}});
    }
    // Projects the world's origin and the point one unit to its right: at pixel columns 360 and
    // 420 the scale is 60. The row is flipped to count downwards, so a height of 1280 and a
    // projected y of 500 give 780. Without a camera the "view" key is absent.
    if (const engine::Camera* camera = engine::Camera::Main(world_)) {
        const engine::Vec3 origin = camera->WorldToScreen({0, 0, 0});
        const engine::Vec3 unit = camera->WorldToScreen({1, 0, 0});
        board["view"] = {{"scale", Coord(unit.x - origin.x)},
                         {"x", Coord(origin.x)},
                         {"y", Coord(static_cast<float>(world_.screenHeight()) - origin.y)}};
    }
    return board;
}

}  // namespace CtrlManager
