#pragma once
// The background music: a calm loop that repeats without a seam.
#include "synth.h"

namespace soundgen {

Buffer MusicLoop();

}  // namespace soundgen
