#pragma once
// Ad callbacks may come from any thread of the host; they are queued and delivered on the main
// thread, once per frame, to the listener the game registered ("setCallBackListener").
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "platform/host/host_activity.h"

namespace engine {

class CallbackQueue {
  public:
    enum class Kind { Opened, Failed, Rewarded, Closed };
    struct Event {
        Kind kind;
        int network;
        std::string message;
    };

    void Push(Kind kind, int network, std::string message);  // any thread
    // Main thread: hands every queued event to the listener, outside the lock.
    void Deliver(PluginCallback* listener);
    std::size_t Pending() const;

  private:
    mutable std::mutex mutex_;
    std::vector<Event> events_;
};

}  // namespace engine
