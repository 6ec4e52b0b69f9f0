#pragma once
// A row of the more-games list: title, subtitle, number, icon and an enter button. The parts
// are the children of the cell's object named below (scene data), found when the cell wakes,
// so that every copy of the cell template points at its own parts.
#include <string>

#include "platform/core/handle.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/table_view.h"
#include "platform/ui/text.h"
#include "servicelib/promo/more_game_cell_info.h"

namespace VantorLib {

class MoreGameCell : public engine::ComponentOf<MoreGameCell, engine::TableViewCell> {
  public:
    static constexpr const char* kTitle = "Title";
    static constexpr const char* kSubTitle = "SubTitle";
    static constexpr const char* kNumber = "Number";
    static constexpr const char* kIcon = "Icon";
    static constexpr const char* kEnterButton = "EnterButton";

    engine::Handle<engine::Text> titleText;
    engine::Handle<engine::Text> subTitleText;
    engine::Handle<engine::Text> numberText;
    engine::Handle<engine::Image> iconImage;
    engine::Handle<engine::Button> enterButton;  // its first child carries the label
    std::string appid;
    bool assigned = false;  // filled for `filledRow`
    int filledRow = -1;

    void Wake() override;
    // Shows the row (number `rowIndex` + 1). The enter button says "Enter" unless the device's
    // language is Chinese, when it keeps its own label.
    void SetCellInfo(int rowIndex, const MoreGameCellInfo& info, bool chinese);
};

}  // namespace VantorLib
