#pragma once
// One promoted game of the more-games list file "moregame.json" (a JSON array of these), and
// the reader of that file. The file comes from the maker's server: anything that is not an
// array of objects is refused as a whole, and members of the wrong type are left empty.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace VantorLib {

struct MoreGameInfo {
    int id = 0;
    std::string name;
    int market = 0;
    int status = 0;
    std::string appid;
    std::string titlecn;
    std::string titleen;
    std::string subtitlecn;
    std::string subtitleen;
    std::string descn;
    std::string desen;
    std::string imgcn;  // the icon's file name, for every language
    std::string imgen;
    int orderid = 0;
};

// Limits on what a list file may hold; a file beyond them is refused.
inline constexpr std::size_t kMoreGameFileMaxBytes = 256 * 1024;
inline constexpr std::size_t kMoreGameMaxEntries = 200;

// An icon name from the list: letters, digits, '.', '-' and '_' (ASCII), not starting with a
// dot, at most kIconNameMaxLength characters. The maker server serves icons by the same rule.
inline constexpr std::size_t kIconNameMaxLength = 128;
bool IsIconName(std::string_view name);

// The entries in file order, or nothing (the reason in *error) for a broken, truncated or
// oversized file.
std::optional<std::vector<MoreGameInfo>> ReadMoreGameInfos(std::string_view text,
                                                           std::string* error = nullptr);

}  // namespace VantorLib
