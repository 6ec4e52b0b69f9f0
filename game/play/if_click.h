#pragma once
// The touch tests of the board: exactly one touch, in the given phase, over an interface
// element (the board's touch area lies under the board). The play controller reads the touch
// once a frame and asks OverBoard of it.
namespace engine {
class World;
struct Touch;
}  // namespace engine

namespace Tool {

class IfClick {
  public:
    static bool OnClickDown(const engine::World& world);
    static bool OnClickMove(const engine::World& world);
    static bool OnClickUp(const engine::World& world);
    // Whether this touch lies over an interface element.
    static bool OverBoard(const engine::World& world, const engine::Touch& touch);
};

}  // namespace Tool
