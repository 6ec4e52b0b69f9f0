/*
 * Keeps the levels and the progress of both modes in one shared store and moves them between that
 * store and disk. A level file goes through LoadLevelFile, which reads and parses it, hands the
 * records to the Store function of its kind and then lets CheckPack fill the fault texts that
 * LevelFault answers from. Progress is repaired while it is loaded, and saving it merges in what
 * the file holds at that moment. The progress functions are static and work on the array they are
 * given, while reading a level file changes the store itself.
 */
#include "game/level/load_file_manager.h"

#include <algorithm>
#include <system_error>

#include "game/level/const_data_parameter.h"
#include "game/level/level_check.h"
#include "game/level/level_common.h"
#include "game/level/progress_check.h"
#include "platform/core/log.h"
#include "platform/io/file_io.h"
#include "platform/io/paths.h"

namespace LoadDataManager {

using DataManager::ConstData::ConstDataParameter;
using DataManager::ConstData::LevelCommon;
using DataManager::RuntimeData::Fill;
using DataManager::RuntimeData::Line;
using DataManager::RuntimeData::Node;
namespace log = engine::log;

namespace {
// A function-local static is built on the first call, so the slot is ready however early it is
// asked for. Instance and ResetForTests share it, and a reference got from Instance dangles once
// the slot is reset.
std::unique_ptr<LoadFileManager>& Slot() {
    static std::unique_ptr<LoadFileManager> slot;
    return slot;
}

// Names passed in for the private data folder are resolved here. A name that JoinSafe turns down
// gives no path, and the caller then gives up before touching the disk.
std::optional<std::filesystem::path> DataFile(const std::string& name) {
    return engine::io::JoinSafe(engine::paths::PrivateDataPath(), name);
}

// How many file records fit the store; later ones are dropped with a log line.
std::size_t StoredCount(std::size_t count, int pack, const char* what) {
    // A count of 250 passes unchanged, while 260 is cut to 250. The Store functions loop up to
    // this result, which keeps them inside the fixed arrays.
    if (count <= static_cast<std::size_t>(LoadFileManager::MaxLevels)) return count;
    log::Warn("{} file of pack {} holds {} levels; only the first {} are kept", what, pack, count,
              LoadFileManager::MaxLevels);
    return LoadFileManager::MaxLevels;
}

// Has to pass before a pack is cast to size_t, where -1 would become a huge index.
bool ValidPack(int pack) {
    return pack >= 0 && pack < LoadFileManager::PackCount;
}
}  // namespace

LoadFileManager& LoadFileManager::Instance() {
    auto& slot = Slot();
    if (!slot) slot = std::make_unique<LoadFileManager>();
    return *slot;
}

void LoadFileManager::ResetForTests() {
    Slot().reset();
}

bool LoadFileManager::SaveData(const std::string& name, std::string_view bytes) {
    auto path = DataFile(name);
    if (!path) return false;
    return engine::io::WriteFileAtomic(*path, bytes);
}

std::optional<std::string> LoadFileManager::LoadPerstentFile(const std::string& name) {
    auto path = DataFile(name);
    if (!path) {
        log::Info("persistent file can't read : {}", "not a plain file name");
        return std::nullopt;
    }
    std::string error;
    auto bytes = engine::io::ReadFile(*path, &error);
    if (!bytes) log::Info("persistent file can't read : {}", error);
    return bytes;
}

// The error_code overload keeps a failing lookup from throwing. Such a lookup counts as no file,
// and so does a directory of that name.
bool LoadFileManager::IfFileExists(const std::string& filePath) {
    auto path = DataFile(filePath);
    std::error_code ec;
    return path && std::filesystem::is_regular_file(*path, ec);
}

LevelClassDataManager LoadFileManager::InitialRecord(int pack) {
    LevelClassDataManager r;
    r.TotalLevel = ConstDataParameter::TotalLevel;
    r.OpenLevel = 1;
    r.PassLevel = 0;
    r.Star = 0;
    r.Lock = pack > 0;
    return r;
}

// Goes straight through Save, without the lock and merge of SaveProgress, so whatever the file
// held is replaced. The loader calls it when IfFileExists found nothing.
void LoadFileManager::InitialzationFillLevelsData(const std::string& name,
                                                  PackProgress& levelClassManagers) {
    for (int i = 0; i < PackCount; ++i)
        levelClassManagers[static_cast<std::size_t>(i)] = InitialRecord(i);
    Save(levelClassManagers, name);
}

// Works field by field, so a pack can take its passed levels from one side and its stars from the
// other: PassLevel 12 here and 30 there gives 30. TotalLevel is not merged. The loop ends with the
// shorter list, so an empty `other` changes nothing.
void LoadFileManager::MergeProgress(PackProgress& into,
                                    const std::vector<LevelClassDataManager>& other) {
    for (std::size_t k = 0; k < into.size() && k < other.size(); ++k) {
        LevelClassDataManager& r = into[k];
        const LevelClassDataManager& o = other[k];
        r.PassLevel = std::max(r.PassLevel, o.PassLevel);
        r.OpenLevel = std::max(r.OpenLevel, o.OpenLevel);
        r.Star = std::max(r.Star, o.Star);
        r.Lock = r.Lock && o.Lock;
    }
}

bool LoadFileManager::SaveProgress(PackProgress& records, const std::string& name) {
    auto path = DataFile(name);
    if (!path) return false;
    // Held until the function returns, so a game that takes the same lock cannot write between the
    // read below and the Save at the end.
    engine::io::FolderLock lock(path->parent_path());
    std::error_code ec;
    if (std::filesystem::is_regular_file(*path, ec)) {
        std::string error;
        std::vector<LevelClassDataManager> onDisk;
        if (auto bytes = engine::io::ReadFile(*path, &error)) {
            if (auto parsed = JsonHelper::FromJson<LevelClassDataManager>(*bytes, &error)) {
                onDisk = std::move(*parsed);
                // Repaired before the merge, because the merge keeps the larger value and would
                // carry a damaged large one into `records`.
                RepairProgress(*bytes, onDisk);
            }
        }
        if (!error.empty())
            log::Warn(
                "progress file {} could not be read again before writing ({}); writing "
                "this game's progress",
                name, error);
        // When the file could not be read or parsed, onDisk is still empty and `records` goes to
        // disk as it came in.
        MergeProgress(records, onDisk);
    }
    return Save(records, name);
}

// Fills all eight records whatever state the file is in, and collects in `problem` the reason it
// is not whole. An empty `problem` means the file is left as it is; otherwise it is moved aside
// first and a new one is written.
void LoadFileManager::LoadingFillLevelsData(const std::string& name,
                                            PackProgress& levelClassManagers) {
    std::vector<LevelClassDataManager> records;
    std::string problem;
    if (auto bytes = LoadPerstentFile(name)) {
        std::string error;
        if (auto parsed = JsonHelper::FromJson<LevelClassDataManager>(*bytes, &error)) {
            records = std::move(*parsed);
            problem = RepairProgress(*bytes, records);
        } else
            problem = "it does not parse (" + error + ")";
    } else {
        problem = "it cannot be read";
    }
    // Asked only when nothing else was wrong, so that an earlier and more exact reason is not
    // replaced.
    if (problem.empty() && records.size() < static_cast<std::size_t>(PackCount))
        problem = "it holds " + std::to_string(records.size()) + " of 8 records";

    for (int i = 0; i < PackCount; ++i) {
        auto at = static_cast<std::size_t>(i);
        if (at < records.size()) {
            levelClassManagers[at] = records[at];
            continue;
        }
        // A pack that starts afresh is still open when the pack before it was half passed.
        levelClassManagers[at] = InitialRecord(i);
        // Packs are filled in rising order, so the one before is already final here. If the file
        // held three records and the third has 100 of 200 levels passed, the fourth pack starts
        // unlocked; the fifth stays locked, because the fresh fourth has none passed.
        if (i > 0) {
            const auto& before = levelClassManagers[at - 1];
            if (before.PassLevel >= before.TotalLevel / 2) levelClassManagers[at].Lock = false;
        }
    }
    if (problem.empty()) return;

    std::string keptAs = "nothing to keep";
    if (auto path = DataFile(name)) {
        std::error_code ec;
        // exists follows a symlink and says no when its target is gone, so is_symlink is asked too
        // and a dangling link is also moved aside.
        if (std::filesystem::exists(*path, ec) || std::filesystem::is_symlink(*path, ec)) {
            auto aside = engine::io::KeepAside(*path, ".corrupt");
            if (!aside) {
                // Never written over: it may hold the only record of the player's progress.
                log::Error(
                    "progress file {} is damaged: {}; it cannot be moved aside, so "
                    "progress will not be saved over it",
                    name, problem);
                return;
            }
            keptAs = "kept as " + aside->filename().string();
        }
    }
    log::Error("progress file {} is damaged: {}; {}, missing packs start afresh", name, problem,
               keptAs);
    // The damaged file is out of the way by now. SaveProgress is used rather than Save so that a
    // file another game has put there in the meantime is merged and not overwritten.
    SaveProgress(levelClassManagers, name);
}

const std::string& LoadFileManager::LevelFileName(LevelFileKind kind, int pack) {
    auto at = static_cast<std::size_t>(pack);
    switch (kind) {
        case LevelFileKind::Fill:
            return LevelCommon::VudoDoduFileName.at(at);
        case LevelFileKind::LineNode:
            return LevelCommon::ZevAzizFileName.at(at);
        case LevelFileKind::LineEdge:
            break;
    }
    return LevelCommon::ZevAzizConnectFileName.at(at);
}

// Takes level numbers from 1, so level 1 is looked up at index 0. A recorded fault comes first;
// without one, a level with empty lists is reported as not in the file. A line level counts as
// stored as soon as it has nodes or edges.
std::string LoadFileManager::LevelFault(bool fill, int pack, int level) const {
    if (!ValidPack(pack) || level < 1 || level > MaxLevels) return "no such level";
    const auto p = static_cast<std::size_t>(pack);
    const auto l = static_cast<std::size_t>(level - 1);
    const std::string& fault = (fill ? FillFaults : LineFaults)[p][l];
    if (!fault.empty()) return fault;
    const bool stored = fill ? !FillDatas[p][l].Fills.empty()
                             : !LineDatas[p][l].Nodes.empty() || !LineDatas[p][l].Lines.empty();
    return stored ? std::string() : std::string("not in the level file");
}

// Runs after each stored file and sets every fault text of the pack anew, so a second read leaves
// no old verdict behind.
void LoadFileManager::CheckPack(LevelFileKind kind, int pack) {
    if (!ValidPack(pack)) return;
    const auto p = static_cast<std::size_t>(pack);
    const bool fill = kind == LevelFileKind::Fill;
    // A line level is whole once both of its files are read.
    const std::size_t count = fill ? fillCount_[p] : std::min(nodeCount_[p], edgeCount_[p]);
    auto& faults = fill ? FillFaults[p] : LineFaults[p];
    int refused = 0;
    for (std::size_t k = 0; k < faults.size(); ++k) {
        // Levels past the count get no fault text here. After the node file alone, the smaller
        // count is 0 and no line level is judged yet; the check after the edge file then covers
        // them, whichever of the two came first.
        faults[k] = k >= count ? std::string()
                    : fill     ? FillLevelFault(FillDatas[p][k])
                               : LineLevelFault(LineDatas[p][k]);
        if (faults[k].empty()) continue;
        // Limits the log for a badly broken pack: with 13 refused levels, ten are named and the
        // line after the loop reports 3 more.
        if (++refused <= 10)
            log::Error("{} level {} of pack {} cannot be played ({}): it is shown locked",
                       fill ? "fill" : "line", k + 1, pack, faults[k]);
    }
    if (refused > 10)
        log::Error("{} more {} levels of pack {} cannot be played", refused - 10,
                   fill ? "fill" : "line", pack);
}

void LoadFileManager::StoreFillLevels(int pack, const std::vector<NodeSave>& items) {
    if (!ValidPack(pack)) return;
    auto& cells = FillDatas[static_cast<std::size_t>(pack)];
    const auto count = StoredCount(items.size(), pack, "fill");
    fillCount_[static_cast<std::size_t>(pack)] = count;
    for (std::size_t k = 0; k < count; ++k) {
        auto& cell = cells[k];
        // Cleared first, so that reading the pack again replaces the cells instead of adding to
        // them.
        cell.Fills.clear();
        cell.Fills.reserve(items[k].numList.size());
        for (const auto& n : items[k].numList) cell.Fills.emplace_back(n.i, n.v);
        cell.Width = items[k].w;
    }
}

// Joins two parallel lists of the file: clrList gives the lattice index and the special mark,
// numList the order value at the same position. clrList decides how many nodes there are, so
// surplus order values are ignored.
void LoadFileManager::StoreLineNodes(int pack, const std::vector<LineNodeSave>& items) {
    if (!ValidPack(pack)) return;
    auto& cells = LineDatas[static_cast<std::size_t>(pack)];
    const auto count = StoredCount(items.size(), pack, "line node");
    nodeCount_[static_cast<std::size_t>(pack)] = count;
    for (std::size_t k = 0; k < count; ++k) {
        const auto& save = items[k];
        if (save.numList.size() < save.clrList.size())
            log::Warn("line level {} of pack {}: {} nodes but {} order values; the rest get 0",
                      k + 1, pack, save.clrList.size(), save.numList.size());
        auto& nodes = cells[k].Nodes;
        nodes.clear();
        nodes.reserve(save.clrList.size());
        for (std::size_t j = 0; j < save.clrList.size(); ++j) {
            // With 5 nodes and 3 order values, the nodes at positions 3 and 4 get 0.
            const int order = j < save.numList.size() ? save.numList[j].v : 0;
            nodes.emplace_back(save.clrList[j].i, save.clrList[j].s, order);
        }
    }
}

// Fills only the Lines of each level and leaves its Nodes alone, so the two line files can be
// stored in either order. Edges keep the order of the file, which is the solution stroke.
void LoadFileManager::StoreLineEdges(int pack, const std::vector<ConnectSave>& items) {
    if (!ValidPack(pack)) return;
    auto& cells = LineDatas[static_cast<std::size_t>(pack)];
    const auto count = StoredCount(items.size(), pack, "line edge");
    edgeCount_[static_cast<std::size_t>(pack)] = count;
    for (std::size_t k = 0; k < count; ++k) {
        auto& lines = cells[k].Lines;
        lines.clear();
        lines.reserve(items[k].nodeList.size());
        for (const auto& c : items[k].nodeList) lines.emplace_back(c.a.i, c.b.i, c.dir);
    }
}

namespace {
void LogLevelFileFailure(LevelFileKind kind, const std::string& error) {
    switch (kind) {
        case LevelFileKind::Fill:
            log::Error("fill file mistake : {}", error);
            break;
        case LevelFileKind::LineNode:
            log::Info("line node mistake : {}", error);
            break;
        case LevelFileKind::LineEdge:
            log::Error("line connect mistake : {}", error);
            break;
    }
}

// T is the record type of the file kind. `store` is called only once the whole text has parsed, so
// a broken file never reaches the cells half read.
template <class T, class StoreFn>
bool ParseAndStore(LevelFileKind kind, const std::string& bytes, const std::string& file,
                   StoreFn&& store) {
    std::string error;
    auto items = JsonHelper::FromJson<T>(bytes, &error);
    if (!items) {
        LogLevelFileFailure(kind, file + ": " + error);
        return false;
    }
    store(*items);
    return true;
}
}  // namespace

bool LoadFileManager::LoadLevelFile(LevelFileKind kind, int pack,
                                    const std::filesystem::path& folder) {
    if (!ValidPack(pack)) return false;
    const std::string& file = LevelFileName(kind, pack);
    std::string error;
    auto bytes = engine::io::ReadFile(folder / file, &error);
    // An empty file is a successful read and brings no reason of its own, so one is set for the
    // log.
    if (bytes && bytes->empty()) error = file + ": the file is empty";
    if (!bytes || bytes->empty()) {
        LogLevelFileFailure(kind, error);
        return false;
    }
    bool stored = false;
    switch (kind) {
        case LevelFileKind::Fill:
            stored = ParseAndStore<NodeSave>(
                kind, *bytes, file, [&](const auto& items) { StoreFillLevels(pack, items); });
            break;
        case LevelFileKind::LineNode:
            stored = ParseAndStore<LineNodeSave>(
                kind, *bytes, file, [&](const auto& items) { StoreLineNodes(pack, items); });
            break;
        case LevelFileKind::LineEdge:
            stored = ParseAndStore<ConnectSave>(
                kind, *bytes, file, [&](const auto& items) { StoreLineEdges(pack, items); });
            break;
    }
    // The check needs the counts that the Store functions have just set, so it comes after them
    // and is skipped when nothing was stored.
    if (stored) CheckPack(kind, pack);
    return stored;
}

}  // namespace LoadDataManager
