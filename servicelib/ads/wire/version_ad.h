#pragma once
// The ad distribution records as the server sends them: one network's entry of a table, and
// one distribution with its banner, interstitial and rewarded-video tables.
#include <string>
#include <vector>

namespace VantorLib {

struct VersionAd {
    int i = 0;      // AdType number of the network
    std::string n;  // network name; downloaded entries are matched to slots by it
    int a = 0;      // weight in the draw of its group; 0 = never chosen
    int g = 0;      // priority group; groups are tried in ascending order of its decimal text

    bool operator==(const VersionAd&) const = default;
};

struct AdItem {
    int v = 0;
    std::string g;
    std::string c;
    std::vector<VersionAd> banners;
    std::vector<VersionAd> inters;
    std::vector<VersionAd> videos;
};

}  // namespace VantorLib
