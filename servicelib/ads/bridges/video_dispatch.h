#pragma once
// Which bridge operation serves which rewarded-video request, per network. A network without
// the operation does nothing and answers false.
#include "servicelib/ads/wire/ad_type.h"

namespace VantorLib::dispatch {

// The bridge's own answer; the weight is the video controller's question.
bool VideoReady(int type);
// Logs the network and asks its bridge to show; false for a number without a video bridge.
bool VideoShow(int type);
void VideoPreLoad(int type);

}  // namespace VantorLib::dispatch
