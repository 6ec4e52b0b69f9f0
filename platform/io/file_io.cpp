#include "platform/io/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <system_error>

#include "platform/core/log.h"
#ifdef __EMSCRIPTEN__
#include "platform/web/persistent_storage.h"
#endif

namespace engine::io {

namespace {

std::string ErrnoText() {
    return std::strerror(errno);
}

// Writes every byte, retrying short writes and interrupted calls.
bool WriteAll(int fd, std::string_view bytes) {
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// The rename is only durable once the folder's entry is on disk too.
void SyncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
#ifdef __EMSCRIPTEN__
    // In the page the folder is in memory until written back to the browser's storage.
    web::FlushPersistentFolder();
#endif
}

std::filesystem::path TempPathFor(const std::filesystem::path& path) {
    static std::atomic<unsigned> counter{0};
    auto name = path.filename().string();
    name += ".tmp." + std::to_string(::getpid()) + "." + std::to_string(counter++);
    return path.parent_path() / name;
}

}  // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& path, std::string* error) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (error) *error = "cannot open " + path.string() + ": " + ErrnoText();
        return std::nullopt;
    }
    // Read in large blocks until the end: the size may change while reading, or be unknown.
    std::string bytes;
    std::size_t used = 0;
    struct stat info {};
    std::size_t block = ::fstat(fd, &info) == 0 && info.st_size > 0
                            ? static_cast<std::size_t>(info.st_size) + 1
                            : std::size_t{65536};
    for (;;) {
        if (bytes.size() == used) bytes.resize(used + block);
        ssize_t n = ::read(fd, bytes.data() + used, bytes.size() - used);
        if (n < 0) {
            if (errno == EINTR) continue;
            if (error) *error = "cannot read " + path.string() + ": " + ErrnoText();
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        used += static_cast<std::size_t>(n);
        block = std::max<std::size_t>(block, 65536);
    }
    ::close(fd);
    bytes.resize(used);
    return bytes;
}

bool WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes) {
    const auto folder = path.parent_path();
    if (!folder.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
    }
    const auto temp = TempPathFor(path);
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        log::Error("cannot write {}: {}", temp.string(), ErrnoText());
        return false;
    }
    bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    std::string reason = ok ? std::string() : ErrnoText();
    if (::close(fd) != 0 && ok) {
        ok = false;
        reason = ErrnoText();
    }
    if (ok && std::rename(temp.c_str(), path.c_str()) != 0) {
        ok = false;
        reason = ErrnoText();
    }
    if (!ok) {
        ::unlink(temp.c_str());
        log::Error("cannot write {}: {}", path.string(), reason);
        return false;
    }
    SyncFolder(folder);
    return true;
}

bool IsSafeFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    if (name.find("..") != std::string_view::npos) return false;
    for (char c : name) {
        auto u = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || u < 0x20 || u == 0x7f) return false;
    }
    return true;
}

std::optional<std::filesystem::path> JoinSafe(const std::filesystem::path& folder,
                                              std::string_view name) {
    if (!IsSafeFileName(name)) {
        log::Warn("refusing unsafe file name \"{}\"", std::string(name));
        return std::nullopt;
    }
    return folder / std::filesystem::path(std::string(name));
}

bool KeepAside(const std::filesystem::path& path, std::string_view suffix) {
    auto aside = path;
    aside += std::string(suffix);
    std::error_code ec;
    std::filesystem::rename(path, aside, ec);
    if (ec) {
        log::Error("cannot keep {} aside as {}: {}", path.string(), aside.string(), ec.message());
        return false;
    }
    SyncFolder(path.parent_path());
    return true;
}

}  // namespace engine::io
