/*
 * Builds the three starting tables by pairing a weight array with a group array, so position k in
 * both describes network k.
 */
#include "servicelib/ads/mediation/builtin_distribution.h"

namespace VantorLib {

namespace {
AdTable MakeTable(const std::array<int, AD_NUM>& amounts, const std::array<int, AD_NUM>& groups) {
    AdTable table;
    for (std::size_t k = 0; k < table.size(); ++k)
        table[k] = VersionAd{static_cast<int>(k), std::string(kAdNames[k]), amounts[k], groups[k]};
    return table;
}
// Index 4 holds the whole weight; paired with kFullScreenGroups, slot 4 gets weight 100 in group
// 1.
constexpr std::array<int, AD_NUM> kIronOnly = {0, 0, 0, 0, 100, 0, 0, 0, 0, 0, 0};
// Interstitials and videos share their built-in groups.
constexpr std::array<int, AD_NUM> kFullScreenGroups = {1, 1, 2, 4, 1, 2, 3, 4, 2, 1, 1};
}  // namespace

AdTable BuiltinBannerTable() {
    std::array<int, AD_NUM> ones;
    ones.fill(1);
    return MakeTable(kIronOnly, ones);
}

AdTable BuiltinInterTable() {
    return MakeTable(kIronOnly, kFullScreenGroups);
}

AdTable BuiltinVideoTable() {
    return MakeTable(kIronOnly, kFullScreenGroups);
}

}  // namespace VantorLib
