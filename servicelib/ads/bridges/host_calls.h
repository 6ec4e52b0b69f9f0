#pragma once
// How a network bridge reaches the host: the named method on the current host activity, with
// the network's number as a 32-bit int. Synchronous; no handle is kept between calls.
#include "servicelib/ads/wire/ad_type.h"

namespace VantorLib {

// The readiness methods ("isInterReady", ...): true only when the host answers true.
bool AskHost(const char* method, AdType network);
// Every other method: its answer is not used.
void TellHost(const char* method, AdType network);

}  // namespace VantorLib
