#pragma once
// The ledger of rewarded videos: a reward the host grants is written to "RewardLedger.json" in
// the private data folder, crash-safely, before the game credits it, and marked once the game
// has. A process that ends between the two finds the grant still open at its next start and
// has it credited then, by the handler the game registered for its position, and marked.
// The file is the library's own: {"granted": N, "credited": M, "open": [{"id", "position"}]}.
#include <functional>
#include <string>
#include <vector>

namespace VantorLib {

class RewardLedger {
  public:
    static constexpr const char* kFileName = "RewardLedger.json";

    struct Grant {
        int id = 0;
        std::string position;  // the video's position ("get 1 hints")
    };
    struct State {
        int granted = 0;
        int credited = 0;
        std::vector<Grant> open;
    };

    // Writes a new open grant for the position; its id (0 when the file could not be written:
    // the reward is still credited, but would not survive a kill).
    static int Open(const std::string& position);
    // The grant has been credited: it is closed and counted.
    static void Close(int id);
    // Credits the grants a run before left open, each by the handler of its position (one
    // that has none stays open); the number credited.
    static int CreditOpenGrants();

    // Credits one grant of a position again at start-up; false when it could not.
    using Credit = std::function<bool(const std::string& position)>;
    static void SetCredit(Credit credit);

    // The file as it stands (an unreadable one reads as empty, after a log line).
    static State Read();
};

}  // namespace VantorLib
