#pragma once
// Whether a board being made can be played, asked of the solver on a worker thread so that no
// frame waits: the answer to the latest draft is shown when it is ready, and an answer to a
// draft changed since is dropped. The solver (the level tools', installed by the app) is a
// seam: the game knows only the answers.
#include <functional>
#include <memory>
#include <vector>

#include "game/maker/fill_draft.h"
#include "platform/core/component.h"

namespace Maker {

struct FillAnswer {
    int solutions = 0;      // 0, 1, or 2 for two or more
    bool decided = true;    // false: the solver gave up within its budget
    std::vector<int> path;  // a solution, cell indices from the start, when there is one
};
using FillCounter = std::function<FillAnswer(const FillDraft&)>;

void SetFillCounter(FillCounter counter);
bool HasFillCounter();

class DraftCheck : public engine::ComponentOf<DraftCheck> {
  public:
    // Asks about this draft; an answer still coming for an earlier one is dropped.
    void Ask(const FillDraft& draft);
    bool answered() const { return answered_; }
    const FillAnswer& answer() const { return answer_; }
    const FillDraft& draft() const { return draft_; }

    std::function<void()> onAnswer;
    void Update() override;

  private:
    struct Work;
    std::shared_ptr<Work> work_;
    FillDraft draft_;
    FillAnswer answer_;
    bool answered_ = false;
};

}  // namespace Maker
