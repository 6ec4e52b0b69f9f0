/*
 * Holds one process-wide record of run-time flags, built from the saved preferences on first use
 * and handed out by reference afterwards.
 */
#include "game/level/game_global.h"

#include <memory>

#include "game/level/const_data_parameter.h"
#include "platform/io/preferences.h"

namespace DataManager::ConstData {

namespace {
std::unique_ptr<GameGlobal>& Slot() {
    static std::unique_ptr<GameGlobal> slot;
    return slot;
}
}  // namespace

GameGlobal::GameGlobal() {
    // The constants record writes the defaults of both keys when they are missing.
    ConstDataParameter::Instance();
    soundOpen = engine::Preferences::ReadInt(ConstDataParameter::MusicType);
    sceneType = engine::Preferences::ReadInt(ConstDataParameter::SceneType);
}

GameGlobal& GameGlobal::instance() {
    auto& slot = Slot();
    // The constructor is private, so std::make_unique could not reach it; the slot owns the record
    // from here on.
    if (!slot) slot.reset(new GameGlobal());
    return *slot;
}

void GameGlobal::ResetForTests() {
    Slot().reset();
}

void GameGlobal::RefillFirstIntoLevel() {
    // assign replaces both size and content, so no flag of an earlier pack survives.
    firstIntoLevel.assign(ConstDataParameter::TotalLevel, true);
}

}  // namespace DataManager::ConstData
