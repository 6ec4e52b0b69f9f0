/*
 * Keeps a JSON file of rewards that are granted but not yet credited. Each change reads the whole
 * file, alters the state in memory and writes it back atomically; no ledger state is cached
 * between calls. Open must come before the game pays out and Close after it, so an entry still
 * open at start-up marks an interrupted payout, which CreditOpenGrants hands to the registered
 * handler. SetCredit therefore has to run before CreditOpenGrants.
 */
#include "servicelib/ads/presentation/reward_ledger.h"

#include "platform/core/log.h"
#include "platform/io/file_io.h"
#include "platform/io/json.h"
#include "platform/io/paths.h"
#include "servicelib/ads/wire/log_text.h"

namespace VantorLib {

namespace {
using engine::json::Json;

constexpr std::size_t kMaxLedgerBytes = 256 * 1024;
constexpr std::size_t kMaxOpenGrants = 100;

// Built on first use, so SetCredit works even when called during static initialisation.
RewardLedger::Credit& CreditSlot() {
    static RewardLedger::Credit slot;
    return slot;
}

std::filesystem::path LedgerPath() {
    return engine::paths::PrivateDataPath() / RewardLedger::kFileName;
}

bool Write(const RewardLedger::State& state) {
    Json open = Json::array();
    for (const auto& g : state.open) open.push_back({{"id", g.id}, {"position", g.position}});
    const Json doc = {{"granted", state.granted}, {"credited", state.credited}, {"open", open}};
    // Invalid UTF-8 in a position is replaced instead of making dump throw.
    return engine::io::WriteFileAtomic(
        LedgerPath(), doc.dump(1, ' ', false, Json::error_handler_t::replace) + "\n");
}
}  // namespace

RewardLedger::State RewardLedger::Read() {
    State state;
    std::string error;
    const auto path = LedgerPath();
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return state;
    auto text = engine::io::ReadFile(path, &error, kMaxLedgerBytes);
    if (!text) {
        engine::log::Error("--reward ledger unreadable: {}", error);
        return state;
    }
    auto doc = engine::json::Parse(*text, &error);
    if (!doc || !doc->is_object()) {
        engine::log::Error("--reward ledger is not a ledger ({}); read as empty",
                           doc ? "not an object" : error);
        return state;
    }
    engine::json::ReadInt(*doc, "granted", state.granted);
    engine::json::ReadInt(*doc, "credited", state.credited);
    if (auto it = doc->find("open"); it != doc->end() && it->is_array()) {
        for (const Json& g : *it) {
            if (!g.is_object() || state.open.size() >= kMaxOpenGrants) continue;
            Grant grant;
            engine::json::ReadInt(g, "id", grant.id);
            engine::json::ReadString(g, "position", grant.position);
            // Ids start at 1: 0 is the failure result of Open and Close ignores it, so an entry
            // with such an id could never be closed.
            if (grant.id > 0) state.open.push_back(std::move(grant));
        }
    }
    return state;
}

int RewardLedger::Open(const std::string& position) {
    State state = Read();
    // The counter doubles as the last id given out. At 2147483647 it restarts at 1 instead of
    // overflowing the int.
    const int id = state.granted < 2147483647 ? state.granted + 1 : 1;
    state.granted = id;
    state.open.push_back({id, position});
    if (!Write(state)) {
        engine::log::Error("--reward {} of {} not written to the ledger", id, position);
        return 0;
    }
    engine::log::Info("--reward {} granted ({})", id, position);
    return id;
}

void RewardLedger::Close(int id) {
    if (id <= 0) return;
    State state = Read();
    const auto before = state.open.size();
    std::erase_if(state.open, [id](const Grant& g) { return g.id == id; });
    // An id that is not open leaves the file and the count untouched, so closing the same grant
    // twice counts it once.
    if (state.open.size() == before) return;
    if (state.credited < 2147483647) ++state.credited;
    if (Write(state)) engine::log::Info("--reward {} credited", id);
}

int RewardLedger::CreditOpenGrants() {
    // The loop walks this copy, because Close reads and rewrites the file for each credited grant.
    // A grant whose handler is missing or returns false remains on file for a later call.
    const State state = Read();
    int credited = 0;
    for (const Grant& g : state.open) {
        const Credit& credit = CreditSlot();
        if (!credit || !credit(g.position)) {
            engine::log::Warn("--reward {} ({}) left open: nothing credits it", g.id,
                              TextForLog(g.position, 40));
            continue;
        }
        engine::log::Info("--reward {} ({}) granted by an earlier run, credited now", g.id,
                          g.position);
        Close(g.id);
        ++credited;
    }
    return credited;
}

void RewardLedger::SetCredit(Credit credit) {
    CreditSlot() = std::move(credit);
}

}  // namespace VantorLib
