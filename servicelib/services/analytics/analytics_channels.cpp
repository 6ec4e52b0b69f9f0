/*
 * Holds the two analytics channels and decides at each request which object the caller gets.
 * GeneralChannel and AttributionChannel hand out a silent object while Consent::MeasuringAllowed
 * is false and the installed channel otherwise, so a changed choice counts from the next request.
 * Events sent to a silent channel are dropped, not kept for later. The Install functions replace
 * the shared pointer behind General and Attribution, which starts out as a channel that writes log
 * lines.
 */
#include "servicelib/services/analytics/analytics_channels.h"

#include <cstdlib>

#include "platform/core/log.h"
#include "servicelib/services/state/consent.h"

namespace VantorLib {

namespace {

// The map keeps its keys sorted, so the order of insertion does not show: type "video" and
// placement "shop" give "placement=shop, type=video". An empty map gives an empty string.
std::string Describe(const EventParams& params) {
    std::string out;
    for (const auto& [key, value] : params) {
        if (!out.empty()) out += ", ";
        out += key + "=" + value;
    }
    return out;
}

// Keys are never written to the log; only whether one was given.
class LoggedGeneral : public GeneralAnalytics {
  public:
    void EnableLog(bool) override {}
    void StartTracking(const std::string& appKey, const std::string& channel) override {
        engine::log::Debug("analytics: start ({} key, channel {})", appKey.empty() ? "no" : "with",
                           channel);
    }
    void StopTracking() override { engine::log::Debug("analytics: stop"); }
    void TrackEvent(const std::string& eventId) override {
        engine::log::Debug("analytics: {}", eventId);
    }
    void TrackEvent(const std::string& eventId, const std::string& label,
                    const EventParams& params) override {
        // Doubled braces print as single ones, so the parameters appear as "{level=7}".
        engine::log::Debug("analytics: {} [{}] {{{}}}", eventId, label, Describe(params));
    }
};

class LoggedAttribution : public AttributionAnalytics {
  public:
    void SetDevKey(const std::string&) override {}
    void SetAppId(const std::string& appId) override {
        engine::log::Debug("attribution: app id {}", appId);
    }
    void Start(const std::string&, const std::string& receiver) override {
        engine::log::Debug("attribution: start (receiver {})", receiver);
    }
    void TrackRichEvent(const std::string& eventId, const EventParams& params) override {
        engine::log::Debug("attribution: {} {{{}}}", eventId, Describe(params));
    }
};

// Returned by reference so that the Install function can replace the pointer itself. The channel
// is made on first use, so it does not depend on the order in which other globals are set up.
std::shared_ptr<GeneralAnalytics>& General() {
    static std::shared_ptr<GeneralAnalytics> channel = std::make_shared<LoggedGeneral>();
    return channel;
}

std::shared_ptr<AttributionAnalytics>& Attribution() {
    static std::shared_ptr<AttributionAnalytics> channel = std::make_shared<LoggedAttribution>();
    return channel;
}

// getenv returns null for an unset variable, and a std::string must not be built from null.
std::string Setting(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

// Where measuring is refused (or not answered yet), events go nowhere.
class SilentGeneral : public GeneralAnalytics {
  public:
    void EnableLog(bool) override {}
    void StartTracking(const std::string&, const std::string&) override {}
    void StopTracking() override {}
    void TrackEvent(const std::string&) override {}
    void TrackEvent(const std::string&, const std::string&, const EventParams&) override {}
};
class SilentAttribution : public AttributionAnalytics {
  public:
    void SetDevKey(const std::string&) override {}
    void SetAppId(const std::string&) override {}
    void Start(const std::string&, const std::string&) override {}
    void TrackRichEvent(const std::string&, const EventParams&) override {}
};

// Ask for the channel at each use instead of keeping the reference: a kept one would ignore a
// later change of consent, and may dangle once another channel is installed.
GeneralAnalytics& GeneralChannel() {
    static SilentGeneral silent;
    if (!Consent::MeasuringAllowed()) return silent;
    return *General();
}
AttributionAnalytics& AttributionChannel() {
    static SilentAttribution silent;
    if (!Consent::MeasuringAllowed()) return silent;
    return *Attribution();
}

void InstallGeneralChannel(std::shared_ptr<GeneralAnalytics> channel) {
    // Null is replaced here, so the pointer is never null when GeneralChannel dereferences it.
    General() = channel ? std::move(channel) : std::make_shared<LoggedGeneral>();
}

// Only swaps the object. A key, app id or start already given to the former channel is not passed
// on, so a channel that needs them has to be installed before AttributionSetup starts.
void InstallAttributionChannel(std::shared_ptr<AttributionAnalytics> channel) {
    Attribution() = channel ? std::move(channel) : std::make_shared<LoggedAttribution>();
}

std::string AnalyticsKeys::AppKey() {
    return Setting(kAppKeyVariable);
}
std::string AnalyticsKeys::DevKey() {
    return Setting(kDevKeyVariable);
}

}  // namespace VantorLib
