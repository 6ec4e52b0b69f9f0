#include "game/app_start.h"

#include "game/main_scene.h"
#include "game/screens/consent_panel.h"
#include "game/screens/promotions.h"
#include "platform/host/desktop_ad_cards.h"
#include "platform/host/host_activity.h"
#include "servicelib/ads/bridges/host_pump.h"
#include "servicelib/services/state/consent.h"
#include "servicelib/services/vantor_dont_destroy.h"

namespace strandix {

void StartApp(engine::World& world) {
    // The host's callbacks reach the main thread once a frame, and the library's persistent
    // objects start the ads and watch the app; the screens then connect to them.
    // Nothing is measured or loaded before the player's privacy choice (asked below); a run
    // without a host (the scripted play of a tester) has no ads to ask about.
    const bool hosted = !dynamic_cast<engine::NullHost*>(&engine::HostActivity::Current());
    if (hosted) VantorLib::Consent::WillAsk();
    VantorLib::HostPump::Ensure(world);
    VantorLib::CreateLibraryObjects(world);
    LoadMainScene(world);
    // The privacy choice of the first start, over every screen until answered.
    if (hosted) UIManager::PlaceConsentPanel(world);
    // The more-games list and the promotion GIFs, fetched when a server is set.
    UIManager::PlacePromotions(world);
    // Where the desktop stands in for the phone, its ads and service answers are drawn over
    // the game (nothing under another host).
    engine::DesktopAdCards::Ensure(world);
}

}  // namespace strandix
