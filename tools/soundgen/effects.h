#pragma once
// The one-shot effects of the game, each a short, soft sound.
#include "synth.h"

namespace soundgen {

Buffer ButtonClicked();  // any interface button
Buffer Win();            // a level solved
Buffer Link1();          // a fill move: a step or a cut back
Buffer Link2();          // a line edge drawn
Buffer Tip();            // a hint shown

}  // namespace soundgen
