#pragma once
// Whole-file reads and crash-safe whole-file writes.
//
// WriteFileAtomic writes a temporary file next to the target, flushes it to disk and renames
// it over the target, then flushes the folder: a kill at any moment leaves either the old file
// or the new one whole, never a mix.
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine::io {

// Reads of files from outside stop here unless the caller asks for less.
constexpr std::size_t kMaxReadBytes = 32u << 20;
// A script the game plays (touches, interface steps) is read up to this size.
constexpr std::size_t kMaxScriptBytes = 4u << 20;

// The file's bytes, or nothing when it cannot be read (the reason goes to *error if given).
// Only regular files are read, never a FIFO or a device (which could block or never end), and
// none over `maxBytes`.
std::optional<std::string> ReadFile(const std::filesystem::path& path, std::string* error = nullptr,
                                    std::size_t maxBytes = kMaxReadBytes);

// The first `bytes` bytes of a regular file (fewer when it is shorter), with the same refusals
// as ReadFile: never a FIFO, a device or a folder.
std::optional<std::string> ReadFileHead(const std::filesystem::path& path, std::size_t bytes,
                                        std::string* error = nullptr);

// True when the new content is on disk under `path`. On failure the old file is untouched,
// the temporary file is removed and the reason is logged.
bool WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes);

// A name that came from outside (a server, a file) and will be joined to a folder: not empty,
// no path separators, not "." or "..", no NUL or control characters, no "%" escapes.
bool IsSafeFileName(std::string_view name);

// folder / name when the name is safe; nothing (and a log line) otherwise.
std::optional<std::filesystem::path> JoinSafe(const std::filesystem::path& folder,
                                              std::string_view name);

// How many copies after the first KeepAside keeps of one file.
constexpr std::size_t kLaterAsideCopies = 4;

// Moves a broken file aside so that a fresh file can be written without losing what was there:
// the first copy is "<name><suffix>", later ones "<name><suffix>.2", ".3", ...; none replaces
// another. The first copy is always kept, of the later ones the newest kLaterAsideCopies.
// A folder in a file's place is never moved: it is not a broken file but someone's folder.
// The name it was moved to, or nothing (and a log line) when it could not be moved.
std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& path,
                                               std::string_view suffix = ".corrupt");

// An advisory lock (flock) on the lock file "data.lock" of a folder, held while one
// read-merge-write of a file there runs, so that two games on one data folder take turns and
// neither writes over what the other has just written. It waits at most `wait` for another
// holder; when the lock cannot be had (a folder that cannot hold the file, a holder that never
// lets go) the write goes ahead without it, logged.
class FolderLock {
  public:
    static constexpr const char* kFileName = "data.lock";
    explicit FolderLock(const std::filesystem::path& folder,
                        std::chrono::milliseconds wait = std::chrono::milliseconds(2000));
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    bool held() const { return fd_ >= 0; }

  private:
    int fd_ = -1;
};

// Removes the temporary files ("<name>.tmp.<pid>.<n>") that writes cut short by a kill left in
// `folder`, except those of a writer still running. The number removed.
int RemoveLeftoverTempFiles(const std::filesystem::path& folder);

}  // namespace engine::io
