#pragma once
// Downloads the ad distribution from the configuration server: the live one once per launch,
// when its scene object starts, and the test one on demand. A distribution that arrives
// replaces the tables of the mediation core; the text is also kept under "AdDistSave".
#include <functional>
#include <string>

#include "platform/core/component.h"

namespace VantorLib {

class KestoAdRequest : public engine::ComponentOf<KestoAdRequest> {
  public:
    static inline KestoAdRequest* instance = nullptr;
    static constexpr const char* AD_DIST_SAVE = "AdDistSave";

    // Set by the test trigger: the result of a test request is then shown to the user.
    bool adTestGet = false;

    // "client/versionitem/v2/strandix/googleplay/2-2-2" and "client/versionitemTest/..."
    static std::string LivePath();
    static std::string TestPath();

    void Start() override;
    void OnDestroy() override;

    // Sets adTestGet and starts the test request.
    void GetAdConfigTest();

    // Reads a finished request: keeps the text, applies the distribution. False (with a log
    // line) for a failed transfer, a status other than 2xx or an answer that is not one
    // distribution record; the tables in force then stay.
    static bool HandleAnswer(const std::string& error, long status, const std::string& body);

    // The live request has been made (its object exists) and has not answered yet.
    static bool LivePending() { return livePending_; }
    // Runs once the live request has answered, with whether a distribution was applied (one
    // slot; the start-up monitor waits on it for the first loads).
    static void SetOnLiveSettled(std::function<void(bool applied)> settled);

    // Where the result of a test request is shown ("success" or "fail"): the app's pop-up tip.
    // One slot; without it the result is only logged.
    static void SetShowTip(std::function<void(const std::string&)> showTip);

    void Wake() override;

  private:
    static inline bool livePending_ = false;
    engine::Routine LiveRequest();
    engine::Routine TestRequest();
};

}  // namespace VantorLib
