#pragma once
// The rows of the more-games list, in the order their icons finished loading.
#include <memory>
#include <vector>

#include "servicelib/promo/more_game_cell_info.h"

namespace VantorLib {

class MoreGameDataSource {
  public:
    static MoreGameDataSource& instance();

    std::vector<std::shared_ptr<MoreGameCellInfo>> cellList;

  private:
    MoreGameDataSource() = default;
};

}  // namespace VantorLib
