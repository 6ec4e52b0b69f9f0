#include "servicelib/services/state/download_limits.h"

namespace VantorLib {

namespace {
// Returns the slot by reference so that ResetStartBudget can put another budget in it. The first
// use creates the default of 64 << 20 = 67,108,864 bytes.
std::shared_ptr<engine::TransferBudget>& BudgetSlot() {
    static std::shared_ptr<engine::TransferBudget> budget =
        std::make_shared<engine::TransferBudget>(kStartDownloadBudget);
    return budget;
}
}  // namespace

DownloadLimits LimitsFor(DownloadKind kind) {
    switch (kind) {
        case DownloadKind::Configuration:
        case DownloadKind::Distribution:
            return {256 * 1024, 5, 10};
        case DownloadKind::MoreGamesList:
            return {256 * 1024, 5, 15};
        case DownloadKind::Icon:
            return {2u << 20, 5, 20};
        case DownloadKind::Gif:
            return {8u << 20, 5, 30};
        case DownloadKind::Data:
            return {2u << 20, 5, 30};
    }
    // Reached only by a value outside the enumerators, which gets the smallest limits.
    return {256 * 1024, 5, 10};
}

std::string_view DownloadKindName(DownloadKind kind) {
    switch (kind) {
        case DownloadKind::Configuration:
            return "configuration";
        case DownloadKind::Distribution:
            return "distribution";
        case DownloadKind::MoreGamesList:
            return "more-games list";
        case DownloadKind::Icon:
            return "icon";
        case DownloadKind::Gif:
            return "GIF";
        case DownloadKind::Data:
            return "data";
    }
    return "download";
}

std::shared_ptr<engine::WebRequest> BoundedGet(DownloadKind kind, const std::string& url) {
    const DownloadLimits limits = LimitsFor(kind);
    auto request = engine::WebRequest::Get(url);
    request->SetMaxBytes(limits.maxBytes);
    request->SetConnectTimeout(limits.connectSeconds);
    request->SetTimeout(limits.totalSeconds);
    request->SetMaxRedirects(kMaxRedirects);
    // Files of the shipped and data folders are the game's own; only the server's answers
    // take from the start's budget.
    if (url.rfind("file://", 0) != 0) request->SetSharedBudget(BudgetSlot());
    return request;
}

std::shared_ptr<engine::TransferBudget> StartBudget() {
    return BudgetSlot();
}

void ResetStartBudget(std::size_t bytes) {
    // Holders of the earlier pointer keep the earlier budget, which is not refilled.
    BudgetSlot() = std::make_shared<engine::TransferBudget>(bytes);
}

}  // namespace VantorLib
