#include "servicelib/services/vantor_dont_destroy.h"

#include "platform/core/log.h"
#include "platform/core/persistent.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "servicelib/ads/bridges/pomel_setup.h"
#include "servicelib/ads/competitor/competitor_setup.h"
#include "servicelib/ads/mediation/ads_manager.h"
#include "servicelib/ads/presentation/inter_timing.h"
#include "servicelib/ads/presentation/video_ad.h"
#include "servicelib/ads/requests/ad_request_timer.h"
#include "servicelib/ads/requests/kesto_ad_request.h"
#include "servicelib/ads/requests/kesto_config_request.h"
#include "servicelib/ads/wire/config_server.h"
#include "servicelib/services/ad_inspector.h"
#include "servicelib/services/application_monitor.h"
#include "servicelib/services/build_date.h"
#include "servicelib/services/fps.h"
#include "servicelib/services/reset_ad.h"
#include "servicelib/services/state/consent.h"

namespace VantorLib {

void VantorDontDestroy::Wake() {
    if (!engine::ClaimPersistentInstance(Instance, this)) return;
}

void VantorDontDestroy::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void VantorDontDestroy::PreLoadInter() {
    AdsManager::instance().PreLoadInter();
}

void VantorDontDestroy::PreLoadVideo() {
    VideoAD::PreLoadVideo();
}

void CreateLibraryObjects(engine::World& world) {
    // The privacy choice a run before made reaches the host before any network starts.
    Consent::Load();
    // The competitor tiers take the load priorities of the remote settings, so they come first.
    if (!CompetitorSetup::instance)
        world.CreateObject("CompetitorSetup")->Attach<CompetitorSetup>();
    if (!ApplicationMonitor::instance)
        world.CreateObject("ApplicationMonitor")->Attach<ApplicationMonitor>();
    // The preload clocks: every network of the distribution is asked again on its group's
    // period, and a closed interstitial pulls its group's clock back.
    if (!AdRequestTimer::instance) world.CreateObject("AdRequestTimer")->Attach<AdRequestTimer>();
    if (!VantorDontDestroy::Instance) {
        engine::SceneObject* keep = world.CreateObject("VantorDontDestroy");
        keep->Attach<VantorDontDestroy>();
        keep->Attach<ResetAD>();
        keep->Attach<FPS>();
        keep->Attach<AdInspector>();
        keep->Attach<BuildDate>();
    }
    // The remote settings and the ad distribution, fetched once per launch when a server is set;
    // without one the built-in settings and distribution stay.
    if (world.FindIncludingInactive("VantorRemoteConfig") == nullptr) {
        if (ConfigServer::IsConfigured()) {
            engine::SceneObject* remote = world.CreateObject("VantorRemoteConfig");
            world.KeepAcrossSceneLoads(remote);
            remote->Attach<KestoConfigRequest>();
            remote->Attach<KestoAdRequest>();
        } else {
            engine::log::Info("--no configuration server set ({}): the built-in settings stay",
                              ConfigServer::kEnvironmentVariable);
        }
    }
    // A feed ad, like an interstitial, starts the ad-free play time again.
    PomelSetup::SetOnFeedShown([] {
        if (InterTiming* timing = InterTiming::Instance) timing->ResetSaveTime();
    });
}

}  // namespace VantorLib
