#pragma once
// Clips the interface objects under this one to its rectangle (as drawn and as hit by the
// pointer): a scrolling list shows only the rows inside its view.
#include "platform/core/component.h"

namespace engine {

class RectMask2D : public ComponentOf<RectMask2D> {};

}  // namespace engine
