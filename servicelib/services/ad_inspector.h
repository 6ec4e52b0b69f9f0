#pragma once
// The ad inspector of the debug switch (F9 in the window and the browser): over the game, on a
// dark card of its own (readable in either theme), for each network whether it is switched on,
// its interstitial and video group and weight in the distribution in force, whether an ad is
// ready, and its loads, fills, shows and misses with the last error; then the interstitial
// clock against its period and the privacy choice. Refreshed twice a second while it shows.
#include <string>

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace VantorLib {

class AdInspector : public engine::ComponentOf<AdInspector> {
  public:
    static constexpr int kRefreshFrames = 30;

    // The inspector's text as it stands.
    static std::string Text();

    void Wake() override;
    void Update() override;

  private:
    engine::Handle<engine::SceneObject> canvas_;
    engine::Handle<engine::Text> text_;
    int frames_ = kRefreshFrames;
};

}  // namespace VantorLib
