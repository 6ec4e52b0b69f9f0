#pragma once
// The shapes that tell the packs apart without their hue, as run-time pixels: white where the
// shape is, transparent elsewhere, so that a sprite made of them takes its ink as its tint.
// One kind per pack colour; each kind has a cell pattern (stripes, dots, checks, ...), a node
// shape (a slash, a dot, a square, ...) and a mark repeated along a drawn edge (dashes, dots,
// ticks, ...), of one family so that a pack reads the same on both boards.
#include "platform/render/assets.h"

namespace CtrlManager {

inline constexpr int kCueKinds = 8;

// The kind of a colour of the stored pack table (1..8 the packs); -1 for the neutral grey and
// anything out of range.
int CueKindOf(int colourIndex);

// side x side pixels. The cell pattern fills a disc inside the cell's face, clear of the start
// cell's ring; the node shape sits inside the node's disc, a little over half its width.
engine::PixelData CellPatternPixels(int kind, int side);
engine::PixelData NodeShapePixels(int kind, int side);
// One mark of a drawn edge, the square's side one edge width; the edge's direction runs along x.
engine::PixelData EdgeMarkPixels(int kind, int side);
// How far apart the marks of a drawn edge sit, in edge widths. A kind whose mark is a stripe
// along the edge is laid as one stretched mark instead (EdgeMarkIsStripe).
float EdgeMarkSpacing(int kind);
bool EdgeMarkIsStripe(int kind);

// The settings button of the cues, in the look of the other round buttons of the theme: a disc
// with a patterned circle of the theme's ink inside.
engine::PixelData CuesButtonPixels(bool night, int side);

}  // namespace CtrlManager
