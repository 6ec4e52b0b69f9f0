#pragma once
// A JSON file of the private data folder that one feature keeps for itself (the daily record,
// the level stats), read with the same recovery as the progress files: a file that does not
// parse is kept aside as "<name>.corrupt" and the feature starts from what could be read.
#include <optional>
#include <string>
#include <string_view>

#include "platform/io/json.h"

namespace LoadDataManager {

// The parsed file; nothing when it does not exist (a first start). A file that cannot be read
// or parsed is logged and kept aside, and reads as an empty object.
std::optional<engine::json::Json> LoadOwnFile(const std::string& name);
// Keeps a damaged file aside (logged with the reason) so that a repaired one can be written.
void KeepOwnFileAside(const std::string& name, std::string_view problem);
// Writes the document crash-safely; false (logged) when the write failed.
bool SaveOwnFile(const std::string& name, const engine::json::Json& document);

}  // namespace LoadDataManager
