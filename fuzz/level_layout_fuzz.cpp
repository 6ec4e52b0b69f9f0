// Level files as read from the shipped data folder, then laid out as a board: the first byte
// picks fill or line; for line levels a NUL byte parts the node file from the edge file.
#include "app/headless_play.h"
#include "fuzz_support.h"
#include "game/board/templates.h"
#include "game/level/const_data_parameter.h"
#include "game/level/game_global.h"
#include "game/level/level_common.h"
#include "game/level/load_file_manager.h"
#include "platform/core/world.h"
#include "platform/io/file_io.h"
#include "platform/io/paths.h"
#include "platform/io/preferences.h"

using DataManager::ConstData::ConstDataParameter;
using DataManager::ConstData::LevelCommon;
using LoadDataManager::LevelFileKind;
using LoadDataManager::LoadFileManager;

namespace {
// The same index names the files written, the pack loaded and the pack entered, so the three stay
// in step.
constexpr int kPack = 1;

struct Setup {
    Setup() {
        fuzz::Quiet();
        engine::paths::Configure((fuzz::Scratch() / "data").string(),
                                 (fuzz::Scratch() / "assets").string());
        engine::Preferences::Reload();
        CtrlManager::RegisterBoardTemplates();
    }
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Setup setup;
    // The first byte chooses the mode, so an empty input has nothing to run.
    if (size < 1) return 0;
    // Only the lowest bit counts: 0x61 picks line, 0x62 picks fill.
    const bool line = data[0] & 1;
    std::string_view rest = fuzz::Text(data + 1, size - 1);
    const auto folder = fuzz::Scratch() / "assets";
    std::filesystem::create_directories(folder);
    // These objects outlive one call; without the resets a level loaded for an earlier input could
    // still be there for this one.
    ConstDataParameter::ResetForTests();
    DataManager::ConstData::GameGlobal::ResetForTests();
    LoadFileManager::ResetForTests();
    auto& store = LoadFileManager::Instance();
    bool loaded = false;
    if (!line) {
        engine::io::WriteFileAtomic(folder / LevelCommon::VudoDoduFileName[kPack], rest);
        loaded = store.LoadLevelFile(LevelFileKind::Fill, kPack, folder);
    } else {
        // "ab\0cd" gives nodes "ab" and edges "cd". Without a NUL the whole text is nodes, and
        // edges must be set empty by the test below: npos + 1 wraps to 0, which would hand the
        // whole text over a second time.
        const auto cut = rest.find('\0');
        const std::string_view nodes = rest.substr(0, cut);
        const std::string_view edges =
            cut == std::string_view::npos ? std::string_view() : rest.substr(cut + 1);
        engine::io::WriteFileAtomic(folder / LevelCommon::ZevAzizFileName[kPack], nodes);
        engine::io::WriteFileAtomic(folder / LevelCommon::ZevAzizConnectFileName[kPack], edges);
        // The edge file is loaded only after the node file was accepted.
        loaded = store.LoadLevelFile(LevelFileKind::LineNode, kPack, folder) &&
                 store.LoadLevelFile(LevelFileKind::LineEdge, kPack, folder);
    }
    // A refused file is an ordinary outcome here and ends the run.
    if (!loaded) return 0;
    engine::World world;
    // A fixed step keeps real time out of the run, so an input replays alike.
    world.clock().SetFixedStep(1.0f / 60.0f);
    CtrlManager::BoardSession session(world);
    const CtrlManager::PlayTarget target{
        line ? ConstDataParameter::Mode::Line : ConstDataParameter::Mode::Fill, kPack, 1};
    if (session.Enter(target, nullptr)) {
        (void)session.DumpBoard();
        // Hints read the level's solution order; undo and restart walk the board back.
        using Kind = CtrlManager::TouchEvent::Kind;
        for (Kind kind : {Kind::Hint, Kind::Hint, Kind::Undo, Kind::Restart, Kind::Hint})
            session.Apply({kind, {}, 1});
    }
    return 0;
}
