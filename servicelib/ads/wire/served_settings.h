#pragma once
// The settings the configuration server serves, read from its list of items and checked in one
// place; each part that owns a setting applies it from this value. A field is empty when its
// key did not come, or came with a value outside its range; a later item with the same key
// wins.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "servicelib/ads/wire/config_item.h"

namespace VantorLib {

struct ServedSettings {
    std::optional<std::string> shutdown;  // "shutdown", kept as sent
    std::optional<std::string> marketId;  // "marketid", kept as sent
    std::optional<float> interPeriod;     // "InterPeriod": seconds between interstitials
    std::optional<int> adExpirySeconds;   // "AdExpiry": more than 0
    std::optional<bool> consentPanel;     // "ConsentPanel": 0 = the panel is not needed here
    std::optional<bool> adTest;           // "AdTest": greater than 0 = on
    // "AdTimeStore" greater than 0: the interstitial clock goes on from the previous run's
    // saved value (a value of 0 or less does nothing, so it never clears an earlier one).
    bool addTimeStore = false;
    // "Inter_Load_Priority" / "Video_Load_Priority" v in 1..4: the competitor tier 4 - v.
    std::optional<int> interLoadPriority;
    std::optional<int> videoLoadPriority;
    // "AdTimer_P1".."AdTimer_P4": the preload periods of the groups "1".."4", 30..120 s.
    std::array<std::optional<int>, 4> preloadSeconds;
    std::optional<int> touTiaoInter;  // "TouTiao_Inter", 0..4
    std::optional<int> touTiaoVideo;  // "TouTiao_Video", 0..4

    bool operator==(const ServedSettings&) const = default;
};

struct ServedRead {
    ServedSettings settings;
    // False when "InterPeriod", "AdExpiry", "ConsentPanel", "AdTest" or "AdTimeStore" came with
    // a value that is not a number (a log line says which): the settings before it are kept,
    // the rest of the answer is dropped.
    bool complete = true;
};

// Reads the items in order; the settings that are logged are logged as they are read.
ServedRead ReadServedSettings(const std::vector<ConfigItem>& items);

}  // namespace VantorLib
