#include "platform/host/simulated_host.h"

#include <algorithm>

#include "platform/core/log.h"

namespace engine {

namespace {

std::chrono::steady_clock::duration Seconds(double s) {
    return std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(s));
}

// "loadInter" -> "Inter", "isVideoReady" -> "Video".
std::string AdKindOf(const std::string& method, const std::string& prefix,
                     const std::string& suffix) {
    return method.substr(prefix.size(), method.size() - prefix.size() - suffix.size());
}
}  // namespace

bool SimulatedHost::IsReady(const std::string& kind, int network) const {
    auto now = Clock::now();
    return std::any_of(loads_.begin(), loads_.end(), [&](const Load& l) {
        return l.kind == kind && l.network == network && l.readyAt <= now;
    });
}

void SimulatedHost::Consume(const std::string& kind, int network) {
    std::erase_if(loads_, [&](const Load& l) { return l.kind == kind && l.network == network; });
}

HostValue SimulatedHost::Call(const std::string& method, const HostArgs& args) {
    const int network = FirstIntArg(args);
    auto starts = [&](const char* p) { return method.rfind(p, 0) == 0; };
    auto ends = [&](const char* s) {
        std::string suffix(s);
        return method.size() > suffix.size() &&
               method.compare(method.size() - suffix.size(), suffix.size(), suffix) == 0;
    };

    if (method == "setCallBackListener") {
        if (!args.empty())
            if (auto* const* cb = std::get_if<PluginCallback*>(&args.front())) listener_ = *cb;
        return {};
    }
    if (method == "initAds") {
        initialised_.insert(network);
        return {};
    }
    if (starts("load") && network >= 0) {
        std::string kind = AdKindOf(method, "load", "");
        Consume(kind, network);
        loads_.push_back({kind, network, Clock::now() + Seconds(loadSeconds_)});
        return {};
    }
    if (starts("is") && ends("Ready")) {
        return network >= 0 ? IsReady(AdKindOf(method, "is", "Ready"), network) : false;
    }
    if ((method == "showInter" || method == "showVideo") && network >= 0) {
        std::string kind = method == "showInter" ? "Inter" : "Video";
        auto now = Clock::now();
        if (!IsReady(kind, network)) {
            pending_.push_back({now, CallbackQueue::Kind::Failed, network});
            return {};
        }
        Consume(kind, network);
        log::Info("simulated host: showing {} of network {}", kind, network);
        pending_.push_back({now, CallbackQueue::Kind::Opened, network});
        if (kind == "Video")
            pending_.push_back(
                {now + Seconds(showSeconds_ * 0.9), CallbackQueue::Kind::Rewarded, network});
        pending_.push_back({now + Seconds(showSeconds_), CallbackQueue::Kind::Closed, network});
        return {};
    }
    if (method == kOpenUrlMethod && !args.empty()) {
        log::Info("simulated host: open {}", DescribeHostValue(args[0]));
        return {};
    }
    log::Debug("simulated host: {}({})", method, args.empty() ? "" : DescribeHostValue(args[0]));
    return {};
}

void SimulatedHost::Share(const std::string& title, const std::string& subject,
                          const std::string& text) {
    log::Info("simulated host: share \"{}\" / \"{}\": {}", title, subject, text);
}

void SimulatedHost::Pump() {
    auto now = Clock::now();
    std::stable_sort(pending_.begin(), pending_.end(),
                     [](const Pending& a, const Pending& b) { return a.due < b.due; });
    while (!pending_.empty() && pending_.front().due <= now) {
        Pending p = pending_.front();
        pending_.erase(pending_.begin());
        queue_.Push(p.kind, p.network, "simulated");
    }
    queue_.Deliver(listener_);
}

}  // namespace engine
