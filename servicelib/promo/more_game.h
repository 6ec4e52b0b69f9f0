#pragma once
// The more-games button's entry: it opens the maker's developer page in the app store; a
// second operation shows the banner at the bottom.
#include "platform/core/component.h"

namespace VantorLib {

class MoreGame : public engine::ComponentOf<MoreGame> {
  public:
    static inline MoreGame* instance = nullptr;

    void Wake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

    void MoreGameLink();
    void ShowBanner();
};

}  // namespace VantorLib
