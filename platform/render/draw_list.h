#pragma once
// The world's drawables of one frame in drawing order: every enabled sprite, line, text mesh and
// particle system of an active object, sorted by sorting layer, then sorting order, then
// creation order. Backends draw the list; tests read it.
#include <vector>

#include "platform/core/component.h"

namespace engine {

class World;
class SpriteRenderer;
class LineRenderer;
class TextMesh;
class ParticleSystem;

enum class DrawKind { Sprite, Line, Text, Particles };

struct DrawItem {
    DrawKind kind;
    int sortingLayer = 0;
    int sortingOrder = 0;
    const Component* component = nullptr;

    const SpriteRenderer& sprite() const;
    const LineRenderer& line() const;
    const TextMesh& text() const;
    const ParticleSystem& particles() const;
};

std::vector<DrawItem> CollectDrawItems(const World& world);

}  // namespace engine
