#pragma once
// The colours a board is drawn in, for one theme. The stored pack table keeps one colour per
// pack; a board keeps each pack's hue but sets its lightness for the theme: deeper on the white
// day backdrop, brighter on the dark night one, so that the cells visited, the cells not yet
// visited, the hint stroke and the backdrop all stand 3 : 1 or more apart where they meet.
#include "platform/core/math.h"

namespace CtrlManager {

struct BoardPalette {
    engine::Color backdrop;   // the game panel behind the board
    engine::Color unvisited;  // cells not yet visited, edges not yet drawn
    engine::Color pack;       // cells visited, edges drawn, nodes
    engine::Color hintStroke;
};

// colourIndex indexes the stored pack table (0 the neutral grey, 1..8 the packs); out of range
// is clamped. Index 0 gives the unvisited colour as its pack colour.
BoardPalette BoardPaletteFor(int colourIndex, bool night);

// The palette of the chosen pack in the theme showing.
BoardPalette CurrentBoardPalette();

}  // namespace CtrlManager
