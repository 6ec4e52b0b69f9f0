#pragma once
// A JSON file of the private data folder that one feature keeps for itself (the daily record,
// the level stats), read with the same recovery as the progress files: a file that does not
// parse is kept aside as "<name>.corrupt" and the feature starts from what could be read.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/io/file_io.h"
#include "platform/io/json.h"
#include "platform/io/paths.h"

namespace LoadDataManager {

// The parsed file; nothing when it does not exist (a first start). A file that cannot be read
// or parsed is logged and kept aside, and reads as an empty object.
std::optional<engine::json::Json> LoadOwnFile(const std::string& name);
// Keeps a damaged file aside (logged with the reason) so that a repaired one can be written.
void KeepOwnFileAside(const std::string& name, std::string_view problem);
// Writes the document crash-safely; false (logged) when the write failed.
bool SaveOwnFile(const std::string& name, const engine::json::Json& document);

// A record kept in its own file: what could be read of it; when anything was damaged, the old
// file is kept aside first (logged with `problem`), and a missing, empty or repaired record is
// written back so that the file on disk is whole again. `Record` offers
// `static Record FromJson(const Json&, bool* damaged)` and `bool Save() const`.
template <class Record>
Record LoadOwnRecord(const std::string& name, std::string_view problem) {
    const auto doc = LoadOwnFile(name);
    if (!doc) return {};
    bool damaged = false;
    Record record = Record::FromJson(*doc, &damaged);
    if (damaged || doc->empty()) {
        if (damaged) KeepOwnFileAside(name, problem);
        record.Save();
    }
    return record;
}

// Changes a record kept in its own file without losing what another game on the same data
// folder wrote there: under the folder's lock the file is read again, `change` is applied to
// it and it is written back. The record as written; false in *saved when the write failed.
template <class Record, class Change>
Record UpdateOwnRecord(const std::string& name, std::string_view problem, Change&& change,
                       bool* saved = nullptr) {
    engine::io::FolderLock lock(engine::paths::PrivateDataPath());
    Record record = LoadOwnRecord<Record>(name, problem);
    change(record);
    const bool ok = record.Save();
    if (saved) *saved = ok;
    return record;
}

}  // namespace LoadDataManager
