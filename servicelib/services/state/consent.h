#pragma once
// The player's privacy choice: whether ads may be personalised and whether usage may be
// measured. It is asked once, on the first start, before any ad loads or analytics event
// leaves the game; the answer is kept in "Consent.json" in the private data folder, passed to
// the host ("setConsent" with personalised 1/0 and measured 1/0) and may be changed at any
// time. Until it is answered, the first ad loads wait and analytics events are dropped; while
// measuring is refused, no analytics event is sent. The served configuration key
// "ConsentPanel" = 0 says the panel is not needed where the game runs: the choice then counts
// as given (both allowed) unless the player made one. A run may be answered for itself
// (`--consent allow|deny`), without storing it.
#include <functional>
#include <optional>

namespace VantorLib {

struct ServedSettings;

class Consent {
  public:
    static constexpr const char* kFileName = "Consent.json";
    static constexpr const char* kHostMethod = "setConsent";

    struct Choice {
        bool personalisedAds = false;
        bool measureUsage = false;
    };

    // The game will ask (it shows the panel): until answered, ads and analytics wait. Without
    // this call (tests of the library alone, tools) nothing waits.
    static void WillAsk();
    // Whether the panel should be up: asked, not answered, and not turned off by the server.
    static bool NeedsAnswer();
    // The choice in force (both refused before an answer).
    static Choice Current();
    static bool Answered() { return answer_.has_value(); }

    // The player's answer: stored, handed to the host, and what waited goes on.
    static void Answer(Choice choice);
    // An answer for this run only (the command line); nothing is stored.
    static void AnswerForRun(Choice choice);
    // The served "ConsentPanel" key (0: not needed here).
    static void SetPanelNeeded(bool needed);
    static void ApplyServed(const ServedSettings& served);

    // Reads the stored answer (at start) and hands it to the host.
    static void Load();
    // Runs when the answer arrives or changes (one slot; the start-up monitor's first loads).
    static void SetOnAnswered(std::function<void()> answered);

    static bool AdsMayLoad() { return !NeedsAnswer(); }
    static bool MeasuringAllowed() { return !NeedsAnswer() && Current().measureUsage; }

    // Back to the start state (tests).
    static void Reset();

  private:
    static void TellHost();
    static inline std::optional<Choice> answer_;
    static inline bool asking_ = false;
    static inline bool panelNeeded_ = true;
    static inline bool forRun_ = false;
};

}  // namespace VantorLib
