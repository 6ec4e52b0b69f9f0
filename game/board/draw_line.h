#pragma once
// The stroke of a line board as the scene shows it: the positions of the nodes passed and the
// edges drawn, on the object "DrawLine".
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace CtrlManager {

class DrawLine : public engine::ComponentOf<DrawLine> {
  public:
    std::vector<engine::Vec3> Points;  // world positions of the stroke's nodes; first = start
    std::vector<int> DrawLineIndex;    // positions in the edge list of the edges drawn, in order
};

}  // namespace CtrlManager
