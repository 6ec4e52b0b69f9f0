// Loading all 24 level files into the store: the start-up cost of the level data.
//
// The synthetic set has the shipped shape (8 packs x 200 levels per file family, fill boards
// of 5 to 12 columns, line levels of 10 to 40 nodes) and is written to a temporary folder once.
// When the shipped level files exist, they are measured as well.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <random>
#include <string>

#include "game/level/level_common.h"
#include "game/level/load_file_manager.h"
#include "platform/io/file_io.h"

namespace fs = std::filesystem;
using DataManager::ConstData::LevelCommon;
using LoadDataManager::LevelFileKind;
using LoadDataManager::LoadFileManager;

namespace {

// The synthetic benchmark reads level index 199 as a literal, so this can't go below 200 without
// changing that line too.
constexpr int kLevelsPerPack = 200;

// Writes one square fill board of side w. A cell's index is row * w + col, so row 1, column 2 of a
// board 5 wide is 7, and the values count up from 1 in reading order.
std::string FillLevel(std::mt19937& rng, int lv) {
    const int w = std::uniform_int_distribution<int>(5, 12)(rng);
    std::string out = "{\"lv\":" + std::to_string(lv) + ",\"w\":" + std::to_string(w) +
                      ",\"clrList\":[],\"numList\":[";
    int order = 1;
    for (int row = 0; row < w; ++row)
        for (int col = 0; col < w; ++col) {
            // About one cell in seven is left out. The skip comes before order is raised, so the
            // values have no gaps.
            if (rng() % 7 == 0) continue;  // a hole
            // order is above 1 only once an entry has been written, so the comma is right even
            // when the board begins with holes.
            if (order > 1) out += ',';
            out += "{\"i\":" + std::to_string(row * w + col) + ",\"v\":" + std::to_string(order++) +
                   "}";
        }
    return out + "]}";
}

// Makes the node record and the edge record of one level together, because the edges have to name
// indices that the node list contains.
void LineLevel(std::mt19937& rng, int lv, std::string& nodes, std::string& edges) {
    const int count = std::uniform_int_distribution<int>(10, 40)(rng);
    std::string clr, num;
    for (int k = 0; k < count; ++k) {
        // Nodes are laid six to a row, with rows 64 apart and columns 2 apart: k = 8 is row 1,
        // column 2, giving 68.
        const int index = 64 * (k / 6) + 2 * (k % 6);
        const int special = rng() % 15 == 0 ? 2 : 0;
        if (k) {
            clr += ',';
            num += ',';
        }
        clr +=
            "{\"i\":" + std::to_string(index) + ",\"v\":0,\"s\":" + std::to_string(special) + "}";
        num += "{\"i\":0,\"v\":" + std::to_string(k + 1) + ",\"s\":0}";
    }
    nodes =
        "{\"lv\":" + std::to_string(lv) + ",\"clrList\":[" + clr + "],\"numList\":[" + num + "]}";
    edges = "{\"lv\":" + std::to_string(lv) + ",\"nodeList\":[";
    // A third more edges than nodes. With 10 nodes there are 13 edges: the first 10 close a ring,
    // the last of them joining node 9 to node 0, and the other 3 repeat the pairs 0-1, 1-2 and
    // 2-3.
    const int edgeCount = count + count / 3;
    for (int e = 0; e < edgeCount; ++e) {
        // Same formula as for the node indices above; the two must change together. As there are
        // at least 10 nodes, the ends of an edge always differ.
        const int a = 64 * ((e % count) / 6) + 2 * ((e % count) % 6);
        const int b = 64 * (((e + 1) % count) / 6) + 2 * (((e + 1) % count) % 6);
        if (e) edges += ',';
        edges += "{\"dir\":" + std::to_string(rng() % 4 == 0 ? 1 : 0) +
                 ",\"type\":0,\"a\":{\"i\":" + std::to_string(a) +
                 ",\"v\":0,\"s\":0},\"b\":{\"i\":" + std::to_string(b) + ",\"v\":0,\"s\":0}}";
    }
    edges += "]}";
}

// Writes the 24 files once per process; returns the folder and its total size.
const fs::path& SyntheticSet(std::size_t* bytes = nullptr) {
    // Filled while the folder below is initialised, which happens on the first call only; kept
    // static so that later calls can still report the size.
    static std::size_t total = 0;
    static const fs::path folder = [] {
        fs::path dir =
            fs::temp_directory_path() / ("strandix-level-bench-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        // A fixed seed gives the same levels on every run with the same standard library. Fill and
        // line levels draw from this one generator in turn, so reordering the calls changes all
        // the data after them.
        std::mt19937 rng(20180101);
        for (int pack = 0; pack < 8; ++pack) {
            std::string fill = "{\"Items\":[", nodes = "{\"Items\":[", edges = "{\"Items\":[";
            for (int lv = 1; lv <= kLevelsPerPack; ++lv) {
                std::string n, e;
                LineLevel(rng, lv, n, e);
                if (lv > 1) {
                    fill += ',';
                    nodes += ',';
                    edges += ',';
                }
                fill += FillLevel(rng, lv);
                nodes += n;
                edges += e;
            }
            const auto at = static_cast<std::size_t>(pack);
            // The closing brackets of each file are added here, after the last level.
            for (auto [name, text] : {std::pair{LevelCommon::VudoDoduFileName[at], fill + "]}"},
                                      {LevelCommon::ZevAzizFileName[at], nodes + "]}"},
                                      {LevelCommon::ZevAzizConnectFileName[at], edges + "]}"}}) {
                engine::io::WriteFileAtomic(dir / name, text);
                total += text.size();
            }
        }
        return dir;
    }();
    if (bytes) *bytes = total;
    return folder;
}

// Removes the folder at exit. The path is built again rather than taken from SyntheticSet, which
// would write all the files if no benchmark had used them, and whose static path is destroyed
// before this object. The error_code overload keeps a failed removal from throwing in a
// destructor.
struct Cleanup {
    ~Cleanup() {
        std::error_code ec;
        fs::remove_all(
            fs::temp_directory_path() / ("strandix-level-bench-" + std::to_string(::getpid())), ec);
    }
} g_cleanup;

// Three kinds times eight packs make the 24 files. The store is a singleton, so callers reset it
// first to measure a load from empty.
void LoadAll(const fs::path& folder) {
    auto& store = LoadFileManager::Instance();
    for (LevelFileKind kind :
         {LevelFileKind::Fill, LevelFileKind::LineNode, LevelFileKind::LineEdge})
        for (int pack = 0; pack < 8; ++pack) store.LoadLevelFile(kind, pack, folder);
}

void BM_LoadAllLevelFiles_Synthetic(benchmark::State& state) {
    std::size_t bytes = 0;
    const fs::path& folder = SyntheticSet(&bytes);
    for (auto _ : state) {
        // Inside the timed loop, so the cost of dropping the previous pass's records is part of
        // the result.
        LoadFileManager::ResetForTests();
        LoadAll(folder);
        // Reads the last level of the last fill pack, so it relies on every fill pack having been
        // loaded in full.
        benchmark::DoNotOptimize(LoadFileManager::Instance().FillDatas[7][199].Fills.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(bytes));
    // A node file and an edge file together describe one set of line levels, hence 2 families and
    // not 3: 8 * 2 * 200 = 3200 levels.
    state.counters["levels"] = 8 * 2 * kLevelsPerPack;
}
BENCHMARK(BM_LoadAllLevelFiles_Synthetic)->Unit(benchmark::kMillisecond);

// For comparison: parsing the same text with nlohmann-json, building no records at all.
void BM_ParseOnlyNlohmann_Synthetic(benchmark::State& state) {
    const fs::path& folder = SyntheticSet();
    std::vector<std::string> texts;
    // The texts are read before the timing starts, so this measures parsing alone, while LoadAll
    // also pays for reading the files.
    for (const auto& entry : fs::directory_iterator(folder))
        texts.push_back(engine::io::ReadFile(entry.path()).value_or(""));
    for (auto _ : state)
        for (const auto& t : texts) benchmark::DoNotOptimize(nlohmann::json::parse(t));
}
BENCHMARK(BM_ParseOnlyNlohmann_Synthetic)->Unit(benchmark::kMillisecond);

void BM_LoadAllLevelFiles_Shipped(benchmark::State& state) {
    const fs::path folder = fs::path(STRANDIX_DEFAULT_ASSETS_DIR);
    // The edge file of the last pack stands for the whole set; the other 23 are not checked.
    if (!fs::exists(folder / LevelCommon::ZevAzizConnectFileName[7])) {
        state.SkipWithError("the shipped level files are not in the assets folder yet");
        return;
    }
    for (auto _ : state) {
        LoadFileManager::ResetForTests();
        LoadAll(folder);
    }
}
BENCHMARK(BM_LoadAllLevelFiles_Shipped)->Unit(benchmark::kMillisecond);

}  // namespace
