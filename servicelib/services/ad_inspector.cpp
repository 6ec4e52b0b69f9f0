/*
 * Shows the state of the ad networks as text on a card over the game. Wake builds the canvas, card
 * and label once, hidden, and keeps handles to the canvas and the text. Update follows the logOpen
 * flag, shows or hides the canvas, and at intervals replaces the label's text with a new one from
 * Text. Text keeps nothing between calls: it reads the managers, statistics, clock and consent
 * afresh.
 */
#include "servicelib/services/ad_inspector.h"

#include <fmt/format.h>

#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_rect.h"
#include "platform/ui/text.h"
#include "servicelib/ads/bridges/ad_bridge.h"
#include "servicelib/ads/bridges/ad_stats.h"
#include "servicelib/ads/mediation/ads_manager.h"
#include "servicelib/ads/presentation/inter_timing.h"
#include "servicelib/services/state/common.h"
#include "servicelib/services/state/configuration.h"
#include "servicelib/services/state/consent.h"

namespace VantorLib {

namespace {
constexpr int kSortingOrder = 1001;  // over the game and the frame-rate display

// One indented line for one kind of ad. Group 1, weight 50, an ad ready, 12 loads, 9 fills, 4
// shows and 3 misses give "  inter g1 w50 ready  12/9/4/3", with the last error appended if there
// is one.
std::string Row(const char* kind, const VersionAd& entry, const NetworkStats& s) {
    std::string line = fmt::format("  {} g{} w{} {}  {}/{}/{}/{}", kind, entry.g, entry.a,
                                   s.ready ? "ready" : "-", s.loads, s.fills, s.shows, s.misses);
    if (!s.lastError.empty()) line += "  " + s.lastError;
    return line;
}
}  // namespace

std::string AdInspector::Text() {
    AdsManager& ads = AdsManager::instance();
    AdStats& stats = AdStats::instance();
    std::string out = "Ad inspector   (loads/fills/shows/misses)\n";
    for (int type = 0; type < AD_NUM; ++type) {
        // One index reads the two distributions, both statistics arrays and AD_NAME, so all of
        // them must keep the same order of networks and hold AD_NUM entries.
        const auto k = static_cast<std::size_t>(type);
        const VersionAd& inter = ads.inters_amount[k];
        const VersionAd& video = ads.VideoVersionAds()[k];
        const NetworkStats& si = stats.inter[k];
        const NetworkStats& sv = stats.video[k];
        const bool on = AdBridge::IsAdEnable(type) > 0;
        // A network without weight and without loads gets only its on/off line. Loads count as
        // well as weight, so a network whose weight has dropped to 0 keeps its rows while its
        // statistics still show loads.
        const bool active = inter.a > 0 || video.a > 0 || si.loads || sv.loads;
        out += fmt::format("{} {}\n", AdsManager::AD_NAME[k], on ? "on" : "off");
        if (!active) continue;
        out += Row("inter", inter, si) + "\n";
        out += Row("video", video, sv) + "\n";
    }
    // There may be no clock object; the line then reads 0.0 and mentions no break.
    const InterTiming* timing = InterTiming::Instance;
    out += fmt::format("Interstitial clock {:.1f} of {} s{}\n",
                       timing ? timing->GetCurrTime() : 0.0f, Configuration::InterShowPeriod,
                       timing && timing->isAdBreaking() ? ", break under way" : "");
    const Consent::Choice c = Consent::Current();
    out += fmt::format("Privacy: {}, usage {}{}",
                       c.personalisedAds ? "personalised ads" : "non-personalised ads",
                       c.measureUsage ? "measured" : "not measured",
                       Consent::NeedsAnswer() ? " (not answered yet)" : "");
    return out;
}

void AdInspector::Wake() {
    engine::SceneObject* canvas = world().CreateObject("AdInspectorCanvas", sceneObject());
    canvas->Attach<engine::Canvas>()->sortingOrder = kSortingOrder;
    canvas->Attach<engine::CanvasFit>();
    engine::SceneObject* card = world().CreateObject("AdInspector", canvas);
    // Under the frame rate and the interstitial overlay lines at the top.
    card->Attach<engine::LayoutRect>()->Place({0.5f, 1}, {720, 700}, {0, -560});
    auto* back = card->Attach<engine::Image>();
    back->color = {0.06f, 0.07f, 0.10f, 0.88f};
    back->catchesPointer = false;  // the game stays playable under it
    engine::SceneObject* label = world().CreateObject("AdInspectorText", card);
    label->Attach<engine::LayoutRect>()->Place({0.5f, 0.5f}, {680, 670}, {0, 0});
    auto* text = label->Attach<engine::Text>();
    text->color = {0.95f, 0.96f, 0.98f, 1};
    text->fontSize = 26;
    text->alignment = engine::TextPlacement::UpperLeft;
    // The label lies over the card, so it has to let the pointer through as well.
    text->catchesPointer = false;
    // Hidden from the start; the first Update that finds logOpen set shows it.
    canvas->SetActiveFlag(false);
    canvas_ = canvas->GetHandle();
    text_ = text->HandleOf<engine::Text>();
}

void AdInspector::Update() {
    const bool on = Common::instance().logOpen;
    engine::SceneObject* canvas = canvas_.Get();
    if (!canvas) return;
    if (canvas->activeFlag() != on) {
        canvas->SetActiveFlag(on);
        // A full counter makes the test below pass in this same frame (30 becomes 31), so a card
        // just opened never shows old text for half a minute of frames.
        frames_ = kRefreshFrames;
    }
    // The counter moves only while the card is shown, because the first condition ends the test.
    // After a refresh it runs from 0 to 30, so the next one comes 30 frames later.
    if (!on || ++frames_ < kRefreshFrames) return;
    frames_ = 0;
    // The handle is resolved at each refresh, so a label that is gone is skipped. Unchanged text
    // is not assigned again.
    if (engine::Text* t = text_.Get()) {
        std::string now = Text();
        if (t->text != now) t->text = std::move(now);
    }
}

}  // namespace VantorLib
