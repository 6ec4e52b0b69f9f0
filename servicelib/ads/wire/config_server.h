#pragma once
// The base address of the maker's configuration server. It is a setting, never built in:
// $STRANDIX_CONFIG_SERVER, else a placeholder address that cannot resolve.
#include <string>

namespace VantorLib {

class ConfigServer {
  public:
    static constexpr const char* kEnvironmentVariable = "STRANDIX_CONFIG_SERVER";
    static constexpr const char* kPlaceholder = "https://config.strandix.invalid/";

    // The base address, ending in "/".
    static std::string BaseAddress();
    // Whether an address was given (else requests would go to the placeholder and fail).
    static bool IsConfigured();
    // Overrides the environment (empty: back to the environment); tests and tools use it.
    static void SetBaseAddress(const std::string& address);
    // The base address joined with a path such as "client/configitem/strandix/googleplay".
    static std::string Url(const std::string& path);
};

}  // namespace VantorLib
