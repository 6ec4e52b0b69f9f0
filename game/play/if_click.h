#pragma once
// The touch tests of the board: exactly one touch, in the given phase, over an interface
// element (the board's touch area lies under the board).
namespace engine {
class World;
}

namespace Tool {

class IfClick {
  public:
    static bool OnClickDown(const engine::World& world);
    static bool OnClickMove(const engine::World& world);
    static bool OnClickUp(const engine::World& world);
};

}  // namespace Tool
