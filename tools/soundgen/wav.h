#pragma once
#include <string>

#include "synth.h"

namespace soundgen {

// Writes the buffer as a mono 16-bit PCM WAV at kSampleRate. The file is written beside its
// final name and renamed into place, so a failed run never leaves half a file. False on failure.
bool WriteWav(const std::string& path, const Buffer& buffer);

}  // namespace soundgen
