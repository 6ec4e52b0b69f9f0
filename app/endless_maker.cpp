/*
 * Installs a callback that generates a level of an endless pack on request and sets just the fill
 * or the line record, leaving the other default.
 */
#include "app/endless_maker.h"

#include "app/daily_command.h"
#include "game/endless/endless_level.h"
#include "tools/levelgen/lib/endless_levels.h"

namespace app {

void InstallEndlessMaker() {
    Endless::SetMaker([](bool fill, int pack, int number) {
        Endless::EndlessLevel level;
        if (fill)
            level.fill = ToBoardFill(levelgen::MakeEndlessFill(pack, number).level);
        else
            level.line = ToBoardLine(levelgen::MakeEndlessLine(pack, number).level);
        return level;
    });
}

}  // namespace app
