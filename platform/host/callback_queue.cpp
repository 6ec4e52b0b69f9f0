/*
 * Holds ad events pushed under a mutex until Deliver takes the whole batch and replays it to the
 * listener in arrival order.
 */
#include "platform/host/callback_queue.h"

namespace engine {

void CallbackQueue::Push(Kind kind, int network, std::string message) {
    std::lock_guard lock(mutex_);
    events_.push_back({kind, network, std::move(message)});
}

std::size_t CallbackQueue::Pending() const {
    std::lock_guard lock(mutex_);
    return events_.size();
}

void CallbackQueue::Deliver(PluginCallback* listener) {
    std::vector<Event> events;
    {
        std::lock_guard lock(mutex_);
        // The swap keeps the lock short and lets a listener call Push without deadlock; such an
        // event waits for the next Deliver.
        events.swap(events_);
    }
    // The batch is already out of the queue, so without a listener it is dropped.
    if (!listener) return;
    for (const Event& e : events) {
        switch (e.kind) {
            case Kind::Opened:
                listener->onOpened(e.network, e.message);
                break;
            case Kind::Failed:
                listener->onFailed(e.network, e.message);
                break;
            case Kind::Rewarded:
                listener->onRewarded(e.network, e.message);
                break;
            case Kind::Closed:
                listener->onClosed(e.network, e.message);
                break;
        }
    }
}

}  // namespace engine
