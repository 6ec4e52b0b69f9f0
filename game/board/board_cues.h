#pragma once
// Colour-blind cues: with the setting on, what a board tells by its pack colour it also tells
// by a shape. A visited cell wears its pack's pattern, a line node its pack's shape and a drawn
// edge its pack's marks; unvisited cells and undrawn edges stay plain.
//
// BoardCues watches the board it was made for and follows what the board shows, frame by
// frame: a cell whose face shows the pack colour is visited, an edge drawn in the pack colour
// is drawn. So every way a board changes (a step, undo, restart, a hint, a resumed board, a
// theme change, the setting turned) shows the cues without the controllers knowing of them.
// With the setting off it makes nothing.
#include <memory>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/scene_object.h"
#include "platform/render/assets.h"

namespace engine {
class World;
class LineView;
}  // namespace engine

namespace CtrlManager {

// The preference that turns the cues on (1) or off (0, the default).
inline constexpr const char* kColourCuesPref = "ColourCues";
bool ColourCuesOn();
void SetColourCuesOn(bool on);

// The generated sprite of a kind's cell pattern, node shape or edge mark, the same object on
// every call. The pattern and the shape are as large as the face and disc sprites they cover.
std::shared_ptr<engine::Sprite> CellPatternSprite(int kind, const engine::Sprite& face);
std::shared_ptr<engine::Sprite> NodeShapeSprite(int kind, const engine::Sprite& disc);
std::shared_ptr<engine::Sprite> EdgeMarkSprite(int kind);
// The settings button that turns the cues on and off, for the theme.
std::shared_ptr<engine::Sprite> CuesButtonSprite(bool night);

class BoardCues : public engine::ComponentOf<BoardCues> {
  public:
    // Watches the board laid out now (fill or line), of the pack whose colour index is
    // `colourIndex`, on an object of its own, "BoardCues", which goes once that board is
    // removed.
    static void AddTo(engine::World& world, int colourIndex);

    void Start() override;
    void AfterUpdate() override;

  private:
    struct EdgeMarks {
        engine::Handle<engine::SceneObject> group;
        engine::Vec3 from, to;
        float width = 0;
        int kind = -1;
    };

    void ShowCells(bool on, int kind, engine::Color pack, engine::Color unvisited,
                   engine::Color ink);
    void ShowNodes(bool on, int kind);
    void ShowEdges(bool on, int kind, engine::Color pack, engine::Color unvisited,
                   engine::Color ink);
    void LayMarks(EdgeMarks& marks, const engine::LineView& line, int kind,
                  const engine::SceneObject* edge);

    int colourIndex_ = 0;  // the board's pack, as the board's context has it
    engine::Handle<engine::SceneObject> cells_, nodes_, edges_;
    std::vector<EdgeMarks> marks_;
    bool shown_ = false;  // cues were shown on the last frame
};

}  // namespace CtrlManager
