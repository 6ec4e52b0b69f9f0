#pragma once
// The process-wide flag that an ad is on screen. Raised when an interstitial is requested or
// the host reports one opened; lowered half a second of real time after the host reports it
// closed, so the return from the ad is still seen as part of it.
namespace VantorLib {

class Ading {
  public:
    static Ading& instance();

    bool ading() const { return ading_; }

    void Lock();
    // Starts the half-second "AdUnlockTimer"; the flag clears when it fires.
    void Unlock();
    void DelayUnlock();

    static constexpr float kUnlockDelaySeconds = 0.5f;

  private:
    Ading() = default;
    bool ading_ = false;
};

}  // namespace VantorLib
