/*
 * Plays the ad networks' part on a desktop with a clock and a list of loads. Call reads the action
 * and the ad kind from the method name. A load gets its outcome and ready time at once, but they
 * show only when the clock reaches that time. Full-screen shows and closes leave events in
 * `pending_`; Pump, which has to be called regularly, settles loads, ends an ad whose time is up
 * and passes due events to the listener. Counters per ad kind feed the summary logged when the
 * host is destroyed.
 */
#include "platform/host/simulated_host.h"

#include <algorithm>
#include <chrono>

#include "platform/core/log.h"
#include "platform/host/clipboard.h"

namespace engine {

namespace {

// ironSource's player loads its next video by itself.
constexpr int kSelfLoadingVideoNetwork = 4;

// "loadInter" -> "Inter", "isVideoReady" -> "Video".
std::string AdKindOf(const std::string& method, const std::string& prefix,
                     const std::string& suffix) {
    // `method` must begin with `prefix` and end with `suffix`. For "isVideoReady" this takes 12 -
    // 2 - 5 = 5 characters from position 2.
    return method.substr(prefix.size(), method.size() - prefix.size() - suffix.size());
}

// The fill chance stays at its default 1.0, so each load succeeds.
HostProfile FixedProfile(double loadSeconds, double showSeconds) {
    HostProfile p;
    p.fallback.latency = loadSeconds;
    p.interSeconds = p.videoSeconds = showSeconds;
    return p;
}
}  // namespace

SimulatedHost::SimulatedHost(double loadSeconds, double showSeconds)
    : SimulatedHost(FixedProfile(loadSeconds, showSeconds)) {}

SimulatedHost::SimulatedHost(HostProfile profile) : profile_(std::move(profile)) {}

SimulatedHost::~SimulatedHost() {
    if (!counts_.empty()) log::Info("simulated host: {}", Summary());
}

double SimulatedHost::Now() const {
    if (now_) return now_();
    using Clock = std::chrono::steady_clock;
    // One start shared by all hosts and set before the second reading, so times begin near zero.
    // The steady clock ignores changes to the system time.
    static const Clock::time_point start = Clock::now();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Asks the clock and not `counted`, so an ad is ready as soon as its time comes, even before the
// next Pump. A load bound to fail never is.
bool SimulatedHost::IsReady(const std::string& kind, int network) const {
    const double now = Now();
    return std::any_of(loads_.begin(), loads_.end(), [&](const Load& l) {
        return l.kind == kind && l.network == network && l.fills && l.readyAt <= now;
    });
}

void SimulatedHost::Consume(const std::string& kind, int network) {
    std::erase_if(loads_, [&](const Load& l) { return l.kind == kind && l.network == network; });
}

void SimulatedHost::StartLoad(const std::string& kind, int network) {
    ++counts_[kind].loadsAsked;
    // A load while one is ready keeps the ready one (as the networks' players do).
    if (IsReady(kind, network)) {
        ++counts_[kind].loadsKept;
        log::Info("simulated host: {} {} load asked: one is ready", SimulatedNetworkName(network),
                  kind);
        return;
    }
    // A load still on its way is replaced and the wait starts again: with 0.5 s latency, asked at
    // 0 and at 0.3, the ad is ready at 0.8. The replaced one counts as asked but neither as filled
    // nor as failed.
    Consume(kind, network);
    const NetworkProfile& p = profile_.For(network);
    std::uniform_real_distribution<double> draw(0.0, 1.0);
    // The draw lies in [0, 1), so with `<` a chance of 1 always fills and 0 never does.
    const bool fills = draw(random_) < p.fill;
    log::Info("simulated host: {} {} load asked", SimulatedNetworkName(network), kind);
    loads_.push_back({kind, network, Now() + p.latency, fills});
}

// Loads whose time has come are counted and logged once: filled ones stay until shown,
// failed ones are dropped.
void SimulatedHost::SettleLoads() {
    const double now = Now();
    for (Load& l : loads_) {
        if (l.counted || l.readyAt > now) continue;
        l.counted = true;
        if (l.fills) {
            ++counts_[l.kind].loadsFilled;
            log::Info("simulated host: {} {} loaded", SimulatedNetworkName(l.network), l.kind);
        } else {
            ++counts_[l.kind].loadsFailed;
            log::Info("simulated host: {} {} load failed: {}", SimulatedNetworkName(l.network),
                      l.kind, profile_.For(l.network).failure);
        }
    }
    std::erase_if(loads_, [](const Load& l) { return l.counted && !l.fills; });
}

void SimulatedHost::ShowFullScreen(const std::string& kind, int network) {
    const double now = Now();
    // One full-screen ad at a time. A show refused because another is up leaves its own loaded ad
    // in place, as Consume comes later.
    if (shown_ || !IsReady(kind, network)) {
        ++counts_[kind].missed;
        log::Info("simulated host: {} {} show missed: nothing loaded",
                  SimulatedNetworkName(network), kind);
        pending_.push_back({now, CallbackQueue::Kind::Failed, network, "simulated: no ad ready"});
        return;
    }
    Consume(kind, network);
    ++counts_[kind].shown;
    // The ad-free time before it, to hold against the interstitials' period.
    if (lastClosedAt_)
        log::Info(
            "simulated host: showing {} {} at {:.1f} s, {:.1f} s after the last full-screen "
            "ad closed",
            SimulatedNetworkName(network), kind, now, now - *lastClosedAt_);
    else
        log::Info("simulated host: showing {} {} at {:.1f} s, the first full-screen ad",
                  SimulatedNetworkName(network), kind, now);
    shown_ = OnScreen{kind, network, now,
                      kind == "Video" ? profile_.videoSeconds : profile_.interSeconds};
    pending_.push_back({now, CallbackQueue::Kind::Opened, network, "simulated: opened"});
}

void SimulatedHost::CloseShown() {
    if (!shown_) return;
    const OnScreen closing = *shown_;
    shown_.reset();
    const double now = Now();
    lastClosedAt_ = now;
    // A video opened at 10 s with 6 s to run is rewarded when closed at 16 s or later, and skipped
    // when closed at 14 s. Pump closes an ad only once its time is up.
    const bool finished = now >= closing.openedAt + closing.seconds;
    if (closing.kind == "Video") {
        if (finished) {
            ++counts_["Video"].rewarded;
            pending_.push_back(
                {now, CallbackQueue::Kind::Rewarded, closing.network, "simulated: rewarded"});
        } else {
            ++counts_["Video"].skipped;
            log::Info("simulated host: video skipped, no reward");
        }
        if (closing.network == kSelfLoadingVideoNetwork)
            StartLoad("Video", kSelfLoadingVideoNetwork);
    }
    pending_.push_back({now, CallbackQueue::Kind::Closed, closing.network, "simulated: closed"});
}

// Moves the ready time back: an ad ready at 10 s and aged by 3600 s at 15 s then reports 3605
// loaded seconds. Loads still waiting are left alone.
void SimulatedHost::AgeLoadedAds(double seconds) {
    const double now = Now();
    for (Load& l : loads_)
        if (l.fills && l.readyAt <= now) l.readyAt -= seconds;
}

namespace {
// A value as a person reads it in a notice: numbers and texts plainly, without the type marks
// of the log's description.
std::string PlainValue(const HostValue& v) {
    if (const auto* i = std::get_if<std::int64_t>(&v)) return std::to_string(*i);
    if (const auto* s = std::get_if<std::string>(&v)) return *s;
    return DescribeHostValue(v);
}
}  // namespace

void SimulatedHost::Say(const std::string& text) {
    notice_.text = text;
    notice_.at = Now();
    // Goes up with each notice, so a repeated text can still be told from the one before.
    ++notice_.serial;
    log::Info("simulated host: {}", text);
}

HostValue SimulatedHost::Call(const std::string& method, const HostArgs& args) {
    // For the ad methods the first int is the network number. A negative one makes a ready query
    // false and lets loads and shows fall through to the log line at the end.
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
    // Here the first int is the consent flag instead: 0 refuses, any other value agrees. The
    // second argument is put in a list of its own so that FirstIntArg reads that one.
    if (method == "setConsent") {
        // The networks would serve personalised ads only with the player's leave.
        personalisedAds_ = network != 0;
        log::Info("simulated host: ads {}, usage {}",
                  personalisedAds_ ? "personalised" : "non-personalised",
                  args.size() > 1 && FirstIntArg({args[1]}) != 0 ? "measured" : "not measured");
        return {};
    }
    if (method == "initAds") {
        // insert().second is true only the first time, so a repeated initAds starts no second
        // load.
        if (initialised_.insert(network).second && network == kSelfLoadingVideoNetwork)
            StartLoad("Video", network);
        return {};
    }
    if (starts("load") && network >= 0) {
        StartLoad(AdKindOf(method, "load", ""), network);
        return {};
    }
    if (starts("get") && ends("LoadedSeconds") && network >= 0) {
        // How long ago the loaded ad came in (-1: none loaded).
        const std::string kind = AdKindOf(method, "get", "LoadedSeconds");
        const double now = Now();
        // Whole seconds, cut and not rounded: 12.9 gives 12.
        for (const Load& l : loads_)
            if (l.kind == kind && l.network == network && l.fills && l.readyAt <= now)
                return static_cast<std::int32_t>(now - l.readyAt);
        return std::int32_t{-1};
    }
    if (starts("expire") && network >= 0) {
        const std::string kind = AdKindOf(method, "expire", "");
        log::Info("simulated host: {} {} dropped: too old", SimulatedNetworkName(network), kind);
        // Has to come before StartLoad, which would otherwise find the old ad ready and keep it.
        Consume(kind, network);
        if (kind == "Video" && network == kSelfLoadingVideoNetwork) StartLoad(kind, network);
        return {};
    }
    if (starts("is") && ends("Ready")) {
        return network >= 0 ? IsReady(AdKindOf(method, "is", "Ready"), network) : false;
    }
    if ((method == "showInter" || method == "showVideo") && network >= 0) {
        ShowFullScreen(method == "showInter" ? "Inter" : "Video", network);
        return {};
    }
    if (method == "showBanner" && network >= 0) {
        // Banners queue no events for the listener, whether shown or missed.
        if (!IsReady("Banner", network)) {
            ++counts_["Banner"].missed;
            log::Info("simulated host: {} banner show missed: nothing loaded",
                      SimulatedNetworkName(network));
            return {};
        }
        // The loaded banner goes on screen; the next show needs a fresh load.
        Consume("Banner", network);
        ++counts_["Banner"].shown;
        log::Info("simulated host: showing {} Banner at {:.1f} s", SimulatedNetworkName(network),
                  Now());
        banner_ = network;
        return {};
    }
    if (method == "removeBanner") {
        // A remove for a network whose banner is not the one up changes nothing.
        if (banner_ == network) banner_.reset();
        return {};
    }
    if (method == "showLeaderBoard") {
        Say("Leaderboard: a phone opens its game services' leaderboards here");
        return {};
    }
    if (method == "submitScore") {
        Say("Leaderboard: score " + (args.size() > 1 ? PlainValue(args[1]) : std::string("?")) +
            " submitted");
        return {};
    }
    if (method == kOpenUrlMethod && !args.empty()) {
        Say("Store: a phone opens " + PlainValue(args[0]));
        return {};
    }
    log::Debug("simulated host: {}({})", method, args.empty() ? "" : DescribeHostValue(args[0]));
    return {};
}

void SimulatedHost::Share(const std::string& title, const std::string& subject,
                          const std::string& text) {
    // The text a phone's share sheet would send goes to the desktop's clipboard.
    const bool copied = clipboard::Copy(text);
    // When the copy fails, the notice carries the text itself.
    Say("Share \"" + title + "\" / \"" + subject + "\"" +
        (copied ? ": text copied to the clipboard" : ": " + text));
}

void SimulatedHost::Pump() {
    SettleLoads();
    if (shown_ && Now() >= shown_->openedAt + shown_->seconds) CloseShown();
    // Read again after CloseShown, so that the events it just queued are already due in this same
    // Pump.
    const double now = Now();
    // Stable, so events with equal times keep their order: a finished video's Rewarded goes before
    // its Closed.
    std::stable_sort(pending_.begin(), pending_.end(),
                     [](const Pending& a, const Pending& b) { return a.due < b.due; });
    while (!pending_.empty() && pending_.front().due <= now) {
        Pending p = pending_.front();
        pending_.erase(pending_.begin());
        queue_.Push(p.kind, p.network, p.message);
    }
    queue_.Deliver(listener_);
}

std::string SimulatedHost::Summary() const {
    std::string out;
    for (const char* kind : {"Inter", "Video", "Banner"}) {
        auto it = counts_.find(kind);
        // A kind that was never used has no entry and reads as zeros; operator[] would add one and
        // cannot be used in a const method.
        const Counts c = it == counts_.end() ? Counts{} : it->second;
        if (!out.empty()) out += "; ";
        out += std::string(kind) + ": loads asked " + std::to_string(c.loadsAsked);
        if (c.loadsKept > 0) out += " (" + std::to_string(c.loadsKept) + " found one loaded)";
        out += ", filled " + std::to_string(c.loadsFilled) + ", failed " +
               std::to_string(c.loadsFailed) + ", shown " + std::to_string(c.shown) + ", missed " +
               std::to_string(c.missed);
        if (std::string(kind) == "Video")
            out += ", rewarded " + std::to_string(c.rewarded) + ", skipped " +
                   std::to_string(c.skipped);
    }
    return out;
}

}  // namespace engine
