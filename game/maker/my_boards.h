#pragma once
// The boards the player made and kept, as their puzzle codes, newest last. Kept in
// "MyBoardsFileName.json" of the private data folder.
#include <string>
#include <vector>

#include "platform/io/json.h"

namespace Maker {

class MyBoards {
  public:
    static constexpr const char* FileName = "MyBoardsFileName.json";
    static constexpr std::size_t kMaxBoards = 200;

    const std::vector<std::string>& codes() const { return codes_; }
    // Keeps a code (once; the oldest go past kMaxBoards).
    void Add(const std::string& code);

    engine::json::Json ToJson() const;
    // The codes that read as codes; *damaged is set when anything else was found.
    static MyBoards FromJson(const engine::json::Json& doc, bool* damaged);

    static MyBoards Load();
    // Writes the list, with the boards another game on the same folder kept meanwhile.
    bool Save() const;

  private:
    std::vector<std::string> codes_;
};

}  // namespace Maker
