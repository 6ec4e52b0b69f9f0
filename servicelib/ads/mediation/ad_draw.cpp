/*
 * Draws one network at random, in proportion to weight, from those that are ready. The list is
 * first filtered by the caller's readiness question, then the weights become running sums, and the
 * network whose sum first exceeds the drawn number wins.
 */
#include "servicelib/ads/mediation/ad_draw.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/world.h"

namespace VantorLib {

namespace {
template <class... Args>
void LogLine(std::string_view format, Args&&... args) {
    if (format.empty()) return;
    // The format is checked only at run time: a text whose placeholders do not fit the arguments
    // throws.
    engine::log::Info("{}", fmt::format(fmt::runtime(format), std::forward<Args>(args)...));
}
}  // namespace

int GetAmountById(const std::vector<VersionAd>& list, int id) {
    for (const VersionAd& ad : list)
        if (ad.i == id) return ad.a;
    return 0;
}

int DrawBelow(int total) {
    if (total <= 0) return 0;
    if (engine::World* world = engine::World::Current()) return world->random().Range(0, total);
    // Static, so draws without a world continue one sequence.
    static engine::Random fallback;
    return fallback.Range(0, total);
}

AdType DrawAmongReady(const std::vector<VersionAd>& list, const std::function<bool(int)>& ready,
                      const DrawLogs& logs) {
    std::vector<int> readyTypes;
    for (const VersionAd& ad : list) {
        if (ready(ad.i)) {
            readyTypes.push_back(ad.i);
            LogLine(logs.ready, AdTypeName(ad.i));
        } else {
            LogLine(logs.notReady, AdTypeName(ad.i));
        }
    }
    LogLine(logs.count, readyTypes.size());
    std::vector<long long> bounds;
    long long sum = 0;
    for (int type : readyTypes) {
        // Added as long long, since several large int weights could overflow an int.
        sum += GetAmountById(list, type);
        bounds.push_back(sum);
    }
    // Weights come from the server: a sum below 1 draws 0, and a huge one stays in range.
    const int total = sum > 0 ? static_cast<int>(std::min<long long>(sum, 0x7fffffff)) : 0;
    const int r = DrawBelow(total);
    LogLine(logs.rand, r, total);
    for (std::size_t k = 0; k < readyTypes.size(); ++k) {
        // Weights 10, 0, 30 give bounds 10, 10, 40: r from 0 to 9 takes the first, 10 to 39 the
        // third.
        if (bounds[k] > r) {
            LogLine(logs.chosen, AdTypeName(readyTypes[k]));
            return static_cast<AdType>(readyTypes[k]);
        }
    }
    return AD_NONE;
}

}  // namespace VantorLib
