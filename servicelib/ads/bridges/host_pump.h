#pragma once
// A persistent component that hands the host's queued ad callbacks to the main thread, once
// per frame. One per process: a second copy destroys its own object.
#include "platform/core/component.h"

namespace engine {
class World;
}

namespace VantorLib {

class HostPump : public engine::ComponentOf<HostPump> {
  public:
    static inline HostPump* instance = nullptr;

    // The pump of this world, created on an object "VantorHostPump" if there is none yet.
    static HostPump* Ensure(engine::World& world);

    void Wake() override;
    void Update() override;
    void OnDestroy() override;
};

}  // namespace VantorLib
