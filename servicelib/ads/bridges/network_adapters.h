#pragma once
// The ad networks as one table indexed by network number: each row wraps the named bridge of
// its network. An empty operation is one the network lacks: it does nothing and answers false.
#include <type_traits>
#include <utility>

#include "servicelib/ads/wire/ad_type.h"

namespace VantorLib::dispatch {

struct NetworkAdapter {
    void (*init)() = nullptr;
    // The banner operations: set exactly for the banner networks.
    bool (*bannerReady)() = nullptr;
    void (*bannerPreLoad)() = nullptr;
    void (*bannerShow)(int yOffset) = nullptr;
    void (*removeBanner)() = nullptr;
    bool (*interReady)() = nullptr;
    void (*interPreLoad)() = nullptr;
    void (*interShow)() = nullptr;
    bool (*videoReady)() = nullptr;
    // Logged before the video is shown.
    const char* videoShowLine = nullptr;
    void (*videoShow)() = nullptr;
    void (*videoPreLoad)() = nullptr;
};

// The row of a network number; nullptr for a number that names no network.
const NetworkAdapter* AdapterOf(int type);

// Calls one operation of a network's row; a number without a row, or a row without the
// operation, does nothing and answers false.
template <auto Op, class... Args>
auto CallAdapter(int type, Args... args) {
    const NetworkAdapter* row = AdapterOf(type);
    using Result = decltype((std::declval<const NetworkAdapter&>().*Op)(args...));
    if constexpr (std::is_void_v<Result>) {
        if (row && row->*Op) (row->*Op)(args...);
    } else {
        return row && row->*Op ? (row->*Op)(args...) : Result{};
    }
}

}  // namespace VantorLib::dispatch
