#pragma once
// Builds the more-games list from the stored list file "moregame.json": one row per promoted
// game, titled in the device's language, whose icon comes from the icon folder when it is
// there and from the image server otherwise. Rows join the list as their icons finish.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "servicelib/promo/more_game_cell_info.h"
#include "servicelib/promo/more_game_info.h"

namespace engine {
class World;
}

namespace VantorLib {

class ConfigDownload {
  public:
    static constexpr const char* configFileName = "moregame.json";
    // The more-games image folder on the maker's server (ConfigServer); an icon's address is
    // this followed by its file name.
    static std::string icoUrl();
    // The list has been built in this process.
    static inline bool isDone = false;
    // Whether the device's language is Chinese (titles and the enter button's label follow
    // it); when unset, the services library's isChineseLanguge().
    static inline std::function<bool()> isChineseLanguage;

    // Builds the list once; does nothing without a stored list file. Fits the list file
    // download's callback.
    static void MoreGameConfigCheck(engine::World& world);
    // The stored list, or nothing when the file is absent or not a readable list (logged).
    static std::optional<std::vector<MoreGameInfo>> GetConfigData(const std::string& fileName);
    // Appends a finished row to the list; null is ignored.
    static void AddMoreGameCell(const std::shared_ptr<MoreGameCellInfo>& obj);

    static bool IsChinese();
    // Back to the start of the process: not built, no rows (tests).
    static void Reset();
};

}  // namespace VantorLib
