/*
 * Keeps one privacy choice for the process and passes it to the host and to one waiting callback.
 * Load and WillAsk set the start state; Answer and SetPanelNeeded change it later, telling the
 * host first and running the callback after. Current derives the choice in force from the answer
 * if there is one, else from the asking and panel flags.
 */
#include "servicelib/services/state/consent.h"

#include "platform/core/log.h"
#include "platform/host/host_activity.h"
#include "platform/io/file_io.h"
#include "platform/io/json.h"
#include "platform/io/paths.h"
#include "servicelib/ads/wire/served_settings.h"

namespace VantorLib {

namespace {
std::function<void()>& AnsweredSlot() {
    static std::function<void()> slot;
    return slot;
}
std::filesystem::path ConsentPath() {
    return engine::paths::PrivateDataPath() / Consent::kFileName;
}
}  // namespace

void Consent::WillAsk() {
    asking_ = true;
}

bool Consent::NeedsAnswer() {
    return asking_ && panelNeeded_ && !answer_;
}

Consent::Choice Consent::Current() {
    if (answer_) return *answer_;
    // Where the panel is not needed (or the library runs without a game that asks), the
    // choice counts as given.
    if (!asking_ || !panelNeeded_) return {true, true};
    // Asked but not yet answered: the struct's defaults refuse both.
    return {};
}

void Consent::TellHost() {
    const Choice c = Current();
    engine::HostActivity::Current().Call(kHostMethod,
                                         {c.personalisedAds ? 1 : 0, c.measureUsage ? 1 : 0});
}

void Consent::Answer(Choice choice) {
    answer_ = choice;
    const engine::json::Json doc = {{"personalisedAds", choice.personalisedAds},
                                    {"measureUsage", choice.measureUsage}};
    if (!forRun_ && !engine::io::WriteFileAtomic(ConsentPath(), doc.dump(1) + "\n"))
        engine::log::Error("--privacy choice not stored; it holds for this run");
    engine::log::Info("--privacy: ads {}, usage {}",
                      choice.personalisedAds ? "personalised" : "non-personalised",
                      choice.measureUsage ? "measured" : "not measured");
    TellHost();
    // Runs a copy, because the callback may itself call SetOnAnswered or Reset and so replace the
    // function in the slot while it is running.
    if (auto& answered = AnsweredSlot()) {
        auto keep = answered;
        keep();
    }
}

void Consent::AnswerForRun(Choice choice) {
    // Set before Answer, which reads it to leave the file alone. It stays set until Reset, and
    // Load then skips the stored choice as well.
    forRun_ = true;
    Answer(choice);
}

void Consent::ApplyServed(const ServedSettings& served) {
    if (served.consentPanel) SetPanelNeeded(*served.consentPanel);
}

void Consent::SetPanelNeeded(bool needed) {
    if (panelNeeded_ == needed) return;
    panelNeeded_ = needed;
    engine::log::Info("--privacy panel {}", needed ? "needed" : "not needed here");
    TellHost();
    // Turning the panel off without an answer makes NeedsAnswer false, so the waiting work starts
    // now; turning it on while the game asks and has no answer leaves it waiting.
    if (auto& answered = AnsweredSlot(); answered && !NeedsAnswer()) {
        auto keep = answered;
        keep();
    }
}

void Consent::Load() {
    if (forRun_) return TellHost();
    std::error_code ec;
    if (!std::filesystem::exists(ConsentPath(), ec)) return TellHost();
    std::string error;
    auto text = engine::io::ReadFile(ConsentPath(), &error, 4096);
    auto doc = text ? engine::json::Parse(*text, &error) : std::nullopt;
    // The object test stands first so that keys are looked up only in an object.
    if (!doc || !doc->is_object() || !(*doc)["personalisedAds"].is_boolean() ||
        !(*doc)["measureUsage"].is_boolean()) {
        // An unreadable answer is asked again rather than guessed.
        engine::log::Error("--privacy choice unreadable ({}); asked again",
                           text ? (error.empty() ? "not a choice" : error) : error);
        return TellHost();
    }
    answer_ = Choice{(*doc)["personalisedAds"].get<bool>(), (*doc)["measureUsage"].get<bool>()};
    TellHost();
}

void Consent::SetOnAnswered(std::function<void()> answered) {
    AnsweredSlot() = std::move(answered);
}

void Consent::Reset() {
    answer_.reset();
    asking_ = false;
    panelNeeded_ = true;
    forRun_ = false;
    AnsweredSlot() = nullptr;
}

}  // namespace VantorLib
