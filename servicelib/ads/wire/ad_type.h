#pragma once
// The eleven ad networks of the mediation, numbered as the host and every per-network table
// number them, with the lower-case names the server's distribution uses for them.
#include <array>
#include <string>
#include <string_view>

namespace VantorLib {

enum AdType : int {
    AD_NONE = -1,  // no network: a selection that found nothing
    AD_GDT = 0,
    AD_ADMOB = 1,
    AD_CHARTBOOST = 2,
    AD_APPLOVIN = 3,
    AD_IRONSRC = 4,
    AD_VUNGLE = 5,
    AD_UNITY = 6,
    AD_FACEBOOK = 7,
    AD_BYTEDANCE = 8,
    AD_UPLTV = 9,
    AD_COMPETITOR = 10,
    AD_NUM = 11,  // count of networks; size of every per-network table
};

// The tier levels of the catalogue's SUP, HIGH, MID and LOW unit slots.
enum class AdLv : int { SUP = 1, HIG = 2, MID = 3, LOW = 4 };
// Banner placement: at the bottom edge, or 15 units above it.
enum class BannerAlign : int { BOTTOM_Y_0 = 0, BOTTOM_Y_15 = 1 };
enum class Platform : int { IOS = 0, ANDROID = 1 };
enum class GenAdType : int { GEN_IOS_CN = 0, GEN_IOS_EN = 1, GEN_ANDROID = 2 };

// The server's key of each network, by number.
inline constexpr std::array<std::string_view, AD_NUM> kAdNames = {
    "gdt",   "admob",    "chartboost", "applovin", "ironsrc",   "vungle",
    "unity", "facebook", "bytedance",  "upltv",    "competitor"};

// True for the numbers 0..10, the only ones that may index a per-network table.
constexpr bool IsNetworkNumber(int number) {
    return number >= 0 && number < AD_NUM;
}

// The member name as logs print it ("AD_IRONSRC"); the number itself for others.
std::string AdTypeName(int type);

}  // namespace VantorLib
