#pragma once
// Rating the game: opens its page in the platform's store.
#include "platform/core/component.h"
#include "platform/host/host_activity.h"

namespace VantorLib {

class Rate : public engine::ComponentOf<Rate> {
  public:
    static inline Rate* instance = nullptr;
    // The host method that opens an address in the store app or the system browser.
    static constexpr const char* OpenUrlMethod = engine::kOpenUrlMethod;

    void Wake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

    // Asks the host to open the store page; a host without the method leaves it at the log.
    static void RateStar();
};

}  // namespace VantorLib
