/*
 * Builds a board's context from the global selection, the theme and the world's resources, and
 * picks its discs and palette by colour index. Current sets the pack and colour index first,
 * because the stroke width and the palette are looked up with them.
 */
#include "game/board/board_context.h"

#include <algorithm>

#include "game/level/game_global.h"

namespace CtrlManager {

using DataManager::ConstData::ConstDataParameter;

std::shared_ptr<engine::Sprite> BoardContext::VisitedDisc() const {
    // An index outside 0 to 8 takes the nearest disc.
    return resources.circleImg[static_cast<std::size_t>(std::clamp(colourIndex, 0, 8))];
}

std::shared_ptr<engine::Sprite> BoardContext::EmptyDisc() const {
    return resources.circleImg[0];
}

void BoardContext::FollowTheme(bool nightTheme) {
    night = nightTheme;
    palette = BoardPaletteFor(colourIndex, night);
}

BoardContext BoardContext::Current(engine::World& world) {
    const ConstDataParameter& c = ConstDataParameter::Instance();
    BoardContext context;
    context.mode = c.ModeChoose;
    context.pack = std::clamp(static_cast<int>(c.DifficultyChoose), 0, 7);
    context.level = c.CurrentLevel;
    context.colourIndex = c.ColorHexIndex;
    context.strokeWidth = c.LineWidth.at(static_cast<std::size_t>(context.pack));
    context.resources = BoardResources::Current(world);
    context.FollowTheme(DataManager::ConstData::GameGlobal::instance().IsNight());
    return context;
}

}  // namespace CtrlManager
