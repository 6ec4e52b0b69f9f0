/*
 * Has a level made on a detached thread and hands it over on the thread that runs Update. Ask
 * starts the work, Update polls for its end and takes the result, and Place copies it into the
 * level tables.
 */
#include "game/endless/endless_level.h"

#include <atomic>
#include <exception>
#include <thread>

#include "platform/core/log.h"

namespace Endless {

namespace {
EndlessMaker& Maker() {
    static EndlessMaker maker;
    return maker;
}
}  // namespace

void SetMaker(EndlessMaker maker) {
    Maker() = std::move(maker);
}

bool HasMaker() {
    return static_cast<bool>(Maker());
}

// Shared with the worker, which may outlive the component (a scene load during generation):
// it writes the level, then raises done.
struct EndlessRequest::Work {
    EndlessLevel level;
    // Stored with release and read with acquire, so once Update sees true it also sees the plain
    // members the worker wrote before.
    std::atomic<bool> done{false};
    bool failed = false;
};

void EndlessRequest::Ask(bool fill, int pack, int number) {
    ready_ = false;
    // An earlier worker keeps its own reference and runs to its end, but its result is no longer
    // looked at.
    work_.reset();
    if (!HasMaker()) return;
    fill_ = fill;
    pack_ = pack;
    number_ = number;
    work_ = std::make_shared<Work>();
    std::thread([work = work_, maker = Maker(), fill, pack, number] {
        try {
            work->level = maker(fill, pack, number);
        } catch (const std::exception& e) {
            work->failed = true;
            engine::log::Error("level {} of pack {} could not be made ({})", number, pack,
                               e.what());
        }
        work->done.store(true, std::memory_order_release);
    }).detach();
}

void EndlessRequest::Update() {
    if (!work_ || !work_->done.load(std::memory_order_acquire)) return;
    // Emptying work_ first makes busy() false before onReady runs, so the callback may call Ask
    // again.
    auto work = std::move(work_);
    if (work->failed) return;
    level_ = std::move(work->level);
    ready_ = true;
    engine::log::Info("level {} of pack {} ({}) made", number_, pack_, fill_ ? "fill" : "line");
    if (onReady) onReady();
}

// Call only while ready(): after a new Ask, pack_ is already the new pack while level_ still holds
// the earlier level.
void EndlessRequest::Place() const {
    auto& store = LoadDataManager::LoadFileManager::Instance();
    const auto p = static_cast<std::size_t>(pack_),
               slot = static_cast<std::size_t>(kEndlessSlot - 1);
    if (fill_)
        store.FillDatas[p][slot] = level_.fill;
    else
        store.LineDatas[p][slot] = level_.line;
}

}  // namespace Endless
