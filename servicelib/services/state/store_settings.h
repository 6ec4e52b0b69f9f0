#pragma once
// Where the game lives outside the app: its page in the platform's store (rating, the address
// in share texts) and the maker's web site (the invitation text).
#include <string>

namespace VantorLib {

struct StoreSettings {
    static constexpr const char* STORE_HOST = "play.google.com";
    static constexpr const char* PACKAGE_ID = "com.vantor.strandix";
    static constexpr const char* MAKER_WEB_ADDRESS = "https://www.vantorgames.com";

    // "https://play.google.com/store/apps/details?id=com.vantor.strandix"
    static std::string StorePageUrl() {
        return std::string("https://") + STORE_HOST + "/store/apps/details?id=" + PACKAGE_ID;
    }
};

}  // namespace VantorLib
