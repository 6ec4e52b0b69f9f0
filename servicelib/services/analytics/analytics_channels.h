#pragma once
// The two analytics SDKs the events fan out to besides the host: a general one that tracks app
// use from start to end, and an attribution one. On a machine without the SDKs each is a
// channel that writes debug log lines; an app (or a test) installs its own.
#include <map>
#include <memory>
#include <string>

namespace VantorLib {

using EventParams = std::map<std::string, std::string>;

class GeneralAnalytics {
  public:
    virtual ~GeneralAnalytics() = default;
    virtual void EnableLog(bool on) = 0;
    virtual void StartTracking(const std::string& appKey, const std::string& channel) = 0;
    virtual void StopTracking() = 0;
    virtual void TrackEvent(const std::string& eventId) = 0;
    virtual void TrackEvent(const std::string& eventId, const std::string& label,
                            const EventParams& params) = 0;
};

class AttributionAnalytics {
  public:
    virtual ~AttributionAnalytics() = default;
    virtual void SetDevKey(const std::string& devKey) = 0;
    virtual void SetAppId(const std::string& appId) = 0;
    virtual void Start(const std::string& devKey, const std::string& callbackReceiver) = 0;
    virtual void TrackRichEvent(const std::string& eventId, const EventParams& params) = 0;
};

// The installed channels (log-only ones until something else is installed).
GeneralAnalytics& GeneralChannel();
AttributionAnalytics& AttributionChannel();
// Installs a channel; null puts the log-only one back.
void InstallGeneralChannel(std::shared_ptr<GeneralAnalytics> channel);
void InstallAttributionChannel(std::shared_ptr<AttributionAnalytics> channel);

// The SDK keys are settings, never built in: the environment variables below, empty when unset.
struct AnalyticsKeys {
    static constexpr const char* kAppKeyVariable = "STRANDIX_ANALYTICS_APP_KEY";
    static constexpr const char* kDevKeyVariable = "STRANDIX_ATTRIBUTION_DEV_KEY";
    static std::string AppKey();
    static std::string DevKey();
};

}  // namespace VantorLib
