/*
 * Lays patterns on visited cells, shapes on nodes and marks along drawn edges, so the board can be
 * read by more than its colours. BoardCues is not told about moves: after an update it compares
 * the colours showing on cells and edges with the palette and takes the nearer one as the state.
 * Start looks up the holders of cells, nodes and edges; AfterUpdate then runs the three Show
 * methods, which create cue objects when first needed and afterwards switch them on and off. The
 * sprites are kept in function statics, shared by successive boards.
 */
#include "game/board/board_cues.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "game/board/board_holders.h"
#include "game/board/board_palette.h"
#include "game/board/board_parts.h"
#include "game/board/cue_patterns.h"
#include "game/board/legibility.h"
#include "game/level/game_global.h"
#include "platform/core/world.h"
#include "platform/io/preferences.h"
#include "platform/render/line_view.h"
#include "platform/render/sprite_view.h"

namespace CtrlManager {

namespace {
// CueOf finds an existing cue by this name, so no other child of a face or disc may carry it.
constexpr const char* kCueName = "cue";
constexpr int kMarkSide = 32;       // pixels of one edge mark
constexpr int kNodeShapeOrder = 3;  // above the node's disc and its pooled copies, under numbers
constexpr float kEdgeEndClearance = 0.32f;  // marks keep off the nodes at the edge's ends
// Marks on the thin copies of a twice-drawn edge may stand out of it a little, to stay legible.
constexpr float kLeastMarkSize = 0.16f;

std::shared_ptr<engine::Sprite> MadeSprite(std::string path, engine::PixelData pixels,
                                           int pixelSide, float pixelsPerUnit) {
    // The pixel block must be a square of pixelSide, since width and height are both set from that
    // one number.
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->path = std::move(path);
    sprite->pixelWidth = sprite->pixelHeight = pixelSide;
    sprite->pixelsPerUnit = pixelsPerUnit;
    sprite->pixels = std::make_shared<const engine::PixelData>(std::move(pixels));
    return sprite;
}

// Pixels for a sprite covering `reference`: its own size, at most 256 across.
int SideFor(const engine::Sprite& reference) {
    // A reference of 300 by 200 gives 256, and one of 8 by 8 is raised to 16.
    return std::clamp(std::max(reference.pixelWidth, reference.pixelHeight), 16, 256);
}

// Left without a square root because the results are only compared. Alpha is ignored, so fading a
// part does not change how it is judged.
float DistanceSquared(engine::Color a, engine::Color b) {
    return (a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b);
}

// The board shows the pack colour here rather than the plain one.
bool ShowsPack(engine::Color shown, engine::Color pack, engine::Color unvisited) {
    // Nearest wins instead of an exact match, so a colour halfway through a change still has an
    // answer. With greys, pack 0.2 and unvisited 0.8, a shown 0.4 gives 0.12 against 0.48 and
    // counts as pack. A tie counts as unvisited.
    return DistanceSquared(shown, pack) < DistanceSquared(shown, unvisited);
}

// The cue sprite child of a part, made on first need.
engine::SpriteView* CueOf(engine::SceneObject* part, bool make) {
    if (!part) return nullptr;
    if (engine::SceneObject* cue = part->FindChild(kCueName)) return cue->Get<engine::SpriteView>();
    // Parts that never needed a cue get no child object for it.
    if (!make) return nullptr;
    // As a child of the part, the cue moves, scales and disappears with it.
    engine::SceneObject* cue = part->world().CreateObject(kCueName, part);
    cue->layer = part->layer;
    cue->SetPositionInParent({});
    return cue->Attach<engine::SpriteView>();
}

void Show(engine::SpriteView* cue, bool shown) {
    // The flag is written only when it changes, as this runs for the same cues after every update.
    if (cue && cue->sceneObject()->activeFlag() != shown) cue->sceneObject()->SetActiveFlag(shown);
}
}  // namespace

bool ColourCuesOn() {
    // Off until the player has stored a choice.
    return engine::Preferences::ReadInt(kColourCuesPref, 0) != 0;
}

void SetColourCuesOn(bool on) {
    engine::Preferences::WriteInt(kColourCuesPref, on ? 1 : 0);
}

std::shared_ptr<engine::Sprite> CellPatternSprite(int kind, const engine::Sprite& face) {
    // One slot per kind, holding the sprite for the last face size asked for. A replaced sprite
    // lives on while a cue still shows it.
    static std::array<std::shared_ptr<engine::Sprite>, kCueKinds> made;
    if (kind < 0 || kind >= kCueKinds) return nullptr;
    auto& sprite = made[static_cast<std::size_t>(kind)];
    const int side = SideFor(face);
    // Scales the density with the pixel count so the pattern covers the face exactly: a face of
    // 512 pixels at 100 per unit gets 256 pixels at 50 per unit, and both are 5.12 units wide. The
    // max keeps a face of zero width from dividing by zero.
    const float perUnit = face.pixelsPerUnit * static_cast<float>(side) /
                          static_cast<float>(std::max(face.pixelWidth, 1));
    // Exact comparison of floats works here because the same face gives the same arithmetic each
    // time.
    if (!sprite || sprite->pixelsPerUnit != perUnit || sprite->pixelWidth != side)
        sprite = MadeSprite("cue/cell" + std::to_string(kind), CellPatternPixels(kind, side), side,
                            perUnit);
    return sprite;
}

std::shared_ptr<engine::Sprite> NodeShapeSprite(int kind, const engine::Sprite& disc) {
    // Kept apart from the cell patterns, so a cell and a node of the same kind do not evict each
    // other.
    static std::array<std::shared_ptr<engine::Sprite>, kCueKinds> made;
    if (kind < 0 || kind >= kCueKinds) return nullptr;
    auto& sprite = made[static_cast<std::size_t>(kind)];
    const int side = SideFor(disc);
    const float perUnit = disc.pixelsPerUnit * static_cast<float>(side) /
                          static_cast<float>(std::max(disc.pixelWidth, 1));
    if (!sprite || sprite->pixelsPerUnit != perUnit || sprite->pixelWidth != side)
        sprite = MadeSprite("cue/node" + std::to_string(kind), NodeShapePixels(kind, side), side,
                            perUnit);
    return sprite;
}

std::shared_ptr<engine::Sprite> EdgeMarkSprite(int kind) {
    static std::array<std::shared_ptr<engine::Sprite>, kCueKinds> made;
    if (kind < 0 || kind >= kCueKinds) return nullptr;
    auto& sprite = made[static_cast<std::size_t>(kind)];
    // Pixels per unit equal the side, so the sprite is exactly one unit wide and the scale set in
    // LayMarks is the mark's size in world units.
    if (!sprite)
        sprite = MadeSprite("cue/edge" + std::to_string(kind), EdgeMarkPixels(kind, kMarkSide),
                            kMarkSide, static_cast<float>(kMarkSide));
    return sprite;
}

std::shared_ptr<engine::Sprite> CuesButtonSprite(bool night) {
    static std::array<std::shared_ptr<engine::Sprite>, 2> made;
    auto& sprite = made[night ? 1 : 0];
    constexpr int kSide = 128;
    if (!sprite)
        sprite = MadeSprite(night ? "cue/button_n" : "cue/button_d", CuesButtonPixels(night, kSide),
                            kSide, kSide);
    return sprite;
}

void BoardCues::AddTo(engine::World& world, int colourIndex) {
    // Created without a parent, so the object has to remove itself once the board is gone;
    // AfterUpdate does so.
    world.CreateObject("BoardCues")->Attach<BoardCues>()->colourIndex_ = colourIndex;
}

void BoardCues::Start() {
    // The first holder of each type is taken, so this expects one board in the world. A holder
    // that is absent leaves its handle empty, and the matching Show method then returns at once.
    if (auto* cells = world().FindFirstComponent<GameClass::TotalFillNode>())
        cells_ = cells->sceneObject()->GetHandle();
    if (auto* nodes = world().FindFirstComponent<GameClass::TotalLineNode>())
        nodes_ = nodes->sceneObject()->GetHandle();
    if (auto* edges = world().FindFirstComponent<GameClass::TotalLineLine>())
        edges_ = edges->sceneObject()->GetHandle();
}

void BoardCues::AfterUpdate() {
    engine::SceneObject* board = cells_ ? cells_.Get() : nodes_.Get();
    if (!board || board->IsMarkedForDestroy()) {
        // The edge marks are children of this object and go with it; cell and node cues belong to
        // the board's own parts.
        world().Destroy(sceneObject());
        return;
    }
    // A negative kind means this colour index has no cue, and the cues stay off whatever the
    // preference says.
    const int kind = CueKindOf(colourIndex_);
    const bool on = kind >= 0 && ColourCuesOn();
    if (!on && !shown_) return;  // nothing made, or everything already hidden
    // The board's pack in the theme showing now: the cues follow a theme change at once.
    const BoardPalette palette =
        BoardPaletteFor(colourIndex_, DataManager::ConstData::GameGlobal::instance().IsNight());
    const engine::Color ink = InkOn(palette.pack);
    ShowCells(on, kind, palette.pack, palette.unvisited, ink);
    ShowNodes(on, kind);
    ShowEdges(on, kind, palette.pack, palette.unvisitedEdge, ink);
    // Remembering the last state gives one more pass after the cues are turned off, which hides
    // them; later updates return early.
    shown_ = on;
}

void BoardCues::ShowCells(bool on, int kind, engine::Color pack, engine::Color unvisited,
                          engine::Color ink) {
    const engine::SceneObject* holder = cells_.Get();
    const auto* cells = holder ? holder->Get<GameClass::TotalFillNode>() : nullptr;
    if (!cells) return;
    for (const auto& h : cells->FillObjects) {
        engine::SceneObject* face = GameClass::Part(h.Get(), 1);
        const auto* faceSprite = face ? face->Get<engine::SpriteView>() : nullptr;
        // "on" is part of the test, so with the cues off every cell counts as not visited and its
        // cue is hidden.
        const bool visited =
            on && faceSprite && faceSprite->sprite && ShowsPack(faceSprite->color, pack, unvisited);
        engine::SpriteView* cue = CueOf(face, visited);
        if (!cue) continue;
        if (visited) {
            // Set again on every pass, so a face that changes its sprite or layer takes its cue
            // along.
            cue->sprite = CellPatternSprite(kind, *faceSprite->sprite);
            cue->color = ink;
            cue->sortingLayer = faceSprite->sortingLayer;
            cue->sortingOrder = faceSprite->sortingOrder;  // made later: drawn over the face
        }
        Show(cue, visited);
    }
}

void BoardCues::ShowNodes(bool on, int kind) {
    const engine::SceneObject* holder = nodes_.Get();
    if (!holder) return;
    for (engine::SceneObject* node : holder->children()) {
        engine::SceneObject* disc = GameClass::Part(node, 0);
        const auto* discSprite = disc ? disc->Get<engine::SpriteView>() : nullptr;
        // A hint number on the node takes the place of the shape.
        const auto* number = GameClass::PartText(node, 3);
        // The text must exist, be showing and not be empty; a hidden or blank number leaves the
        // shape in place.
        const bool numbered = number && GameClass::PartShown(node, 3) && !number->text.empty();
        // Unlike cells and edges, a node is not tested for being visited.
        const bool shown = on && discSprite && discSprite->sprite && !numbered;
        engine::SpriteView* cue = CueOf(disc, shown);
        if (!cue) continue;
        if (shown) {
            cue->sprite = NodeShapeSprite(kind, *discSprite->sprite);
            // The ink is chosen against the disc's own colour, because discs on one board may
            // differ from the pack colour.
            cue->color = InkOn(discSprite->color);
            cue->sortingLayer = discSprite->sortingLayer;
            cue->sortingOrder = kNodeShapeOrder;
        }
        Show(cue, shown);
    }
}

void BoardCues::ShowEdges(bool on, int kind, engine::Color pack, engine::Color unvisited,
                          engine::Color ink) {
    const engine::SceneObject* holder = edges_.Get();
    const auto* edges = holder ? holder->Get<GameClass::TotalLineLine>() : nullptr;
    if (!edges) return;
    // Slot k belongs to LineObjects[k]. The list only grows, so groups already made are kept.
    if (marks_.size() < edges->LineObjects.size()) marks_.resize(edges->LineObjects.size());
    for (std::size_t k = 0; k < edges->LineObjects.size(); ++k) {
        const engine::SceneObject* edge = edges->LineObjects[k].Get();
        const auto* line = edge ? edge->Get<engine::LineView>() : nullptr;
        const bool drawn = on && line && ShowsPack(line->startColor, pack, unvisited);
        EdgeMarks& marks = marks_[k];
        // Comes before the group is read, since laying the marks may replace it.
        if (drawn) LayMarks(marks, *line, kind, edge);
        engine::SceneObject* group = marks.group.Get();
        if (!group) continue;
        if (group->activeFlag() != drawn) group->SetActiveFlag(drawn);
        // Repeated on every pass because LayMarks returns early while the edge is unmoved; a theme
        // change alters only the ink and would otherwise be missed.
        if (drawn)
            for (engine::SceneObject* mark : group->children())
                if (auto* sprite = mark->Get<engine::SpriteView>()) {
                    sprite->color = ink;
                    sprite->sortingLayer = line->sortingLayer;
                    sprite->sortingOrder = line->sortingOrder + 1;  // over the edge, under arrows
                }
    }
}

void BoardCues::LayMarks(EdgeMarks& marks, const engine::LineView& line, int kind,
                         const engine::SceneObject* edge) {
    engine::Vec3 from = line.GetPosition(0), to = line.GetPosition(1);
    // Flattened so that length and angle are measured in the board's plane.
    from.z = to.z = 0;
    const float width = line.startWidth;
    // Marks are laid again only if the edge's ends, width or kind changed; otherwise objects would
    // be destroyed and created after every update.
    if (marks.group && marks.kind == kind && marks.from == from && marks.to == to &&
        marks.width == width)
        return;
    if (engine::SceneObject* old = marks.group.Get()) world().Destroy(old);
    engine::SceneObject* group = world().CreateObject("EdgeCue", sceneObject());
    // Recorded before the length test below, so an edge too short for marks keeps an empty group
    // and is not tried again each time.
    marks = {group->GetHandle(), from, to, width, kind};

    const engine::Vec3 d = to - from;
    const float length = d.Length();
    // An edge 3 units long leaves 2.36 for marks. If that is no more than the width, there is no
    // room and none are laid.
    const float usable = length - 2 * kEdgeEndClearance;
    if (length <= 0 || usable <= width || width <= 0) return;
    const engine::Vec3 dir = d * (1 / length);
    // Dividing by radians per degree turns the angle into degrees: an edge straight up gives 90.
    const float degrees = std::atan2(d.y, d.x) / engine::kDegToRad;
    const auto sprite = EdgeMarkSprite(kind);
    const auto addMark = [&](engine::Vec3 at, engine::Vec3 scale) {
        engine::SceneObject* mark = world().CreateObject("mark", group);
        mark->layer = edge->layer;
        mark->SetPosition(at);
        mark->SetRotationInParent(degrees);
        mark->SetScaleInParent(scale);
        mark->Attach<engine::SpriteView>()->sprite = sprite;
    };
    if (EdgeMarkIsStripe(kind)) {
        // A single mark stretched over the usable length, 2.36 by 0.3 on an edge 3 long and 0.3
        // wide. It runs on beneath an arrow instead of leaving a gap.
        addMark(from + d * 0.5f, {usable, width, 1});
        return;
    }
    // The arrow of a one-way edge keeps its place clear.
    engine::Vec3 arrowAt{};
    // Stays negative when the edge has no arrow, which turns off the distance test in the loop.
    float arrowClear = -1;
    if (const engine::SceneObject* arrow = edge->FindChild("Arrow")) {
        arrowAt = arrow->position();
        arrowAt.z = 0;
        arrowClear = 0.2f + std::max(width, kLeastMarkSize) * 0.5f;
        if (const auto* s = arrow->Get<engine::SpriteView>(); s && s->sprite) {
            const engine::Vec2 size = s->sprite->WorldSize() * arrow->scaleInParent().x;
            // Slightly more than half the arrow's longer side, plus half a mark, since distances
            // are taken between centres. An arrow 0.4 long and a mark of 0.16 give 0.22 + 0.08 =
            // 0.3.
            arrowClear = std::max(size.x, size.y) * 0.55f + std::max(width, kLeastMarkSize) * 0.5f;
        }
    }
    const float size = std::max(width, kLeastMarkSize);
    const float step = EdgeMarkSpacing(kind) * size;
    // With 2.36 usable, size 0.2 and a step of 0.3, 2.16 / 0.3 is 7.2, which gives 8 marks. The
    // max keeps one mark where a thin edge has less room than the least mark size.
    const int count = std::max(1, static_cast<int>(std::floor((usable - size) / step)) + 1);
    // Centres the row: those 8 marks span 2.1, so the first sits at 0.32 + 0.13 = 0.45 and the
    // last at 2.55, equally far from both ends.
    const float first = kEdgeEndClearance + (usable - static_cast<float>(count - 1) * step) / 2;
    for (int n = 0; n < count; ++n) {
        const engine::Vec3 at = from + dir * (first + static_cast<float>(n) * step);
        // A mark too near the arrow is left out and the others keep their places, so the spacing
        // stays even on both sides.
        if (arrowClear > 0 && (at - arrowAt).Length() < arrowClear) continue;
        addMark(at, {size, size, 1});
    }
}

}  // namespace CtrlManager
