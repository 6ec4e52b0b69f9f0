/*
 * Routes video requests to a network's row and reports readiness, shows and loads to AdStats.
 */
#include "servicelib/ads/bridges/video_dispatch.h"

#include "platform/core/log.h"
#include "servicelib/ads/bridges/ad_stats.h"
#include "servicelib/ads/bridges/network_adapters.h"

namespace VantorLib::dispatch {

bool VideoReady(int type) {
    const bool ready = CallAdapter<&NetworkAdapter::videoReady>(type);
    AdStats::Ready(true, type, ready);
    return ready;
}

bool VideoShow(int type) {
    const NetworkAdapter* row = AdapterOf(type);
    // Checked before the log and the stats, so a show that no bridge serves is not counted.
    if (!row || !row->videoShow) return false;
    engine::log::Info("{}", row->videoShowLine);
    AdStats::Shown(true, type);
    row->videoShow();
    return true;
}

void VideoPreLoad(int type) {
    // Reported before the row is looked up, so a network without the operation is counted too.
    AdStats::Loaded(true, type);
    CallAdapter<&NetworkAdapter::videoPreLoad>(type);
}

}  // namespace VantorLib::dispatch
