#pragma once
// The world's drawables of one frame in drawing order: every enabled sprite, line, text mesh and
// particle system of an active object, sorted by sorting layer, then sorting order, then
// creation order. Backends draw the list; tests read it.
#include <vector>

#include "platform/core/component.h"

namespace engine {

class World;
class SpriteView;
class LineView;
class WorldText;
class ParticleBurst;

enum class DrawKind { Sprite, Line, Text, Particles };

struct DrawItem {
    DrawKind kind;
    int sortingLayer = 0;
    int sortingOrder = 0;
    const Component* component = nullptr;

    const SpriteView& sprite() const;
    const LineView& line() const;
    const WorldText& text() const;
    const ParticleBurst& particles() const;
};

std::vector<DrawItem> CollectDrawItems(const World& world);

}  // namespace engine
