#pragma once
// Arrays of records as JSON: one object with the single member "Items".
//
// Reading keeps the defaults of members a record lacks (and of members whose value has another
// type) and ignores members it does not know. Text that is not JSON, or not an object, gives
// nothing; an object without an "Items" array gives an empty array.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/level/file_records.h"
#include "game/level/level_class_data_manager.h"

class JsonHelper {
  public:
    template <class T>
    struct Wrapper {
        std::vector<T> Items;
    };

    // Defined for NodeSave, LineNodeSave, ConnectSave and LevelClassDataManager.
    template <class T>
    static std::optional<std::vector<T>> FromJson(std::string_view json,
                                                  std::string* error = nullptr);

    // Lets go of this thread's parser buffers, which FromJson keeps between files (they grow to
    // some ten times the largest file read): for when a batch of reads is done.
    static void ReleaseParser();

    template <class T>
    static std::string ToJson(const std::vector<T>& array) {
        return ToJson(array, false);
    }
    // Pretty text is indented by four spaces.
    template <class T>
    static std::string ToJson(const std::vector<T>& array, bool prettyPrint);
    template <class T, std::size_t N>
    static std::string ToJson(const std::array<T, N>& array, bool prettyPrint = false) {
        return ToJson(std::vector<T>(array.begin(), array.end()), prettyPrint);
    }
};
