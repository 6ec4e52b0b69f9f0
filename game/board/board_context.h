#pragma once
// What a board and its controller read of the player's choice and of the theme: the mode,
// pack and level, the board's colours and the resources it is drawn from. Made once by the
// board builder from the current selection and handed to the controller it creates, so that
// the controllers read no globals of their own; a theme change rebuilds the colours.
#include <memory>

#include "game/board/board_palette.h"
#include "game/board/board_resources.h"
#include "game/level/const_data_parameter.h"

namespace engine {
class World;
}

namespace CtrlManager {

struct BoardContext {
    using Mode = DataManager::ConstData::ConstDataParameter::Mode;

    Mode mode = Mode::Fill;
    int pack = 0;         // 0 (Easy) to 7
    int level = 1;        // 1-based, in the pack
    int colourIndex = 0;  // into the stored pack table: 0 the neutral grey, 1..8 the packs
    bool night = false;
    BoardPalette palette;      // the colours of the pack in the theme showing
    float strokeWidth = 0.3f;  // the width of the pack's fill strokes and hint strokes
    BoardResources resources;  // templates, stroke material, arrow, the nine discs

    bool IsFill() const { return mode == Mode::Fill; }
    // Levels 1 and 2 of Easy are played as lessons.
    bool IsLesson() const { return pack == 0 && (level == 1 || level == 2); }
    // The disc of a visited cell (the pack's) and of one not yet visited (the grey one).
    std::shared_ptr<engine::Sprite> VisitedDisc() const;
    std::shared_ptr<engine::Sprite> EmptyDisc() const;

    // The colours of the same pack in the theme now showing.
    void FollowTheme(bool nightTheme);

    // The context of the player's current selection and theme, with the world's resources.
    static BoardContext Current(engine::World& world);
};

}  // namespace CtrlManager
