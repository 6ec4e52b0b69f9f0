// Boards opened from puzzle codes: every shipped level's code lays out the same board as the
// level itself, and the command refuses a code it cannot read with one line.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "app/code_command.h"
#include "board_scene_fixture.h"
#include "game/board/templates.h"
#include "game/codes/code_board.h"

using namespace board_test;

namespace {

const std::filesystem::path kShipped = std::filesystem::path(STRANDIX_SOURCE_DIR) / "assets";

// The board dump of one level laid out in a world of its own.
engine::json::Json LayOut(const CtrlManager::PlayTarget& target) {
    // A new world for each call keeps objects of the previous board out of the dump.
    engine::World world;
    world.clock().SetFixedStep(1.0f / 60.0f);
    CtrlManager::BoardSession session(world);
    EXPECT_TRUE(session.Enter(target, nullptr));
    return session.DumpBoard();
}

class CodeBoards : public BoardScene {
  protected:
    // The base constructor has already run with an empty second path; this keeps its temporary
    // data folder and adds the shipped assets.
    CodeBoards() { engine::paths::Configure(dataDir_, kShipped.string()); }
};

TEST_F(CodeBoards, EveryShippedLevelsCodeOpensTheSameBoard) {
    using DataManager::RuntimeData::DecodeBoardCode;
    using DataManager::RuntimeData::DecodedBoard;
    for (Mode mode : {Mode::Fill, Mode::Line})
        for (int pack = 0; pack < 8; ++pack) {
            // Loaded once per pack, before the loop lays out its 200 levels.
            ASSERT_TRUE(CtrlManager::LoadPackLevels({mode, pack, 1}));
            for (int level = 1; level <= 200; ++level) {
                // Names the failing level, for example "fill 2:7" for level 7 of pack 2.
                SCOPED_TRACE((mode == Mode::Fill ? "fill " : "line ") + std::to_string(pack) + ":" +
                             std::to_string(level));
                const engine::json::Json shipped = LayOut({mode, pack, level});
                const std::string code = shipped["code"].get<std::string>();
                ASSERT_FALSE(code.empty());
                const auto read = DecodeBoardCode(code);
                ASSERT_TRUE(std::holds_alternative<DecodedBoard>(read));
                // Every round reuses the same code slot, so the board must be placed before the
                // second LayOut reads it.
                Codes::PlaceCodeBoard(std::get<DecodedBoard>(read));
                const engine::json::Json opened =
                    LayOut({mode, Codes::kCodePack, Codes::kCodeLevel});
                // The whole dumps are compared, "code" included, so the reopened board must also
                // encode back to the code it came from.
                ASSERT_EQ(opened, shipped);
            }
        }
}

TEST_F(CodeBoards, TheCommandSaysWhyACodeCannotBeOpened) {
    // The three refusals differ: readable characters that fail the check, a character codes do not
    // use, and separators with nothing between them.
    struct Case {
        std::string code;
        std::string says;
    } cases[] = {
        {"3729-ZZZZ", "does not check out"},
        {"3729+AB", "not in codes"},
        {" - ", "Type or paste"},
    };
    for (const Case& c : cases) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(app::RunCodeCommand(c.code, true), 2) << c.code;
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find(c.says), std::string::npos) << err;
        // Exactly one newline means the message is a single, finished line.
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    }
}

}  // namespace
