/*
 * Fills the hooks the screens call for ads, scores, rating, sharing and tracking with lambdas that
 * forward to the services library. Connecting first places the service components and the ad
 * presentation in the world, then sets the hooks, and last hands the library its callbacks for
 * language, hint credit and tips. Calls therefore run both ways: a screen asks for a video through
 * ScreenServices, and the library returns an open reward through the credit callback.
 * Disconnecting clears hooks and callbacks but leaves the placed objects in the world.
 */
#include "game/screens/library_services.h"

#include "game/level/const_data_parameter.h"
#include "game/screens/screen_services.h"
#include "game/screens/user_interface_manager.h"
#include "platform/core/world.h"
#include "platform/io/preferences.h"
#include "servicelib/ads/presentation/ad_presentation.h"
#include "servicelib/ads/presentation/reward_ledger.h"
#include "servicelib/ads/requests/kesto_ad_request.h"
#include "servicelib/services/analytics/analytics_setup.h"
#include "servicelib/services/analytics/track_event.h"
#include "servicelib/services/leaderboard.h"
#include "servicelib/services/rate.h"
#include "servicelib/services/social_share.h"

namespace UIManager {

namespace {

// The library's service components, placed once like scene data would place them.
void PlaceServiceObjects(engine::World& world) {
    // Inactive objects are searched too, so connecting again in the same world does not attach a
    // second set of components.
    if (world.FindIncludingInactive("VantorServices")) return;
    engine::SceneObject* services = world.CreateObject("VantorServices");
    services->Attach<VantorLib::Statistics>();
    services->Attach<VantorLib::AttributionSetup>();
    services->Attach<VantorLib::FacebookAnalytics>();
    services->Attach<VantorLib::Leaderboard>();
    services->Attach<VantorLib::SocialShare>();
    services->Attach<VantorLib::GPShare>();
    services->Attach<VantorLib::Rate>();
}

}  // namespace

void ConnectLibraryServices(engine::World& world) {
    PlaceServiceObjects(world);
    // The overlay may be missing; an empty handle is passed then, and the ad presentation is still
    // set up.
    engine::SceneObject* loading = world.FindIncludingInactive("VideoLoading");
    VantorLib::AdPresentation::Ensure(
        world, loading ? loading->GetHandle() : engine::Handle<engine::SceneObject>{});

    ScreenServices& s = ScreenServices::Instance();
    s.InterShowTiming = [](const std::string& name) {
        return VantorLib::AdPresentation::InterShowTiming(name);
    };
    s.VideoReady = [] { return VantorLib::AdPresentation::VideoReady(); };
    s.ShowADVideo = [](const std::string& position, std::function<void()> reward,
                       std::function<void()> fail) {
        // The fail callback is wrapped so that the loading overlay goes down before the screen's
        // own handler runs; that handler may be empty, hence the test.
        VantorLib::AdPresentation::ShowADVideo(position, std::move(reward), [fail] {
            VantorLib::AdPresentation::HideVideoLoading();
            if (fail) fail();
        });
    };
    s.ReportScore = [](std::int64_t score, const std::string& id) {
        VantorLib::Leaderboard::ReportScore(score, id);
    };
    s.ShowLeaderboard = [] { VantorLib::Leaderboard::ShowLeaderboard(); };
    s.RateStar = [] { VantorLib::Rate::RateStar(); };
    s.Share = [] { VantorLib::SocialShare::Share(); };
    s.Track = [](const std::string& eventId, const std::string& paramName,
                 const std::string& content) {
        VantorLib::TrackEvent::Track(eventId, paramName, content);
    };
    s.AFTrack = [](const std::string& eventId) { VantorLib::TrackEvent::AFTrack(eventId); };

    // The language is read each time the callback runs, so a later change is seen without
    // connecting again.
    VantorLib::SocialShare::SetLanguage(
        [] { return DataManager::ConstData::ConstDataParameter::Instance().Language; });
    // A rewarded video whose run ended between the grant and the credit: its hints now.
    VantorLib::RewardLedger::SetCredit([](const std::string& position) {
        const int hints = engine::Preferences::ReadInt(Const::Prompt);
        if (position == "get 1 hints")
            engine::Preferences::WriteInt(Const::Prompt, 1);
        else if (position == "get 3 hints")
            engine::Preferences::WriteInt(Const::Prompt, hints + 2);
        else
            return false;
        // The count is already stored in the preferences here, so the credit holds even when no
        // screen exists to show it.
        if (UserInterfaceManager* ui = UserInterfaceManager::instance)
            ui->hintOffer.SetPromptNumText();
        return true;
    });
    // Comes after SetCredit, because open grants are paid through that callback.
    VantorLib::RewardLedger::CreditOpenGrants();
    // The result of an ad distribution test request ("success" or "fail") in the pop-up tip.
    VantorLib::KestoAdRequest::SetShowTip([](const std::string& result) {
        if (UserInterfaceManager* ui = UserInterfaceManager::instance) ui->ShowTip(result, result);
    });
}

void DisconnectLibraryServices() {
    ScreenServices::Instance() = ScreenServices{};
    VantorLib::SocialShare::SetLanguage(nullptr);
    VantorLib::KestoAdRequest::SetShowTip(nullptr);
    VantorLib::RewardLedger::SetCredit(nullptr);
}

}  // namespace UIManager
