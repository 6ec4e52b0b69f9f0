/*
 * Gives log names for network numbers: the enum values -1 and 11, which have no place in the name
 * table, are answered before the lookup.
 */
#include "servicelib/ads/wire/ad_type.h"

namespace VantorLib {

std::string AdTypeName(int type) {
    static constexpr std::array<std::string_view, AD_NUM> kMembers = {
        "AD_GDT",   "AD_ADMOB",    "AD_CHARTBOOST", "AD_APPLOVIN", "AD_IRONSRC",   "AD_VUNGLE",
        "AD_UNITY", "AD_FACEBOOK", "AD_BYTEDANCE",  "AD_UPLTV",    "AD_COMPETITOR"};
    if (type == AD_NONE) return "AD_NONE";
    if (type == AD_NUM) return "AD_NUM";
    // Keeps the index below inside the table: 12 comes back as its digits.
    if (!IsNetworkNumber(type)) return std::to_string(type);
    return std::string(kMembers[static_cast<std::size_t>(type)]);
}

}  // namespace VantorLib
