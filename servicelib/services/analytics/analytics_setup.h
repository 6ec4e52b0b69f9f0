#pragma once
// The components that start the analytics SDKs: the general one when it wakes (once per
// process) and stops it when destroyed; the attribution one before its first frame, only when
// a developer key is set.
#include <string>

#include "platform/core/component.h"

namespace VantorLib {

class Statistics : public engine::ComponentOf<Statistics> {
  public:
    static inline Statistics* instance = nullptr;
    static inline bool started = false;

    void Wake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void TryStart();
};

class AttributionSetup : public engine::ComponentOf<AttributionSetup> {
  public:
    // The name of the object that receives the SDK's callbacks.
    static constexpr const char* kCallbackReceiver = "AttributionSetup";
    // The store package id the attribution SDK reports under.
    std::string appId = "com.vantor.strandix";

    void Start() override;
    void Update() override;
    // Whether a developer key means "start the SDK" ("unused", "none" and empty do not).
    static bool IsUsableKey(const std::string& devKey);

  private:
    void TryStart();
    bool started_ = false;
};

// The social network's analytics set-up: the host activity does the work, so its wake and
// pause handlers do nothing.
class FacebookAnalytics : public engine::ComponentOf<FacebookAnalytics> {};

}  // namespace VantorLib
