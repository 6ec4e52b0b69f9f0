#pragma once
// Put on a scene object to show the banner at the bottom edge when the scene starts.
#include "platform/core/component.h"

namespace VantorLib {

class BannerShow : public engine::ComponentOf<BannerShow> {
  public:
    void Wake() override;
    void Start() override;
};

}  // namespace VantorLib
