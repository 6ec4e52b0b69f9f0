#pragma once
// The library's persistent object: kept across scene loads, one per process (a second copy
// destroys its own object). It offers the preloads of an interstitial and of a rewarded video
// to whoever wants an ad ready ahead of a break.

#include "platform/core/component.h"

namespace engine {
class World;
}

namespace VantorLib {

class VantorDontDestroy : public engine::ComponentOf<VantorDontDestroy> {
  public:
    static inline VantorDontDestroy* Instance = nullptr;

    void Wake() override;
    void OnDestroy() override;

    static void PreLoadInter();
    static void PreLoadVideo();
};

// The library's persistent objects of a running app: the competitor tiers, the start-up
// monitor, the preload clocks and, on the persistent object "VantorDontDestroy", the debug switch,
// the frame-rate display and the build date. Objects that already exist are kept.
void CreateLibraryObjects(engine::World& world);

}  // namespace VantorLib
