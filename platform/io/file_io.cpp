#include "platform/io/file_io.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/core/log.h"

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
}

std::filesystem::path TempPathFor(const std::filesystem::path& path) {
    static std::atomic<unsigned> counter{0};
    auto name = path.filename().string();
    name += ".tmp." + std::to_string(::getpid()) + "." + std::to_string(counter++);
    return path.parent_path() / name;
}

}  // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot open " + path.string() + ": " + ErrnoText();
        return std::nullopt;
    }
    std::string bytes;
    std::error_code ec;
    auto size = std::filesystem::file_size(path, ec);
    if (!ec) bytes.reserve(static_cast<std::size_t>(size));
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) {
        if (error) *error = "cannot read " + path.string();
        return std::nullopt;
    }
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
