/*
 * Creates the shared constants record on first use and, while doing so, fills in preferences that
 * are missing; values already stored are left alone.
 */
#include "game/level/const_data_parameter.h"

#include "platform/io/preferences.h"

namespace DataManager::ConstData {

namespace {
std::unique_ptr<ConstDataParameter>& Slot() {
    static std::unique_ptr<ConstDataParameter> slot;
    return slot;
}

void DefaultIfMissing(const char* key, int value) {
    if (!engine::Preferences::HasKey(key)) engine::Preferences::SetInt(key, value);
}
}  // namespace

ConstDataParameter::ConstDataParameter() {
    DefaultIfMissing(SceneType, 1);
    DefaultIfMissing(MusicType, 1);
    DefaultIfMissing(isComment, 0);
}

ConstDataParameter& ConstDataParameter::Instance() {
    auto& slot = Slot();
    // The constructor is private, so std::make_unique could not call it.
    if (!slot) slot.reset(new ConstDataParameter());
    return *slot;
}

void ConstDataParameter::ResetForTests() {
    Slot().reset();
}

}  // namespace DataManager::ConstData
