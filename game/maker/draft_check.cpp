#include "game/maker/draft_check.h"

#include <atomic>
#include <exception>
#include <thread>

#include "platform/core/log.h"

namespace Maker {

namespace {
FillCounter& Counter() {
    static FillCounter counter;
    return counter;
}
LineCounter& Lines() {
    static LineCounter counter;
    return counter;
}
}  // namespace

void SetFillCounter(FillCounter counter) {
    Counter() = std::move(counter);
}

bool HasFillCounter() {
    return static_cast<bool>(Counter());
}

void SetLineCounter(LineCounter counter) {
    Lines() = std::move(counter);
}

bool HasLineCounter() {
    return static_cast<bool>(Lines());
}

// Shared with the worker, which may outlive the component: it writes the answer, then raises
// done.
struct DraftCheck::Work {
    FillAnswer answer;
    LineAnswer lineAnswer;
    std::atomic<bool> done{false};
};

void DraftCheck::Ask(const FillDraft& draft) {
    draft_ = draft;
    answered_ = false;
    work_.reset();
    if (!HasFillCounter()) return;
    work_ = std::make_shared<Work>();
    std::thread([work = work_, counter = Counter(), draft] {
        try {
            work->answer = counter(draft);
        } catch (const std::exception& e) {
            work->answer.decided = false;
            engine::log::Error("the board being made could not be solved ({})", e.what());
        }
        work->done.store(true, std::memory_order_release);
    }).detach();
}

void DraftCheck::Ask(const LineDraft& draft) {
    lineDraft_ = draft;
    answered_ = false;
    work_.reset();
    if (!HasLineCounter()) return;
    work_ = std::make_shared<Work>();
    std::thread([work = work_, counter = Lines(), draft] {
        try {
            work->lineAnswer = counter(draft);
        } catch (const std::exception& e) {
            work->lineAnswer.decided = false;
            engine::log::Error("the figure being made could not be counted ({})", e.what());
        }
        work->done.store(true, std::memory_order_release);
    }).detach();
}

void DraftCheck::Update() {
    if (!work_ || !work_->done.load(std::memory_order_acquire)) return;
    answer_ = std::move(work_->answer);
    lineAnswer_ = std::move(work_->lineAnswer);
    work_.reset();
    answered_ = true;
    if (onAnswer) onAnswer();
}

}  // namespace Maker
