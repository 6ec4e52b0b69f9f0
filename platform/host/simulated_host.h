#pragma once
// The desktop host: pretends to be the phone side. Ads of every network become ready a moment
// after they are asked to load; showing one plays out open, reward (videos) and close callbacks
// over about a second of real time; leaderboard, events, share and vibration are logged.
#include <chrono>
#include <set>
#include <string>
#include <vector>

#include "platform/host/callback_queue.h"
#include "platform/host/host_activity.h"

namespace engine {

class SimulatedHost : public HostActivity {
  public:
    using Clock = std::chrono::steady_clock;

    // How long a load takes and how long a shown full-screen ad stays open.
    explicit SimulatedHost(double loadSeconds = 0.5, double showSeconds = 1.0)
        : loadSeconds_(loadSeconds), showSeconds_(showSeconds) {}

    HostValue Call(const std::string& method, const HostArgs& args) override;
    void Share(const std::string& title, const std::string& subject,
               const std::string& text) override;
    void Pump() override;

  private:
    struct Pending {
        Clock::time_point due;
        CallbackQueue::Kind kind;
        int network;
    };
    struct Load {
        std::string kind;  // "Banner", "Inter", "Video"
        int network;
        Clock::time_point readyAt;
    };
    bool IsReady(const std::string& kind, int network) const;
    void Consume(const std::string& kind, int network);

    double loadSeconds_;
    double showSeconds_;
    std::vector<Load> loads_;
    std::vector<Pending> pending_;
    std::set<int> initialised_;
    PluginCallback* listener_ = nullptr;
    CallbackQueue queue_;
};

}  // namespace engine
