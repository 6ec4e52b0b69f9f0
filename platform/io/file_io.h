#pragma once
// Whole-file reads and crash-safe whole-file writes.
//
// WriteFileAtomic writes a temporary file next to the target, flushes it to disk and renames
// it over the target, then flushes the folder: a kill at any moment leaves either the old file
// or the new one whole, never a mix.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine::io {

// The file's bytes, or nothing when it cannot be read (the reason goes to *error if given).
std::optional<std::string> ReadFile(const std::filesystem::path& path,
                                    std::string* error = nullptr);

// True when the new content is on disk under `path`. On failure the old file is untouched,
// the temporary file is removed and the reason is logged.
bool WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes);

// A name that came from outside (a server, a file) and will be joined to a folder: not empty,
// no path separators, not "." or "..", no NUL or control characters.
bool IsSafeFileName(std::string_view name);

// folder / name when the name is safe; nothing (and a log line) otherwise.
std::optional<std::filesystem::path> JoinSafe(const std::filesystem::path& folder,
                                              std::string_view name);

// Moves a broken file aside as "<name><suffix>" (replacing an older one) so that a fresh file
// can be written without losing what was there. True when the file was moved.
bool KeepAside(const std::filesystem::path& path, std::string_view suffix = ".corrupt");

}  // namespace engine::io
