#pragma once
// Whether a board being made can be played, asked of the solver on a worker thread so that no
// frame waits: the answer to the latest draft is shown when it is ready, and an answer to a
// draft changed since is dropped. The solver (the level tools', installed by the app) is a
// seam: the game knows only the answers.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "game/maker/fill_draft.h"
#include "game/maker/line_draft.h"
#include "platform/core/component.h"

namespace Maker {

struct FillAnswer {
    int solutions = 0;      // 0, 1, or 2 for two or more
    bool decided = true;    // false: the solver gave up within its budget
    std::vector<int> path;  // a solution, cell indices from the start, when there is one
};
using FillCounter = std::function<FillAnswer(const FillDraft&)>;

struct LineAnswer {
    std::uint64_t strokes = 0;  // strokes that draw the whole figure (saturated)
    bool decided = true;        // false: the count gave up within its budget
    std::vector<int> stroke;    // one of them, the logic indices of its nodes
};
using LineCounter = std::function<LineAnswer(const LineDraft&)>;

void SetFillCounter(FillCounter counter);
bool HasFillCounter();
void SetLineCounter(LineCounter counter);
bool HasLineCounter();

class DraftCheck : public engine::ComponentOf<DraftCheck> {
  public:
    // Asks about this draft; an answer still coming for an earlier one is dropped.
    void Ask(const FillDraft& draft);
    void Ask(const LineDraft& draft);
    bool answered() const { return answered_; }
    const FillAnswer& answer() const { return answer_; }
    const FillDraft& draft() const { return draft_; }
    const LineAnswer& lineAnswer() const { return lineAnswer_; }
    const LineDraft& lineDraft() const { return lineDraft_; }

    std::function<void()> onAnswer;
    void Update() override;

    struct Work;  // shared with the worker thread

  private:
    std::shared_ptr<Work> work_;
    FillDraft draft_;
    FillAnswer answer_;
    LineDraft lineDraft_;
    LineAnswer lineAnswer_;
    bool answered_ = false;
};

}  // namespace Maker
