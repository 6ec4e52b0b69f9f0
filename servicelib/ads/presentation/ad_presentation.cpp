/*
 * Passes a game's ad requests on to the timing and video components, and creates those components
 * where they are lacking. The pointers are looked up anew at each use, because the components can
 * go away between calls. Without a timing a break is answered with false, and without a video
 * controller an offer goes straight to its fail callback.
 */
#include "servicelib/ads/presentation/ad_presentation.h"

#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/ui/image.h"
#include "servicelib/ads/presentation/inter_timing.h"
#include "servicelib/ads/presentation/video_ad.h"

namespace VantorLib {

namespace {
// The instance pointers are shared by the process, so one that belongs to a different world counts
// as not live here.
bool Live(const engine::Component* c, const engine::World& world) {
    return c && !c->IsDestroyed() && &c->world() == &world;
}
}  // namespace

void AdPresentation::Ensure(engine::World& world, engine::Handle<engine::SceneObject> loading) {
    const bool needTiming = !Live(InterTiming::Instance, world);
    const bool needVideo = !Live(VideoAD::instance(), world);
    if (!needTiming && !needVideo) return;
    // When just one component is lacking, the new holder carries that one alone.
    engine::SceneObject* holder = world.CreateObject("VantorAdPresentation");
    world.KeepAcrossSceneLoads(holder);
    if (needTiming) holder->Attach<InterTiming>();
    if (needVideo) {
        // The overlay is set before the controller wakes, as scene data would be.
        auto video = std::make_shared<VideoAD>();
        video->Loading = loading;
        // The overlay's filled image, when it has one, is its progress bar.
        if (engine::SceneObject* overlay = loading.Get())
            if (engine::SceneObject* bar = overlay->FindChild("Bar"))
                if (auto* image = bar->Get<engine::Image>())
                    video->loadImage = image->HandleOf<engine::Image>();
        holder->AttachComponent(video);
    }
}

bool AdPresentation::InterShowTiming(const std::string& timingName) {
    InterTiming* timing = InterTiming::Instance;
    if (!timing) {
        engine::log::Warn("--InterShowTiming {}: no interstitial timing", timingName);
        return false;
    }
    return timing->InterShowTiming(timingName);
}

bool AdPresentation::VideoReady() {
    return VideoAD::VideoReady();
}

void AdPresentation::ShowADVideo(const std::string& position, std::function<void()> reward,
                                 std::function<void()> fail) {
    VideoAD* video = VideoAD::instance();
    if (!video) {
        engine::log::Warn("--ShowADVideo {}: no video controller", position);
        if (fail) fail();
        return;
    }
    // Both callbacks are stored before the show, so a failure found during the call already has
    // its handler. The early return above leaves those of an earlier offer untouched.
    VideoAD::SetRewardCallback(std::move(reward));
    VideoAD::SetFailCallback(std::move(fail));
    video->ShowADVideo(position);
}

void AdPresentation::HideVideoLoading() {
    if (VideoAD* video = VideoAD::instance()) video->LoadingInactive();
}

}  // namespace VantorLib
