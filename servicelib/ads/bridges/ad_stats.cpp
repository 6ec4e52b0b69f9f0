/*
 * Counts ad activity in two tables, one per ad kind, indexed by network number. Of picks the entry
 * and gives nullptr for an unknown number, which the recording methods skip.
 */
#include "servicelib/ads/bridges/ad_stats.h"

#include "servicelib/ads/wire/log_text.h"

namespace VantorLib {

AdStats& AdStats::instance() {
    static AdStats stats;
    return stats;
}

NetworkStats* AdStats::Of(bool video, int type) {
    if (type < 0 || type >= AD_NUM) return nullptr;
    auto& table = video ? instance().video : instance().inter;
    return &table[static_cast<std::size_t>(type)];
}

void AdStats::Loaded(bool video, int type) {
    if (NetworkStats* s = Of(video, type)) ++s->loads;
}

void AdStats::Ready(bool video, int type, bool ready) {
    NetworkStats* s = Of(video, type);
    if (!s) return;
    // Only a change to ready counts: the answers false, true, true, false, true make 2 fills.
    if (ready && !s->ready) ++s->fills;
    s->ready = ready;
}

void AdStats::Shown(bool video, int type) {
    // Set even for an unknown number; Failed picks its table by this flag.
    instance().lastShowWasVideo = video;
    if (NetworkStats* s = Of(video, type)) {
        ++s->shows;
        s->ready = false;  // the shown ad is gone
    }
}

void AdStats::Failed(int type, const std::string& error) {
    if (NetworkStats* s = Of(instance().lastShowWasVideo, type)) {
        ++s->misses;
        s->lastError = TextForLog(error, 60);
    }
}

void AdStats::Reset() {
    instance() = AdStats{};
}

}  // namespace VantorLib
