/*
 * Passes a network's number to a named host method as its only argument, fetching the current
 * activity anew for each call.
 */
#include "servicelib/ads/bridges/host_calls.h"

#include <cstdint>

#include "platform/host/host_activity.h"

namespace VantorLib {

bool AskHost(const char* method, AdType network) {
    return engine::HostActivity::Current().CallBool(method, {std::int32_t{network}});
}

void TellHost(const char* method, AdType network) {
    engine::HostActivity::Current().Call(method, {std::int32_t{network}});
}

}  // namespace VantorLib
