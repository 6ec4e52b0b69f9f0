/*
 * Works out the server address anew on each call, trying the override, then the environment
 * variable, then the placeholder.
 */
#include "servicelib/ads/wire/config_server.h"

#include <cstdlib>

namespace VantorLib {

namespace {
// A local static is built on first use, so it is ready even for a call made during static
// initialisation.
std::string& Override() {
    static std::string address;
    return address;
}
}  // namespace

std::string ConfigServer::BaseAddress() {
    std::string address = Override();
    if (address.empty())
        if (const char* env = std::getenv(kEnvironmentVariable)) address = env;
    if (address.empty()) address = kPlaceholder;
    // back() needs a non-empty text, which the placeholder step above guarantees.
    if (address.back() != '/') address.push_back('/');
    return address;
}

bool ConfigServer::IsConfigured() {
    const char* env = std::getenv(kEnvironmentVariable);
    return !Override().empty() || (env && *env);
}

void ConfigServer::SetBaseAddress(const std::string& address) {
    Override() = address;
}

std::string ConfigServer::Url(const std::string& path) {
    return BaseAddress() + path;
}

}  // namespace VantorLib
