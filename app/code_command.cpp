/*
 * Turns a puzzle code into a laid-out board without a window. The code is decoded and handed to
 * the code store, then a BoardSession enters the level that kCodePack and kCodeLevel name. The
 * exit status is 2 when the code cannot be read, 1 when its board cannot be laid out and 0
 * otherwise.
 */
#include "app/code_command.h"

#include <iostream>
#include <variant>

#include "app/headless_play.h"
#include "game/board/templates.h"
#include "game/codes/code_board.h"
#include "platform/core/world.h"

namespace app {

CLI::Option* AddCodeOption(CLI::App& app, std::string& code) {
    return app.add_option("--code", code,
                          "With --headless: open the board of a puzzle code (as shared from the "
                          "game panel)");
}

int RunCodeCommand(const std::string& code, bool dumpBoard) {
    using namespace DataManager::RuntimeData;
    const BoardCodeResult read = DecodeBoardCode(code);
    if (const auto* error = std::get_if<BoardCodeError>(&read)) {
        std::cerr << "strandix: --code: " << BoardCodeErrorText(*error, 0) << "\n";
        return 2;
    }
    const DecodedBoard& board = std::get<DecodedBoard>(read);
    // Has to run before Enter: the target carries a mode, a pack and a level number, not the board
    // itself.
    Codes::PlaceCodeBoard(board);
    using Mode = DataManager::ConstData::ConstDataParameter::Mode;
    CtrlManager::PlayTarget target;
    target.mode = board.fill ? Mode::Fill : Mode::Line;
    target.pack = Codes::kCodePack;
    target.level = Codes::kCodeLevel;
    engine::World world;
    world.clock().SetFixedStep(1.0f / 60.0f);
    CtrlManager::RegisterBoardTemplates();
    CtrlManager::BoardSession session(world);
    if (!session.Enter(target, nullptr)) {
        std::cerr << "strandix: --code: the board of this code cannot be laid out\n";
        return 1;
    }
    if (dumpBoard) std::cout << session.DumpBoard().dump() << std::endl;
    return 0;
}

}  // namespace app
