// The reward ledger and the privacy choice as a run before left them (or something else wrote
// them): read, credited and written again; what is written must read back whole.
#include <fstream>

#include "fuzz_support.h"
#include "platform/io/paths.h"
#include "servicelib/ads/presentation/reward_ledger.h"
#include "servicelib/services/state/consent.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = [] {
        fuzz::Quiet();
        engine::paths::Configure((fuzz::Scratch() / "ledger").string(), "");
        std::filesystem::create_directories(fuzz::Scratch() / "ledger");
        VantorLib::RewardLedger::SetCredit([](const std::string& p) { return p.size() % 2 == 0; });
        return true;
    }();
    (void)ready;
    const auto folder = fuzz::Scratch() / "ledger";
    for (const char* name : {VantorLib::RewardLedger::kFileName, VantorLib::Consent::kFileName})
        std::ofstream(folder / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    const auto before = VantorLib::RewardLedger::Read();
    VantorLib::RewardLedger::CreditOpenGrants();
    const int id = VantorLib::RewardLedger::Open("get 1 hints");
    const auto after = VantorLib::RewardLedger::Read();
    if (id > 0 && after.open.empty()) __builtin_trap();
    if (after.open.size() > before.open.size() + 1) __builtin_trap();
    VantorLib::Consent::Reset();
    VantorLib::Consent::Load();
    return 0;
}
