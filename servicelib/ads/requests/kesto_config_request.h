#pragma once
// Fetches the remote settings once per launch, when its scene object starts, and applies them
// in memory: interstitial period, test switch, carried-over interstitial clock, competitor
// load priorities, preload periods and two values kept for the ByteDance network.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "servicelib/ads/wire/config_item.h"
#include "servicelib/ads/wire/served_settings.h"

namespace VantorLib {

class KestoConfigRequest : public engine::ComponentOf<KestoConfigRequest> {
  public:
    // Last values of "shutdown" and "marketid"; kept, read by nothing.
    static inline std::string Shutdown;
    static inline std::string MarketId;

    // "client/configitem/strandix/googleplay"
    static std::string RequestPath();

    void Start() override;

    // Reads the items into one value of served settings (a later item with the same key wins)
    // and applies it. False when a value of "InterPeriod", "AdExpiry", "ConsentPanel", "AdTest"
    // or "AdTimeStore" is not a number: the items before it stay applied and the rest of the
    // answer is dropped.
    static bool ProcessItemData(const std::vector<ConfigItem>& items);
    // Hands each setting to the part that owns it: the configuration's defaults, the test
    // switch, the privacy panel, the preload periods, the competitor tiers' load priorities
    // (through the bridge facade) and the interstitial timing's carried-over clock.
    static void Apply(const ServedSettings& served);

    // Reads a finished request: applies the answer and then starts the first ad loads. False
    // (with a log line) for a failed transfer, a status other than 2xx or a garbage answer.
    static bool HandleAnswer(const std::string& error, long status, const std::string& body);

    // What the answer drives elsewhere (one slot each; a later call replaces the earlier, a
    // missing one is skipped): the start-up controller's first ad loads, and the interstitial
    // timing's carrying over of the clock saved by the previous run.
    static void SetLoadAds(std::function<void()> loadAds);
    static void SetAddTimeStore(std::function<void()> addTimeStore);

  private:
    engine::Routine GetRequest();
};

}  // namespace VantorLib
