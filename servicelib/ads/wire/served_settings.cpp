/*
 * Folds the server's items into one settings value. ReadServedSettings hands each item to
 * ReadItem, which returns false only when a strict key has an unusable value; that ends the loop,
 * and the settings read so far stay. The other numeric keys are lenient: a bad or out-of-range
 * value leaves the field alone, so the value of an earlier item with the same key survives.
 */
#include "servicelib/ads/wire/served_settings.h"

#include "platform/core/log.h"
#include "servicelib/ads/wire/log_text.h"
#include "servicelib/ads/wire/number_text.h"

namespace VantorLib {

namespace {

// An empty optional counts as out of range, so callers need no separate test for text that did not
// parse.
bool InRange(const std::optional<int>& v, int lo, int hi) {
    return v && *v >= lo && *v <= hi;
}

void NotANumber(const ConfigItem& item) {
    engine::log::Error(
        "--config value {} of {} is not a number; the rest of the answer is not applied",
        TextForLog(item.conValue, 60), TextForLog(item.conKey, 60));
}

// The load priority keys: every number is logged, v in 1..4 gives the competitor tier 4 - v.
void ReadPriority(const ConfigItem& item, std::optional<int>& tier) {
    auto v = ParseIntText(item.conValue);
    if (!v) return;
    engine::log::Info("--{} {}", item.conKey, *v);
    // 1 gives tier 3 and 4 gives tier 0; 5 is logged but leaves the tier as it was.
    if (InRange(v, 1, 4)) tier = 4 - *v;
}

// Whether the item is read; false for a strict key whose value is not a number.
bool ReadItem(const ConfigItem& item, ServedSettings& s) {
    const std::string& key = item.conKey;
    const std::string& value = item.conValue;
    if (key == "shutdown") {
        s.shutdown = value;
    } else if (key == "marketid") {
        s.marketId = value;
    } else if (key == "InterPeriod") {
        auto period = ParseFloatText(value);
        if (!period) return false;
        s.interPeriod = *period;
        engine::log::Info("--InterPeriod {}", *period);
    } else if (key == "AdExpiry") {
        auto seconds = ParseIntText(value);
        // Zero or less ends the reading just as text that does not parse would.
        if (!seconds || *seconds <= 0) return false;
        s.adExpirySeconds = *seconds;
        engine::log::Info("--AdExpiry {}", *seconds);
    } else if (key == "ConsentPanel") {
        auto on = ParseIntText(value);
        if (!on) return false;
        // Any number but zero is on, so -1 gives true here but false for AdTest.
        s.consentPanel = *on != 0;
    } else if (key == "AdTest") {
        auto on = ParseIntText(value);
        if (!on) return false;
        s.adTest = *on > 0;
        engine::log::Info("--AdTest {}", *on > 0 ? "True" : "False");
    } else if (key == "AdTimeStore") {
        auto on = ParseIntText(value);
        if (!on) return false;
        if (*on > 0) {
            engine::log::Info("--AdTimeStore true");
            s.addTimeStore = true;
        }
    } else if (key == "Inter_Load_Priority") {
        ReadPriority(item, s.interLoadPriority);
    } else if (key == "Video_Load_Priority") {
        ReadPriority(item, s.videoLoadPriority);
    } else if (key == "AdTimer_P1" || key == "AdTimer_P2" || key == "AdTimer_P3" ||
               key == "AdTimer_P4") {
        auto seconds = ParseIntText(value);
        // The last character of the key picks the slot: AdTimer_P3 gives '3' - '1' = 2.
        if (InRange(seconds, 30, 120))
            s.preloadSeconds[static_cast<std::size_t>(key.back() - '1')] = *seconds;
    } else if (key == "TouTiao_Inter" || key == "TouTiao_Video") {
        auto v = ParseIntText(value);
        // The conditional yields the field itself, so one assignment serves both keys.
        if (InRange(v, 0, 4)) (key == "TouTiao_Inter" ? s.touTiaoInter : s.touTiaoVideo) = *v;
    }
    // Unknown keys end up here too and count as read, so they do not stop the items after them.
    return true;
}

}  // namespace

ServedRead ReadServedSettings(const std::vector<ConfigItem>& items) {
    ServedRead read;
    for (const ConfigItem& item : items) {
        if (!ReadItem(item, read.settings)) {
            NotANumber(item);
            read.complete = false;
            break;
        }
    }
    return read;
}

}  // namespace VantorLib
