#pragma once
// The store of every level record and both progress arrays, and the file operations on the
// private data folder. One per process, created on first use.
#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/level/file_records.h"
#include "game/level/json_helper.h"
#include "game/level/level_class_data_manager.h"
#include "game/level/level_records.h"

namespace LoadDataManager {

using DataManager::RuntimeData::FillData;
using DataManager::RuntimeData::LevelClassDataManager;
using DataManager::RuntimeData::LineData;

// The progress of the eight packs of one mode, by Difficulty.
using PackProgress = std::array<LevelClassDataManager, 8>;

// The three level files of a pack.
enum class LevelFileKind { Fill, LineNode, LineEdge };

class LoadFileManager {
  public:
    static constexpr const char* FillFileName = "FillFileName.json";
    static constexpr const char* LineFileName = "LineFileName.json";
    static constexpr int PackCount = 8;
    static constexpr int MaxLevels = 250;  // levels stored per pack; a pack plays its first 200

    static LoadFileManager& Instance();
    // Drops the store so that the next Instance() starts empty (tests only).
    static void ResetForTests();

    // By [Difficulty][level number - 1]; cells of levels no file holds have empty lists.
    std::array<std::array<FillData, MaxLevels>, PackCount> FillDatas{};
    std::array<std::array<LineData, MaxLevels>, PackCount> LineDatas{};
    PackProgress FillLevels{};
    PackProgress LineLevels{};
    // Why a level read from its pack's file cannot be played (empty: it can), by [pack][level
    // number - 1]; set when the pack is read.
    std::array<std::array<std::string, MaxLevels>, PackCount> FillFaults{};
    std::array<std::array<std::string, MaxLevels>, PackCount> LineFaults{};

    // Why level `level` of a pack cannot be played: refused when its pack was read, or not in
    // the level files at all. Empty when it can be played.
    std::string LevelFault(bool fill, int pack, int level) const;

    // Replaces the file `name` of the private data folder, crash-safely. False when the name is
    // not a plain file name or the write failed (logged).
    static bool SaveData(const std::string& name, std::string_view bytes);
    // The bytes of the file `name` of the private data folder; nothing (logged) when unreadable.
    static std::optional<std::string> LoadPerstentFile(const std::string& name);
    static bool IfFileExists(const std::string& filePath);

    // The record a pack starts with: 200 levels, level 1 open, only Easy unlocked.
    static LevelClassDataManager InitialRecord(int pack);
    // Fills the array with initial records and writes it to the file.
    static void InitialzationFillLevelsData(const std::string& name,
                                            PackProgress& levelClassManagers);
    // Reads the array from the file. A file that cannot be read or parsed, or holds fewer than
    // 8 records, is kept aside as "<name>.corrupt": the records it had are kept, the missing
    // ones start afresh, and the repaired array is written back.
    static void LoadingFillLevelsData(const std::string& name, PackProgress& levelClassManagers);

    // Writes a mode's progress to its file without losing what another game on the same data
    // folder wrote there since this one read it: under the folder's lock the file is read
    // again and each pack keeps the larger of the two records (levels passed and opened, stars,
    // and unlocked when either unlocked it); `records` becomes that merge. False when the
    // write failed (logged).
    static bool SaveProgress(PackProgress& records, const std::string& name);
    // Each pack of `into` takes what `other` has more of (see SaveProgress).
    static void MergeProgress(PackProgress& into, const std::vector<LevelClassDataManager>& other);

    // Writes the array as pretty-printed JSON ("Items" wrapper) to the file.
    template <class T>
    static bool Save(const std::vector<T>& tDatas, const std::string& file) {
        return SaveData(file, JsonHelper::ToJson(tDatas, true));
    }
    template <class T, std::size_t N>
    static bool Save(const std::array<T, N>& tDatas, const std::string& file) {
        return SaveData(file, JsonHelper::ToJson(tDatas, true));
    }

    // Reads one level file of pack `pack` (0 to 7) from `folder` into the store. A file that
    // is missing, empty or broken is logged and leaves the pack's cells as they were.
    bool LoadLevelFile(LevelFileKind kind, int pack, const std::filesystem::path& folder);
    // The records of one parsed level file into the cells of pack `pack`, element k into
    // level k + 1.
    void StoreFillLevels(int pack, const std::vector<NodeSave>& items);
    void StoreLineNodes(int pack, const std::vector<LineNodeSave>& items);
    void StoreLineEdges(int pack, const std::vector<ConnectSave>& items);

  private:
    // Levels per pack in the files read, by kind (0: not read yet).
    std::array<std::size_t, PackCount> fillCount_{}, nodeCount_{}, edgeCount_{};

  public:
    // Checks the levels of a pack once its files are read (both, for a line pack), logging each
    // refused one.
    void CheckPack(LevelFileKind kind, int pack);

    // The level file name of one kind and pack.
    static const std::string& LevelFileName(LevelFileKind kind, int pack);
};

}  // namespace LoadDataManager
