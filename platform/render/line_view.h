#pragma once
// A two-point line: width and colour at each end, a material, a sorting order and layer.
#include <array>
#include <memory>

#include "platform/core/component.h"
#include "platform/render/assets.h"

namespace engine {

class LineView : public ComponentOf<LineView> {
  public:
    std::array<Vec3, 2> positions{};
    int positionCount = 2;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::White();
    Color endColor = Color::White();
    std::shared_ptr<Material> material;
    int sortingOrder = 0;
    int sortingLayer = 0;
    bool useWorldSpace = true;  // points are world positions, whatever the object's transform

    void SetPosition(int index, Vec3 p) { positions.at(static_cast<std::size_t>(index)) = p; }
    Vec3 GetPosition(int index) const { return positions.at(static_cast<std::size_t>(index)); }
    void SetColors(Color start, Color end) {
        startColor = start;
        endColor = end;
    }
};

}  // namespace engine
