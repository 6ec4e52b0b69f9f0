#pragma once
// A button of the level grid: its level number, the pack's open level and the panel it was
// filled on. A tap of the carousel raises buttonAct with them; the screen controller starts the
// level when it is open.
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "game/level/const_data_parameter.h"
#include "platform/core/component.h"
#include "servicelib/promo/role_scroll.h"

namespace UIManager {

using DisplayPanel = DataManager::ConstData::ConstDataParameter::DisplayPanel;
using ButtonEvent = std::function<void(int openLevelNumber, int thisNumber,
                                       std::optional<DisplayPanel> displayPanel)>;

class LevelButton : public engine::ComponentOf<LevelButton>, public VantorLib::ScrollTapTarget {
  public:
    std::vector<ButtonEvent> buttonAct;
    int btnIndex = 0;
    int openLevelNumber = 0;
    DisplayPanel ShowPanel = DisplayPanel::SelectPanel;

    void ButtonAct() override {
        const auto subscribers = buttonAct;
        for (const auto& fn : subscribers) fn(openLevelNumber, btnIndex, ShowPanel);
    }
};

}  // namespace UIManager
