#include "game/screens/keys/line_key_labels.h"

#include "game/board/board_holders.h"
#include "game/board/board_parts.h"
#include "game/play/click_manager.h"
#include "game/play/line_key_picks.h"
#include "game/rules/line_key_choices.h"
#include "game/rules/line_lattice.h"
#include "game/screens/keys/keyboard_focus.h"
#include "game/screens/user_interface_manager.h"
#include "game/tutorial/lesson_key_picks.h"
#include "game/tutorial/teach_manager.h"
#include "platform/core/world.h"
#include "platform/io/resources.h"
#include "platform/render/sprite_view.h"
#include "platform/render/world_text.h"

namespace UIManager {

namespace {

constexpr int kDigits = 9;
// From the node's centre to its label's: just outside the node's disc, clear of the hint
// number on it.
constexpr float kLabelDistance = 0.72f;
constexpr float kDiscScale = 0.4f;
constexpr float kHighlightScale = 0.5f;
// Above the board, its strokes and the hint's hand.
constexpr int kSortingOrder = 40;
constexpr engine::Color kDiscColor{0.13f, 0.13f, 0.15f, 1.0f};
// The focus ring's orange: the choice that Return takes.
constexpr engine::Color kHighlightColor{1.0f, 0.55f, 0.1f, 1.0f};
// A halo of the same orange round the stroke's end, under the node's own disc.
constexpr engine::Color kEndMarkColor{1.0f, 0.55f, 0.1f, 0.55f};
constexpr float kEndMarkScale = 0.95f;
constexpr int kEndMarkOrder = 0;

bool Shown(const UserInterfaceManager& ui, DisplayPanel p) {
    const engine::SceneObject* panel = ui.Panel[static_cast<std::size_t>(p)].Get();
    return panel && panel->activeWithParents();
}

// "1".."9" on the main row or the keypad: 1..9; 0 for any other key.
int DigitOf(const std::string& key) {
    std::string d = key;
    if (d.rfind("Keypad ", 0) == 0) d = d.substr(7);
    if (d.size() != 1 || d[0] < '1' || d[0] > '9') return 0;
    return d[0] - '0';
}

// Directions from the node along each of its edges.
std::vector<engine::Vec2> EdgeDirections(const GameClass::TotalLineLine* lines, int logicIndex) {
    std::vector<engine::Vec2> out;
    if (!lines) return out;
    const engine::Vec3 at = CtrlManager::LatticePosition(logicIndex);
    for (const auto& l : lines->CurrentLevelLines) {
        const int other = l.StartIndex() == logicIndex ? l.EndIndex()
                          : l.EndIndex() == logicIndex ? l.StartIndex()
                                                       : -1;
        if (other < 0) continue;
        const engine::Vec3 d = CtrlManager::LatticePosition(other) - at;
        out.push_back({d.x, d.y});
    }
    return out;
}

LineKeyLabels& LabelsOf(engine::World& world) {
    if (auto* labels = world.FindFirstComponent<LineKeyLabels>()) return *labels;
    return *world.CreateObject("LineKeyLabels")->Attach<LineKeyLabels>();
}

}  // namespace

std::vector<engine::SceneObject*> LineKeyLabels::Board::Choices() const {
    if (play) return CtrlManager::LineKeyChoiceNodes(*play, parts);
    if (lesson) return CtrlManager::LessonKeyChoiceNodes(*lesson, parts);
    return {};
}

engine::SceneObject* LineKeyLabels::Board::StrokeEnd() const {
    if (play) return CtrlManager::LineKeyStrokeEnd(*play, parts);
    if (lesson) return CtrlManager::LessonKeyStrokeEnd(*lesson, parts);
    return nullptr;
}

void LineKeyLabels::Board::Pick(engine::SceneObject* node) const {
    if (play)
        CtrlManager::LineKeyPick(*play, node);
    else if (lesson)
        CtrlManager::LessonKeyPick(*lesson, node);
}

LineKeyLabels::Board LineKeyLabels::BoardInPlay() {
    const UserInterfaceManager* ui = UserInterfaceManager::instance;
    if (!ui || !Shown(*ui, DisplayPanel::GamePanel) || Shown(*ui, DisplayPanel::OverPanel) ||
        Shown(*ui, DisplayPanel::PausePanel) || Const::Instance().ModeChoose != Const::Mode::Line)
        return {};
    if (!play_ && !lesson_) {
        // A scene lookup walks every object: once for a board.
        if (auto* play = world().FindFirstComponent<CtrlManager::ClickManager>(false))
            play_ = play->HandleOf<CtrlManager::ClickManager>();
        else if (auto* lesson = world().FindFirstComponent<CtrlManager::TeachManager>(false))
            lesson_ = lesson->HandleOf<CtrlManager::TeachManager>();
        if (!play_ && !lesson_) return {};
        const CtrlManager::LineBoardParts parts = CtrlManager::FindLineBoardParts(world());
        nodes_ = parts.nodes ? parts.nodes->HandleOf<GameClass::TotalLineNode>() : nullptr;
        lines_ = parts.lines ? parts.lines->HandleOf<GameClass::TotalLineLine>() : nullptr;
    }
    return {play_.Get(), play_ ? nullptr : lesson_.Get(), {nodes_.Get(), lines_.Get()}};
}

bool LineKeyLabels::HandleKey(const std::string& key) {
    // Any key: a player who came to the board by the keys finds its choices numbered.
    shown_ = true;
    const Board board = BoardInPlay();
    if (!board) return false;
    const std::vector<engine::SceneObject*> choices = board.Choices();
    if (choices != choices_) {
        choices_ = choices;
        highlighted_ = -1;
    }
    const int n = static_cast<int>(choices.size());
    if (const int digit = DigitOf(key)) {
        // A digit with no choice of that number does nothing.
        if (digit <= n) {
            board.Pick(choices[static_cast<std::size_t>(digit - 1)]);
            highlighted_ = -1;
        }
        return true;
    }
    if (key == "Left" || key == "Right" || key == "Up" || key == "Down") {
        // The arrows move the focus ring over the game panel's buttons: the highlight goes.
        highlighted_ = -1;
        return false;
    }
    const bool forward = key == "Tab", backward = key == "Shift+Tab";
    if ((forward || backward) && n > 0) {
        // The highlight and the focus ring take turns: the last one moved is the one Return
        // presses.
        if (auto* focus = world().FindFirstComponent<KeyFocus>()) focus->Clear();
        if (highlighted_ < 0 || highlighted_ >= n)
            highlighted_ = forward ? 0 : n - 1;
        else
            highlighted_ = (highlighted_ + (forward ? 1 : n - 1)) % n;
        return true;
    }
    if ((key == "Return" || key == "Space") && highlighted_ >= 0 && highlighted_ < n) {
        const auto* focus = world().FindFirstComponent<KeyFocus>();
        if (focus && focus->focused()) return false;
        board.Pick(choices[static_cast<std::size_t>(highlighted_)]);
        highlighted_ = -1;
        return true;
    }
    return false;
}

void LineKeyLabels::Update() {
    // A finger or the mouse takes over.
    if (world().input().fingerCount() > 0) {
        shown_ = false;
        highlighted_ = -1;
    }
}

void LineKeyLabels::AfterUpdate() {
    const Board board = shown_ ? BoardInPlay() : Board{};
    const std::vector<engine::SceneObject*> choices = board.Choices();
    MarkStrokeEnd(board.StrokeEnd());
    if (choices != choices_) {
        // An undo, a restart or a hint changed the choices: the highlight starts again.
        choices_ = choices;
        highlighted_ = -1;
    }
    for (std::size_t k = 0; k < choices.size(); ++k) Place(Label(k), choices[k], board.parts, k);
    for (std::size_t k = choices.size(); k < labels_.size(); ++k)
        if (engine::SceneObject* label = labels_[k].Get()) label->SetActiveFlag(false);
}

// Where the keys go on from: the start before an edge is drawn shows no other mark.
void LineKeyLabels::MarkStrokeEnd(engine::SceneObject* node) {
    if (!node) {
        if (engine::SceneObject* mark = endMark_.Get()) mark->SetActiveFlag(false);
        return;
    }
    if (!endMark_) {
        engine::SceneObject* mark = world().CreateObject("StrokeEnd", sceneObject());
        auto* sprite = mark->Attach<engine::SpriteView>();
        sprite->sprite = engine::Resources::LoadSprite("Sprites/Prefab/point_disc");
        sprite->color = kEndMarkColor;
        sprite->sortingOrder = kEndMarkOrder;
        mark->SetScaleInParent({kEndMarkScale, kEndMarkScale, 1});
        endMark_ = mark->GetHandle();
    }
    engine::SceneObject* mark = endMark_.Get();
    mark->SetActiveFlag(true);
    mark->SetPosition(node->position());
}

engine::SceneObject* LineKeyLabels::Label(std::size_t k) {
    while (labels_.size() <= k) {
        engine::SceneObject* label = world().CreateObject("KeyLabel", sceneObject());
        engine::SceneObject* disc = world().CreateObject("disc", label);
        auto* sprite = disc->Attach<engine::SpriteView>();
        sprite->sprite = engine::Resources::LoadSprite("Sprites/Prefab/point_disc");
        sprite->sortingOrder = kSortingOrder;
        engine::SceneObject* digit = world().CreateObject("digit", label);
        auto* text = digit->Attach<engine::WorldText>();
        text->fontSize = 40;
        text->characterSize = 0.01f;
        text->anchor = engine::TextPlacement::MiddleCenter;
        text->sortingOrder = kSortingOrder + 1;
        labels_.push_back(label->GetHandle());
    }
    return labels_[k].Get();
}

void LineKeyLabels::Place(engine::SceneObject* label, engine::SceneObject* node,
                          const CtrlManager::LineBoardParts& parts, std::size_t k) const {
    if (!label || !node) return;
    label->SetActiveFlag(true);
    const auto* lineNode = node->Get<GameClass::AddLineNode>();
    const engine::Vec2 side =
        CtrlManager::LabelSide(lineNode ? EdgeDirections(parts.lines, lineNode->Node.LogicIndex())
                                        : std::vector<engine::Vec2>{});
    label->SetPosition(node->position() +
                       engine::Vec3{side.x * kLabelDistance, side.y * kLabelDistance, 0});
    const bool lit = static_cast<int>(k) == highlighted_;
    if (engine::SceneObject* disc = label->FindChild("disc")) {
        const float s = lit ? kHighlightScale : kDiscScale;
        disc->SetScaleInParent({s, s, 1});
        if (auto* sprite = disc->Get<engine::SpriteView>())
            sprite->color = lit ? kHighlightColor : kDiscColor;
    }
    if (engine::SceneObject* digit = label->FindChild("digit"))
        if (auto* text = digit->Get<engine::WorldText>()) {
            // Past the ninth choice only Tab reaches a node: its disc has no digit.
            text->text = k < kDigits ? std::to_string(k + 1) : std::string();
            text->color = lit ? kDiscColor : engine::Color::White();
        }
}

bool HandleLinePickKey(engine::World& world, const std::string& key) {
    return LabelsOf(world).HandleKey(key);
}

}  // namespace UIManager
