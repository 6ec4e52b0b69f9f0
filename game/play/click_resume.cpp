// Laying a saved board again: its path replayed as moves through the rules, the first going
// down on its first cell or node and the others moving on, so the rules draw the edges and
// turn the one-way edges as they did.
#include "game/play/click_manager.h"

namespace CtrlManager {

std::vector<int> ClickManager::BoardPath() const {
    return rules_.Path();
}

bool ClickManager::RestorePath(const std::vector<int>& path) {
    for (std::size_t k = 0; k < path.size(); ++k) Apply({path[k], k == 0});
    rules_.EndStroke();
    return BoardPath() == path;
}

}  // namespace CtrlManager
