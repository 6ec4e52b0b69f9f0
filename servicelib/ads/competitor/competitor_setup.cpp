/*
 * Keeps the three tiers and sends each interstitial or video request to one of them. Wake claims
 * the single instance and hooks the load priorities to AdBridge; Init then builds the tiers, and
 * until it has, loads are skipped and readiness answers false. Loads and shows walk the tiers in
 * opposite directions: loads fill from LOW upwards, shows take from HIGH downwards. The loaded
 * flags of the Facebook objects decide both.
 */
#include "servicelib/ads/competitor/competitor_setup.h"

#include "platform/core/log.h"
#include "platform/core/persistent.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "servicelib/ads/bridges/ad_bridge.h"
#include "servicelib/ads/wire/ad_type.h"
#include "servicelib/ads/wire/ad_unit_code.h"

namespace VantorLib {

void CompetitorSetup::Wake() {
    // A copy that does not get the claim leaves before it registers anything.
    if (!engine::ClaimPersistentInstance(instance, this)) return;
    AdBridge::SetInterLoadPriorityTarget(&CompetitorSetup::SetInterLoadPriority);
    AdBridge::SetVideoLoadPriorityTarget(&CompetitorSetup::SetVideoLoadPriority);
}

void CompetitorSetup::OnDestroy() {
    // A destroyed duplicate must not clear the pointer and the targets that belong to the
    // surviving instance.
    if (instance != this) return;
    instance = nullptr;
    AdBridge::SetInterLoadPriorityTarget(nullptr);
    AdBridge::SetVideoLoadPriorityTarget(nullptr);
}

bool CompetitorSetup::Disable() {
    // Only an answer of exactly 0 counts as switched off.
    return AdBridge::IsAdEnable(AD_COMPETITOR) == 0;
}

void CompetitorSetup::Init() {
    // A call made while the network is off leaves isSetup false, so Init can be called again once
    // it is switched on.
    if (Disable() || isSetup) return;
    engine::SceneObject* self = sceneObject();
    fbAds1.emplace(self, "", "", "", "HIGH");
    fbAds2.emplace(self, "", "", "", "MID");
    fbAds3.emplace(self, "", AdUnitCode::FACEBOOK_INTER_ID_LOW, AdUnitCode::FACEBOOK_VIDEO_ID_LOW,
                   "LOW");
    amAds1.emplace("", "", "", "HIGH");
    amAds2.emplace("", "", "", "MID");
    amAds3.emplace("", "", "", "LOW");
    isSetup = true;
}

FacebookAds* CompetitorSetup::Facebook(Tier tier) {
    // The array order has to follow the Tier values: HIGH = 0 picks fbAds1, LOW = 2 picks fbAds3.
    // There is no range check here, so callers must pass 0 to 2.
    std::optional<FacebookAds>* tiers[] = {&fbAds1, &fbAds2, &fbAds3};
    auto& ads = *tiers[tier];
    return ads ? &*ads : nullptr;
}
const FacebookAds* CompetitorSetup::Facebook(Tier tier) const {
    // Casting const away is sound because the other overload only looks up a pointer and changes
    // nothing.
    return const_cast<CompetitorSetup*>(this)->Facebook(tier);
}
AdmobAds* CompetitorSetup::Admob(Tier tier) {
    std::optional<AdmobAds>* tiers[] = {&amAds1, &amAds2, &amAds3};
    auto& ads = *tiers[tier];
    return ads ? &*ads : nullptr;
}
const AdmobAds* CompetitorSetup::Admob(Tier tier) const {
    return const_cast<CompetitorSetup*>(this)->Admob(tier);
}

bool CompetitorSetup::InterTierReady(Tier tier) const {
    const FacebookAds* fb = Facebook(tier);
    // The AdMob object only has to exist; the answer itself is the Facebook flag.
    return fb && Admob(tier) && fb->isInterLoaded;
}
bool CompetitorSetup::VideoTierReady(Tier tier) const {
    const FacebookAds* fb = Facebook(tier);
    return fb && Admob(tier) && fb->isVideoLoaded;
}

void CompetitorSetup::ShowInter() {
    // With MID and LOW loaded, MID is used and LOW is left alone. With none loaded the call does
    // nothing.
    for (Tier tier : {HIGH, MID, LOW}) {
        if (FacebookAds* fb = Facebook(tier); fb && fb->isInterLoaded) {
            fb->ShowInter();
            return;
        }
    }
}

void CompetitorSetup::ShowVideo() {
    for (Tier tier : {HIGH, MID, LOW}) {
        if (FacebookAds* fb = Facebook(tier); fb && fb->isVideoLoaded) {
            fb->ShowVideo();
            return;
        }
    }
}

void CompetitorSetup::LoadInterTier(Tier tier) {
    FacebookAds* fb = Facebook(tier);
    AdmobAds* am = Admob(tier);
    if (!fb || !am) {
        engine::log::Warn("--competitor tiers not built: inter load skipped");
        return;
    }
    engine::log::Debug("--competitor inter load {}", fb->adName);
    // A loaded Facebook ad is not requested again, while the AdMob object is asked on each call.
    if (!fb->isInterLoaded) fb->LoadInter();
    am->LoadInterstitial();
}

void CompetitorSetup::LoadVideoTier(Tier tier) {
    FacebookAds* fb = Facebook(tier);
    AdmobAds* am = Admob(tier);
    if (!fb || !am) {
        engine::log::Warn("--competitor tiers not built: video load skipped");
        return;
    }
    engine::log::Debug("--competitor video load {}", fb->adName);
    if (!fb->isVideoLoaded) fb->LoadVideo();
    am->LoadVideo();
}

namespace {
// The first load starts at the configured tier; every later one fills the lowest tier that is
// not ready, one tier per call.
template <class Ready, class Load>
void TieredLoad(bool& firstLoaded, int priority, Ready ready, Load load) {
    using Tier = CompetitorSetup::Tier;
    // The flag is a reference to the caller's own, so interstitials and videos each have a
    // separate first load. Later, with LOW ready and MID not, MID is loaded and HIGH waits for
    // another call; with all three ready nothing is loaded.
    if (firstLoaded) {
        for (Tier tier : {CompetitorSetup::LOW, CompetitorSetup::MID, CompetitorSetup::HIGH}) {
            if (!ready(tier)) {
                load(tier);
                return;
            }
        }
        return;
    }
    // The range is 0 to 2. A priority of 5 loads nothing, yet the first load still counts as done,
    // so the next call goes on from LOW.
    if (priority >= CompetitorSetup::HIGH && priority <= CompetitorSetup::LOW)
        load(static_cast<Tier>(priority));
    firstLoaded = true;
}
}  // namespace

void CompetitorSetup::LoadInter() {
    // Before the tiers exist the first load, which follows the priority, is kept for later.
    if (!Facebook(HIGH)) {
        engine::log::Warn("--competitor tiers not built: inter load skipped");
        return;
    }
    TieredLoad(
        firstInterLoaded, interLoadPriority, [this](Tier t) { return InterTierReady(t); },
        [this](Tier t) { LoadInterTier(t); });
}

void CompetitorSetup::LoadVideo() {
    // HIGH stands for all the tiers, since Init builds them together. Returning here leaves
    // firstVideoLoaded false.
    if (!Facebook(HIGH)) {
        engine::log::Warn("--competitor tiers not built: video load skipped");
        return;
    }
    TieredLoad(
        firstVideoLoaded, videoLoadPriority, [this](Tier t) { return VideoTierReady(t); },
        [this](Tier t) { LoadVideoTier(t); });
}

bool CompetitorSetup::FBInterReady(int index) const {
    // Must precede the cast: index 0 would become tier -1 and read before the array in Facebook.
    if (index < 1 || index > 3) return false;
    const FacebookAds* fb = Facebook(static_cast<Tier>(index - 1));
    return fb && fb->isInterLoaded;
}

bool CompetitorSetup::FBVideoReady(int index) const {
    if (index < 1 || index > 3) return false;
    const FacebookAds* fb = Facebook(static_cast<Tier>(index - 1));
    return fb && fb->isVideoLoaded;
}

void CompetitorSetup::ShowBanner() {
    // Banners use the HIGH tier alone; the other two are not asked.
    if (FacebookAds* fb = Facebook(HIGH)) fb->ShowBanner();
}

bool CompetitorSetup::BannerReady() const {
    const FacebookAds* fb = Facebook(HIGH);
    return fb && fb->isBannerLoaded;
}

void CompetitorSetup::Reset() {
    // Lets the next Init pass its guard, where emplace replaces objects that already exist.
    isSetup = false;
    firstInterLoaded = false;
    firstVideoLoaded = false;
    interLoadPriority = 2;
    videoLoadPriority = 2;
}

}  // namespace VantorLib
