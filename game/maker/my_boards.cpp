/*
 * Keeps a list of codes and moves it to and from a JSON file. Codes enter through Add, whether
 * new, read or merged, so the list holds no duplicates and stays within its limit. Save reads the
 * file again before it writes.
 */
#include "game/maker/my_boards.h"

#include <algorithm>
#include <variant>

#include "game/level/board_code.h"
#include "game/level/own_file.h"

namespace Maker {

void MyBoards::Add(const std::string& code) {
    // A code already kept holds its place in the order instead of moving to the end.
    if (code.empty() || std::find(codes_.begin(), codes_.end(), code) != codes_.end()) return;
    codes_.push_back(code);
    if (codes_.size() > kMaxBoards)
        codes_.erase(codes_.begin(),
                     codes_.begin() + static_cast<std::ptrdiff_t>(codes_.size() - kMaxBoards));
}

engine::json::Json MyBoards::ToJson() const {
    return {{"boards", codes_}};
}

MyBoards MyBoards::FromJson(const engine::json::Json& doc, bool* damaged) {
    MyBoards boards;
    // An object without "boards" counts as an empty list, not as damage.
    bool bad = !doc.is_object();
    if (doc.is_object() && doc.contains("boards")) {
        const auto& list = doc["boards"];
        if (!list.is_array()) bad = true;
        if (list.is_array())
            for (const auto& entry : list) {
                // Only what reads as a board is kept: a hand-edited entry cannot open garbage.
                if (!entry.is_string() ||
                    !std::holds_alternative<DataManager::RuntimeData::DecodedBoard>(
                        DataManager::RuntimeData::DecodeBoardCode(entry.get<std::string>()))) {
                    bad = true;
                    continue;
                }
                boards.Add(entry.get<std::string>());
            }
    }
    if (damaged) *damaged = bad;
    return boards;
}

MyBoards MyBoards::Load() {
    return LoadDataManager::LoadOwnRecord<MyBoards>(FileName, "entries that are not boards");
}

bool MyBoards::Save() const {
    // The file's boards go in first, so boards new in this list end up last and the limit drops
    // older ones. codes_ itself stays unchanged.
    MyBoards merged;
    if (const auto doc = LoadDataManager::LoadOwnFile(FileName)) merged = FromJson(*doc, nullptr);
    for (const std::string& code : codes_) merged.Add(code);
    return LoadDataManager::SaveOwnFile(FileName, merged.ToJson());
}

}  // namespace Maker
