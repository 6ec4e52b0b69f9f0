/*
 * Builds levels on a pool of threads and writes the finished packs to disk. GenerateAll lists one
 * job per mode, pack and slot, lets the workers take jobs from a shared counter, and orders each
 * pack once all workers have ended. WriteSet then turns the packs of that set into text and saves
 * them.
 */
#include "tools/levelgen/lib/generate_all.h"

#include <atomic>
#include <mutex>
#include <thread>

#include "tools/levelgen/lib/level_json.h"
#include "tools/levelgen/lib/pack_plan.h"

namespace levelgen {

GeneratedSet GenerateAll(int threads, const std::vector<int>& packsIn,
                         const std::function<void(const std::string&)>& progress) {
    std::vector<int> packs = packsIn;
    if (packs.empty())
        for (int p = 0; p < kPackCount; ++p) packs.push_back(p);
    struct Job {
        int mode, pack, slot;
    };
    std::vector<Job> jobs;
    // The hardest packs first, so the slow levels do not end up last on one worker.
    for (auto it = packs.rbegin(); it != packs.rend(); ++it)
        for (int mode = 0; mode < 2; ++mode)
            for (int slot = 0; slot < kLevelsPerPack; ++slot) jobs.push_back({mode, *it, slot});

    // The tables get their full size before a thread starts, because a resize during the work
    // would move entries that workers are writing. Each job then assigns to its own slot, so these
    // writes need no lock.
    std::vector<std::vector<FillEntry>> fill(kPackCount);
    std::vector<std::vector<LineEntry>> line(kPackCount);
    for (int p : packs) {
        fill[static_cast<size_t>(p)].resize(kLevelsPerPack);
        line[static_cast<size_t>(p)].resize(kLevelsPerPack);
    }
    std::atomic<size_t> next{0};
    std::atomic<int> done{0};
    std::mutex progressMutex;
    const auto worker = [&] {
        for (;;) {
            // fetch_add hands each index to one worker only; an index past the end tells that
            // worker to stop.
            const size_t j = next.fetch_add(1);
            if (j >= jobs.size()) return;
            const Job& job = jobs[j];
            if (job.mode == 0)
                fill[static_cast<size_t>(job.pack)][static_cast<size_t>(job.slot)] =
                    MakeFillSlot(job.pack, job.slot);
            else
                line[static_cast<size_t>(job.pack)][static_cast<size_t>(job.slot)] =
                    MakeLineSlot(job.pack, job.slot);
            // Testing the value returned by the increment, not done itself, lets just one worker
            // see each multiple of 100. The mutex keeps progress calls from overlapping, though
            // two reports may still arrive out of order.
            const int count = ++done;
            if (progress && count % 100 == 0) {
                std::lock_guard<std::mutex> lock(progressMutex);
                progress(std::to_string(count) + " of " + std::to_string(jobs.size()) + " levels");
            }
        }
    };
    std::vector<std::thread> pool;
    for (int t = 0; t < std::max(1, threads); ++t) pool.emplace_back(worker);
    // Ordering moves the entries out of the tables, so it has to wait for every worker.
    for (auto& t : pool) t.join();

    GeneratedSet set;
    set.fill.resize(kPackCount);
    set.line.resize(kPackCount);
    // Results sit at their pack number, and packs that were not asked for stay empty.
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
