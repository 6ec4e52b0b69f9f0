/*
 * Turns a pack index from 0 to 7 into the files its levels are read from;
 * LoadFileManager::LevelFileName picks the array by file kind and the entry by pack.
 */
#pragma once
// The names of the 24 level files in the shipped data folder, by Difficulty.
#include <array>
#include <string>

namespace DataManager::ConstData {

class LevelCommon {
  public:
    static inline const std::array<std::string, 8> VudoDoduFileName{
        "fill-easy.json", "fill-normal.json", "fill-medium.json", "fill-advanced.json",
        "fill-hard.json", "fill-expert.json", "fill-master.json", "fill-supreme.json"};
    static inline const std::array<std::string, 8> ZevAzizFileName{
        "line-easy.json", "line-normal.json", "line-medium.json", "line-advanced.json",
        "line-hard.json", "line-expert.json", "line-master.json", "line-supreme.json"};
    // Entry k belongs with entry k of ZevAzizFileName: one file gives the nodes and the other the
    // edges of the same line levels.
    static inline const std::array<std::string, 8> ZevAzizConnectFileName{
        "line-connect-easy.json",     "line-connect-normal.json", "line-connect-medium.json",
        "line-connect-advanced.json", "line-connect-hard.json",   "line-connect-expert.json",
        "line-connect-master.json",   "line-connect-supreme.json"};
};

}  // namespace DataManager::ConstData
