/*
 * Holds the ids and the name of one tier, and answers a show request with a log line chosen by the
 * loaded flag.
 */
#include "servicelib/ads/competitor/facebook_ads.h"

#include "platform/core/log.h"
#include "platform/core/scene_object.h"

namespace VantorLib {

FacebookAds::FacebookAds(engine::SceneObject* receiver, std::string bannerId, std::string interId,
                         std::string videoId, std::string name)
    : INTER_ID(std::move(interId)),
      BANNER_ID(std::move(bannerId)),
      VIDEO_ID(std::move(videoId)),
      adName(std::move(name)) {
    // A null receiver is accepted and leaves the handle in its default state.
    if (receiver) gameObject = receiver->GetHandle();
}

// Showing does not use up the ad: isInterLoaded keeps its value, so a second call logs the same
// line.
void FacebookAds::ShowInter() const {
    if (isInterLoaded)
        engine::log::Info("--facebook inter ready to show {}", adName);
    else
        engine::log::Info("--facebook inter not ready to show {}", adName);
}

void FacebookAds::ShowVideo() const {
    if (isVideoLoaded)
        engine::log::Info("--facebook video ready to show {}", adName);
    else
        engine::log::Info("--facebook video not ready to show {}", adName);
}

}  // namespace VantorLib
