#include "game/level/const_data_parameter.h"

#include <limits>

#include "platform/io/preferences.h"

namespace DataManager::ConstData {

namespace {
std::unique_ptr<ConstDataParameter>& Slot() {
    static std::unique_ptr<ConstDataParameter> slot;
    return slot;
}

// Every int preference the game keeps, with the values it may take. A value read from the file
// outside its range is brought into it before any arithmetic (a count of 2^31 - 1 plus one).
struct PreferenceRange {
    const char* key;
    int lowest;
    int highest;
};
constexpr PreferenceRange kPreferenceRanges[] = {
    {ConstDataParameter::SceneType, 0, 1},     // 1 day, 0 night
    {ConstDataParameter::MusicType, 0, 1},     // sound on or off
    {ConstDataParameter::LanguageSave, 0, 1},  // 0 English, 1 Chinese
    // Completions since the last rating prompt (the prompt is due past 24), or -1 once rated.
    {ConstDataParameter::isComment, -1, 1000},
    {ConstDataParameter::Prompt, 0, 9999},  // hints in hand
    // Seconds from 2018-01-01 to the last rewarded hint video.
    {ConstDataParameter::RewardVideoTime, 0, std::numeric_limits<int>::max()},
    {ConstDataParameter::FillTeach, 0, 1},
    {ConstDataParameter::LineTeach, 0, 1},
    {ConstDataParameter::ReverseTeach, 0, 1},
    {"resumeBoard", 0, 1},  // Resume::kResumePref
    {"ColourCues", 0, 1},   // kColourCuesPref of the board cues
};

void DefaultIfMissing(const char* key, int value) {
    if (!engine::Preferences::Has(key)) engine::Preferences::WriteInt(key, value);
}
}  // namespace

ConstDataParameter::ConstDataParameter() {
    for (const PreferenceRange& r : kPreferenceRanges)
        engine::Preferences::DeclareRange(r.key, r.lowest, r.highest);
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
