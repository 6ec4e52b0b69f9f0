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

namespace {
// Runs the counter on a thread of its own; the answer lands in `slot` of the shared work, and a
// counter that throws leaves an undecided answer.
template <class Counter, class Draft, class Answer>
void CountOnWorker(const std::shared_ptr<DraftCheck::Work>& work, Counter counter, Draft draft,
                   Answer DraftCheck::Work::*slot) {
    std::thread([work, counter = std::move(counter), draft = std::move(draft), slot] {
        try {
            (*work).*slot = counter(draft);
        } catch (const std::exception& e) {
            ((*work).*slot).decided = false;
            engine::log::Error("the board being made could not be checked ({})", e.what());
        }
        work->done.store(true, std::memory_order_release);
    }).detach();
}
}  // namespace

void DraftCheck::Ask(const FillDraft& draft) {
    draft_ = draft;
    answered_ = false;
    work_.reset();
    if (!HasFillCounter()) return;
    work_ = std::make_shared<Work>();
    CountOnWorker(work_, Counter(), draft, &Work::answer);
}

void DraftCheck::Ask(const LineDraft& draft) {
    lineDraft_ = draft;
    answered_ = false;
    work_.reset();
    if (!HasLineCounter()) return;
    work_ = std::make_shared<Work>();
    CountOnWorker(work_, Lines(), draft, &Work::lineAnswer);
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
