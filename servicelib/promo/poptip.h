#pragma once
// The two effects of the short pop-up tip with which the game shows notices: the tip rises and
// then puts itself away (PoptipMove), and its text fades out (PoptipAlfa).
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace VantorLib {

class PoptipMove : public engine::ComponentOf<PoptipMove> {
  public:
    // How far the tip rises: 3 world units, or this many canvas units for an interface tip.
    static constexpr float InterfaceRise = 60.0f;
    engine::Vec3 backupPos;

    void OnEnable() override;
};

class PoptipAlfa : public engine::ComponentOf<PoptipAlfa> {
  public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace VantorLib
