/*
 * Turns an unfinished board into a JSON document and back, and fingerprints a level so that a
 * later change to it can be noticed. Saving goes from SavedBoard through ToJson to the own-file
 * store; loading runs the other way through FromJson, which refuses the whole document if one
 * required field is bad. Both DigestOf overloads feed a level's numbers to the same running hash,
 * so the order of the entries counts.
 */
#include "game/resume/saved_board.h"

#include <fmt/format.h>
#include <filesystem>
#include <system_error>

#include "game/level/own_file.h"
#include "platform/core/log.h"
#include "platform/io/paths.h"
#include "platform/io/preferences.h"

namespace Resume {

namespace {
// A 64-bit FNV-1a hash. Each value goes in as eight bytes, lowest first, so the digest does not
// depend on the machine's byte order. Changing this makes digests saved earlier stop matching.
struct Fnv {
    std::uint64_t h = 0xcbf29ce484222325ull;
    void Add(long long v) {
        for (int b = 0; b < 8; ++b) {
            h ^= static_cast<std::uint64_t>(v >> (8 * b)) & 0xFF;
            h *= 0x100000001b3ull;
        }
    }
};
}  // namespace

std::uint64_t DigestOf(const DataManager::RuntimeData::FillData& level) {
    Fnv f;
    f.Add(level.Width);
    for (const auto& c : level.Fills) f.Add(c.Index()), f.Add(c.OrderValue());
    return f.h;
}

// Relative to the first node: the board centres a line level on its first entry by shifting
// every index, which must not read as a changed level.
std::uint64_t DigestOf(const DataManager::RuntimeData::LineData& level) {
    Fnv f;
    // Nodes 12, 13, 22 and nodes 2, 3, 12 both hash as 0, 1, 10. A level without nodes uses base
    // 0.
    const long long base = level.Nodes.empty() ? 0 : level.Nodes.front().LogicIndex();
    for (const auto& n : level.Nodes) f.Add(n.LogicIndex() - base), f.Add(n.IsSpecial());
    // Divides the nodes from the edges, as neither list's length is hashed.
    f.Add(-1);
    for (const auto& l : level.Lines)
        f.Add(l.StartIndex() - base), f.Add(l.EndIndex() - base), f.Add(l.HaveDir());
    return f.h;
}

engine::json::Json ToJson(const SavedBoard& board) {
    // The digest as text: JSON readers need not keep 64-bit integers whole.
    return {{"mode", board.fill ? "fill" : "line"},
            {"pack", board.pack},
            {"level", board.level},
            {"path", board.path},
            {"levelDigest", fmt::format("{:016x}", board.levelDigest)},
            {"hints", board.hints}};
}

std::optional<SavedBoard> FromJson(const engine::json::Json& doc) {
    if (!doc.is_object()) return std::nullopt;
    SavedBoard b;
    std::string mode, digest;
    // Out of range on purpose: a pack or level the document does not set is refused below.
    b.pack = b.level = -1;
    engine::json::ReadString(doc, "mode", mode);
    engine::json::ReadInt(doc, "pack", b.pack);
    engine::json::ReadInt(doc, "level", b.level);
    engine::json::ReadString(doc, "levelDigest", digest);
    engine::json::ReadInt(doc, "hints", b.hints);  // absent in a board saved without hints
    const auto path = doc.find("path");
    if ((mode != "fill" && mode != "line") || b.pack < 0 || b.pack > 7 || b.level < 1 ||
        b.level > 200 || b.hints < 0 || b.hints > 1000 || path == doc.end() || !path->is_array() ||
        digest.size() != 16)
        return std::nullopt;
    // Only the type is checked here. Whether the rules accept the path shows when it is replayed,
    // in the result of ClickManager::RestorePath.
    for (const auto& v : *path) {
        if (!v.is_number_integer()) return std::nullopt;
        b.path.push_back(v.get<int>());
    }
    // std::stoull throws when the text does not start as a hexadecimal number; that counts as a
    // damaged board.
    try {
        b.levelDigest = std::stoull(digest, nullptr, 16);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    b.fill = mode == "fill";
    return b;
}

std::optional<SavedBoard> LoadSavedBoard() {
    const auto doc = LoadDataManager::LoadOwnFile(kResumeFile);
    // An empty document means no saved board, so it is not kept aside as a damaged one.
    if (!doc || doc->empty()) return std::nullopt;
    auto board = FromJson(*doc);
    if (!board) LoadDataManager::KeepOwnFileAside(kResumeFile, "it is not a saved board");
    return board;
}

bool SaveBoard(const SavedBoard& board) {
    return LoadDataManager::SaveOwnFile(kResumeFile, ToJson(board));
}

void ForgetSavedBoard() {
    std::error_code ec;
    // The error_code form does not throw on a file system error, and a file that is already gone
    // is no error.
    std::filesystem::remove(engine::paths::PrivateDataPath() / kResumeFile, ec);
}

bool ResumeEnabled() {
    return engine::Preferences::ReadInt(kResumePref, 1) != 0;
}

}  // namespace Resume
