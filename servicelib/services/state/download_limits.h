#pragma once
// What each kind of download from the maker's server may take: its largest answer (the
// transfer stops there while the answer streams in), how long it may wait for a connection and
// for the whole answer, and the budget all downloads of one start share. Every web request of
// the library starts here, so no answer is read without its bound.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "platform/io/web_request.h"

namespace VantorLib {

enum class DownloadKind { Configuration, Distribution, MoreGamesList, Icon, Gif, Data };

struct DownloadLimits {
    std::size_t maxBytes;
    int connectSeconds;
    int totalSeconds;
};

inline constexpr int kMaxRedirects = 5;
inline constexpr std::size_t kStartDownloadBudget = 64u << 20;

DownloadLimits LimitsFor(DownloadKind kind);
std::string_view DownloadKindName(DownloadKind kind);

// A GET for `url` with the kind's limits, the redirect limit and the start's shared budget
// (not sent yet).
std::shared_ptr<engine::WebRequest> BoundedGet(DownloadKind kind, const std::string& url);

// The budget of this start; tests give a fresh one (or a smaller one) with ResetStartBudget.
std::shared_ptr<engine::TransferBudget> StartBudget();
void ResetStartBudget(std::size_t bytes = kStartDownloadBudget);

}  // namespace VantorLib
