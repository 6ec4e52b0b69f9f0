#pragma once
// The colours a board is drawn in, for one theme. The stored pack table keeps one colour per
// pack; a board keeps each pack's hue but sets its lightness for the theme: deeper on the white
// day backdrop, brighter on the dark night one, so that the cells visited, the cells not yet
// visited, the hint stroke and the backdrop all stand 3 : 1 or more apart where they meet.
#include "platform/core/math.h"

namespace CtrlManager {

struct BoardPalette {
    engine::Color backdrop;   // the game panel behind the board
    engine::Color unvisited;  // the fill of cells not yet visited and the core of edges not drawn
    // The outline of cells not yet visited and of edges not drawn: what tells them from the
    // backdrop (3 : 1), while their fill tells them from the pack colour.
    engine::Color unvisitedEdge;
    engine::Color pack;  // cells visited, edges drawn, nodes
    // The fill hint, drawn over the cells: a dark core in a light casing, of which one stands
    // 3 : 1 on whatever it crosses (cells visited or not, the backdrop between them).
    engine::Color hintStroke;
    engine::Color hintCasing;
};

// colourIndex indexes the stored pack table (0 the neutral grey, 1..8 the packs); out of range
// is clamped. Index 0 gives the unvisited colour as its pack colour.
BoardPalette BoardPaletteFor(int colourIndex, bool night);

// The palette of the chosen pack in the theme showing.
BoardPalette CurrentBoardPalette();

}  // namespace CtrlManager
