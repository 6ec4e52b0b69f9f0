#include "tools/levelgen/lib/generate_all.h"

#include <atomic>
#include <mutex>
#include <thread>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "tools/levelgen/lib/level_json.h"
#include "tools/levelgen/lib/pack_plan.h"

namespace levelgen {

namespace {

// Line levels of more than this many edges may count strokes up to their state budget, about
// 110 MB of states while they are counted; smaller ones stay within a few MB.
constexpr int kHeavyLineEdges = 24;

// Hands the freed pages of a finished level back to the system: every worker's heap would
// otherwise stay at the largest level it ever made.
void ReleaseFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace

GeneratedSet GenerateAll(int threads, const std::vector<int>& packsIn,
                         const std::function<void(const std::string&)>& progress,
                         const GenerateMemory& memory) {
    std::vector<int> packs = packsIn;
    if (packs.empty())
        for (int p = 0; p < kPackCount; ++p) packs.push_back(p);
    struct Job {
        int mode, pack, slot;
    };
    // The hardest packs first, so the slow levels do not end up last on one worker; the large
    // line levels in a queue of their own that only the first workers take (with no bound on
    // them, one queue).
    std::vector<Job> heavy, light;
    for (auto it = packs.rbegin(); it != packs.rend(); ++it)
        for (int mode = 0; mode < 2; ++mode)
            for (int slot = 0; slot < kLevelsPerPack; ++slot) {
                const bool big = memory.heavyWorkers > 0 && mode == 1 &&
                                 LineTargetsFor(*it, slot).maxEdges > kHeavyLineEdges;
                (big ? heavy : light).push_back({mode, *it, slot});
            }
    const size_t total = heavy.size() + light.size();

    std::vector<std::vector<FillEntry>> fill(kPackCount);
    std::vector<std::vector<LineEntry>> line(kPackCount);
    for (int p : packs) {
        fill[static_cast<size_t>(p)].resize(kLevelsPerPack);
        line[static_cast<size_t>(p)].resize(kLevelsPerPack);
    }
    std::atomic<size_t> nextHeavy{0}, nextLight{0};
    std::atomic<int> done{0};
    std::mutex progressMutex;
    const int workers = std::max(1, threads);
    // The first heavyWorkers workers take the large line levels: at most that many are counted
    // at once, whatever the thread count, so the peak memory does not grow with the machine.
    const int heavyWorkers = memory.heavyWorkers;
    const auto worker = [&](int index) {
        for (;;) {
            const Job* job = nullptr;
            if (index < heavyWorkers)
                if (const size_t j = nextHeavy.fetch_add(1); j < heavy.size()) job = &heavy[j];
            if (!job)
                if (const size_t j = nextLight.fetch_add(1); j < light.size()) job = &light[j];
            if (!job) return;
            if (job->mode == 0)
                fill[static_cast<size_t>(job->pack)][static_cast<size_t>(job->slot)] =
                    MakeFillSlot(job->pack, job->slot);
            else
                line[static_cast<size_t>(job->pack)][static_cast<size_t>(job->slot)] =
                    MakeLineSlot(job->pack, job->slot);
            if (job->mode == 1 && memory.releaseFreed) ReleaseFreedMemory();
            const int count = ++done;
            if (progress && count % 100 == 0) {
                std::lock_guard<std::mutex> lock(progressMutex);
                progress(std::to_string(count) + " of " + std::to_string(total) + " levels");
            }
        }
    };
    std::vector<std::thread> pool;
    for (int t = 0; t < workers; ++t) pool.emplace_back(worker, t);
    for (auto& t : pool) t.join();

    GeneratedSet set;
    set.fill.resize(kPackCount);
    set.line.resize(kPackCount);
    for (int p : packs) {
        set.fill[static_cast<size_t>(p)] =
            OrderFillPack(p, std::move(fill[static_cast<size_t>(p)]));
        set.line[static_cast<size_t>(p)] =
            OrderLinePack(p, std::move(line[static_cast<size_t>(p)]));
    }
    return set;
}

bool WriteSet(const GeneratedSet& set, const std::vector<int>& packsIn, const std::string& dir,
              std::string& error) {
    std::vector<int> packs = packsIn;
    if (packs.empty())
        for (int p = 0; p < kPackCount; ++p) packs.push_back(p);
    for (int p : packs) {
        const auto& fill = set.fill[static_cast<size_t>(p)];
        const auto& line = set.line[static_cast<size_t>(p)];
        const std::pair<std::string, std::string> files[] = {
            {FillFileName(p), FillPackJson(fill)},
            {LineNodeFileName(p), LineNodePackJson(line)},
            {LineEdgeFileName(p), LineEdgePackJson(line)},
        };
        for (const auto& [name, text] : files) {
            // The first failure ends the run; files saved before it stay in place.
            if (!WriteFileAtomically(dir + "/" + name, text)) {
                error = "cannot write " + dir + "/" + name;
                return false;
            }
        }
    }
    return true;
}

}  // namespace levelgen
