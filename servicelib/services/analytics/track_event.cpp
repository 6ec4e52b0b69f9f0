/*
 * Spreads each event over the analytics receivers, one after another. The Track overloads reach
 * the general channel and the host, and those without a map of parameters also reach AdBridge; the
 * AFTrack family goes to the attribution channel alone. The named helpers further down fix event
 * and parameter names and end in one of these calls. A show of the competitor network takes a
 * detour through AdMultiTrackEvent, which calls Track again for each ready tier.
 */
#include "servicelib/services/analytics/track_event.h"

#include "platform/core/log.h"
#include "servicelib/ads/bridges/ad_bridge.h"
#include "servicelib/services/analytics/ad_multi_track_event.h"
#include "servicelib/services/state/configuration.h"

namespace VantorLib {

namespace {

// The host gets this one method with two argument lists, the event id alone or the id and a map,
// and must accept both.
constexpr const char* kHostMethod = "facebookTrack";

// The competitor network reports each of its ready tiers instead of itself.
using CompetitorTrack = void (*)(const std::string& eventName, const std::string& paramName,
                                 const std::string& version);

// Sends exactly one event for an ordinary network. For the competitor network the number depends
// on "own", which may send none if no tier is ready.
void TrackShow(AdType type, const std::string& eventId, CompetitorTrack own) {
    if (type == AD_COMPETITOR) {
        own(eventId, "ad_name", TrackEvent::VersionText());
        return;
    }
    TrackEvent::Track(eventId, "ad_name", AdTypeName(type) + TrackEvent::VersionText());
}

}  // namespace

void TrackEvent::Track(const std::string& eventId) {
    GeneralChannel().TrackEvent(eventId);
    AdBridge::FIRtrack(eventId);
    FacebookTrack(eventId);
}

void TrackEvent::Track(const std::string& eventId, const std::string& paramName,
                       const std::string& content) {
    engine::log::Info("--track {} {} {}", eventId, paramName, content);
    const EventParams params{{paramName, content}};
    // The parameter name doubles as the label, so a level of "7" arrives as event enter_level,
    // label "level" and the map {level=7}.
    GeneralChannel().TrackEvent(eventId, paramName, params);
    AdBridge::FIRtrackKeyValue(eventId, paramName, content);
    FacebookTrack(eventId, params);
}

// Takes several parameters at once, whereas the AdBridge call takes a single key and value; this
// overload leaves that receiver out and writes no log line of its own.
void TrackEvent::Track(const std::string& eventId, const std::string& paramName,
                       const EventParams& dic) {
    GeneralChannel().TrackEvent(eventId, paramName, dic);
    FacebookTrack(eventId, dic);
}

void TrackEvent::FacebookTrack(const std::string& eventId) {
    engine::HostActivity::Current().Call(kHostMethod, {eventId});
}

void TrackEvent::FacebookTrack(const std::string& eventId, const EventParams& dict) {
    engine::HostActivity::Current().Call(kHostMethod, {eventId, DicToMap(&dict)});
}

void TrackEvent::FacebookTrack(const std::string& eventId, const std::string& paramName,
                               const std::string& content) {
    FacebookTrack(eventId, EventParams{{paramName, content}});
}

// A pointer, so that "no map" and "empty map" stay distinct: null gives a default HostValue, an
// empty map is still passed on as a map.
engine::HostValue TrackEvent::DicToMap(const EventParams* dic) {
    if (!dic) return {};
    return *dic;
}

void TrackEvent::AFTrack(const std::string& eventId) {
    AttributionChannel().TrackRichEvent(eventId, {{eventId, "1"}});
}

// Sends two events in a fixed order, and only the second carries the suffix. The timing name is
// accepted but not sent.
void TrackEvent::AFTrackInterShow(const std::string& eventName1, const std::string& eventName2,
                                  const std::string& /*timingName*/,
                                  const std::string& readySuffix) {
    AFTrack(eventName1);
    AFTrack(eventName2 + readySuffix);
}

// With the suffix "_G1" this sends "InterShouldShow" and then "InterShow_G1".
void TrackEvent::AFTrackCommonInterShow(const std::string& timingName,
                                        const std::string& readySuffix) {
    AFTrackInterShow("InterShouldShow", "InterShow", timingName, readySuffix);
}

// The same pair under names of its own, so first breaks are counted apart: "_NO" gives
// "InterFirstShouldShow" and "InterFirstShow_NO".
void TrackEvent::AFTrackplayFirstInterShow(const std::string& timingName,
                                           const std::string& readySuffix) {
    AFTrackInterShow("InterFirstShouldShow", "InterFirstShow", timingName, readySuffix);
}

void TrackEvent::TrackInterShow(AdType type) {
    TrackShow(type, "show_inter", &AdMultiTrackEvent::CompetitorInterTrack);
}

void TrackEvent::TrackVideoShow(AdType type) {
    TrackShow(type, "show_video", &AdMultiTrackEvent::CompetitorVideoTrack);
}

// Reports the placement under the event "show_ad" with an empty label. The competitor network gets
// no special treatment here: it is reported by its name, in one event, without tiers or version.
void TrackEvent::TrackVideoShow(AdType type, const std::string& placement) {
    const EventParams params{
        {"type", "video"}, {"ad_name", AdTypeName(type)}, {"placement", placement}};
    GeneralChannel().TrackEvent("show_ad", "", params);
    FacebookTrack("show_ad", params);
}

void TrackEvent::TrackEnterLevel(const std::string& level) {
    Track("enter_level", "level", level);
}

void TrackEvent::TrackEnterMoreGame() {
    Track("enter_moregame");
}

// The app name makes this a one-pair event, so it is logged and reaches AdBridge as key and value,
// while entering the list is sent as a bare id.
void TrackEvent::TrackClickMoreGame(const std::string& appName) {
    Track("click_moregame", "app_name", appName);
}

void TrackEvent::TrackReceiveGift() {
    Track("receive_gift");
}

// Shared by ordinary shows, which append it to the network's name, and by the competitor's tiers,
// where it ends the "<sdk>_<tier>_" text.
std::string TrackEvent::VersionText() {
    return std::string(Configuration::APP_VERSION) + "_" +
           std::to_string(Configuration::AD_INTER_VERSION);
}

}  // namespace VantorLib
