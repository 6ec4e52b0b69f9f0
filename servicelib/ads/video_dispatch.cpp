/*
 * Routes a network number to the matching function in that network's adapter row.
 */
#include "servicelib/ads/video_dispatch.h"

#include "platform/core/log.h"
#include "servicelib/ads/network_adapters.h"

namespace VantorLib::dispatch {

bool VideoReady(int type) {
    return CallAdapter<&NetworkAdapter::videoReady>(type);
}

bool VideoShow(int type) {
    const NetworkAdapter* row = AdapterOf(type);
    if (!row || !row->videoShow) return false;
    engine::log::Info("{}", row->videoShowLine);
    row->videoShow();
    // True means the bridge was asked to show; whether a video appears is not known here.
    return true;
}

void VideoPreLoad(int type) {
    CallAdapter<&NetworkAdapter::videoPreLoad>(type);
}

}  // namespace VantorLib::dispatch
