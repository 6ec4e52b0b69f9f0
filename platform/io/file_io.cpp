/*
 * Reads and replaces whole files, and keeps a data folder tidy around those writes. Both readers
 * go through one opening step that turns away anything but a regular file, then loop until they
 * have what they need. A write fills a uniquely named neighbour file and renames it over the
 * target; the writer's pid in that name is what the leftover cleanup later parses to tell a dead
 * writer from a live one. Moving a broken file aside numbers its copies in order of age. The
 * folder lock spans a caller's whole read-merge-write and is not taken by the functions here.
 */
#include "platform/io/file_io.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/core/log.h"
#ifdef __EMSCRIPTEN__
#include "platform/web/persistent_storage.h"
#endif

namespace engine::io {

namespace {

// Reads errno as it stands, so it has to be called before any other system call, such as the close
// on an error path, can overwrite it.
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
            // A signal arrived before any byte was written: p and left are unchanged, so the same
            // range is tried again.
            if (errno == EINTR) continue;
            return false;
        }
        // After a short write the rest follows: of 10 bytes with 4 taken, the next call offers 6
        // starting at p + 4.
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// The rename is only durable once the folder's entry is on disk too.
void SyncFolder(const std::filesystem::path& folder) {
    // A bare file name has an empty parent path, which stands for the current folder. Failing to
    // open it is ignored, since by now the rename has already happened.
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
#ifdef __EMSCRIPTEN__
    // In the page the folder is in memory until written back to the browser's storage.
    web::FlushPersistentFolder();
#endif
}

// The file sits in the target's own folder because rename cannot cross file systems. The pid keeps
// processes apart and the atomic counter keeps threads and successive writes apart: "save.dat" may
// become "save.dat.tmp.4711.0". TempWriterPid parses this form, so the two must change together.
std::filesystem::path TempPathFor(const std::filesystem::path& path) {
    static std::atomic<unsigned> counter{0};
    auto name = path.filename().string();
    name += ".tmp." + std::to_string(::getpid()) + "." + std::to_string(counter++);
    return path.parent_path() / name;
}

}  // namespace

namespace {
// Opens a regular file for reading: -1 (the reason in *why) for anything else. Not blocking:
// opening a FIFO for reading would wait for a writer.
int OpenRegular(const std::filesystem::path& path, struct stat& info, std::string& why) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        why = "cannot open " + path.string() + ": " + ErrnoText();
        return -1;
    }
    // The check is made on the open descriptor, not the path, so it describes the very file that
    // will be read even if the path is replaced meanwhile.
    if (::fstat(fd, &info) != 0) {
        why = "cannot read " + path.string() + ": " + ErrnoText();
        ::close(fd);
        return -1;
    }
    if (!S_ISREG(info.st_mode)) {
        why = "refusing " + path.string() + ": not a regular file";
        ::close(fd);
        return -1;
    }
    return fd;
}
}  // namespace

std::optional<std::string> ReadFileHead(const std::filesystem::path& path, std::size_t bytes,
                                        std::string* error) {
    struct stat info {};
    std::string why;
    const int fd = OpenRegular(path, info, why);
    if (fd < 0) {
        if (error) *error = why;
        return std::nullopt;
    }
    std::string head(bytes, '\0');
    std::size_t used = 0;
    // One read may return less than asked for, so it goes on until the head is full or nothing
    // more comes. An error other than EINTR ends the loop as the end of the file does, and the
    // bytes read so far are returned.
    while (used < bytes) {
        const ssize_t n = ::read(fd, head.data() + used, bytes - used);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        used += static_cast<std::size_t>(n);
    }
    ::close(fd);
    head.resize(used);
    return head;
}

std::optional<std::string> ReadFile(const std::filesystem::path& path, std::string* error,
                                    std::size_t maxBytes) {
    auto fail = [&](std::string why) -> std::optional<std::string> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    struct stat info {};
    std::string refused;
    const int fd = OpenRegular(path, info, refused);
    if (fd < 0) return fail(std::move(refused));
    // A file already over the cap is refused before any buffer is allocated; the loop below checks
    // again, since this size is only a snapshot.
    if (static_cast<std::uint64_t>(info.st_size) > maxBytes) {
        ::close(fd);
        return fail("refusing " + path.string() + ": " + std::to_string(info.st_size) +
                    " bytes, more than " + std::to_string(maxBytes));
    }
    // Read in blocks until the end: the file may grow while it is read, never past the cap.
    std::string bytes;
    std::size_t used = 0;
    // The extra byte leaves room to see the end without growing the buffer: a 100-byte file gets
    // 101 bytes, the first read may fill 100, and the next asks for 1 and gets 0.
    std::size_t block = static_cast<std::size_t>(info.st_size) + 1;
    for (;;) {
        // The buffer may reach one byte past the cap, so that an oversized file shows itself: with
        // a cap of 10, an 11th byte makes used exceed it. It also keeps each request at least one
        // byte long, so a result of 0 means the end of the file.
        if (bytes.size() == used) bytes.resize(std::min(used + block, maxBytes + 1));
        ssize_t n = ::read(fd, bytes.data() + used, bytes.size() - used);
        if (n < 0) {
            if (errno == EINTR) continue;
            std::string why = "cannot read " + path.string() + ": " + ErrnoText();
            ::close(fd);
            return fail(std::move(why));
        }
        if (n == 0) break;
        used += static_cast<std::size_t>(n);
        if (used > maxBytes) {
            ::close(fd);
            return fail("refusing " + path.string() + ": more than " + std::to_string(maxBytes) +
                        " bytes");
        }
        // A small file that grows while being read is then followed in steps of at least 64 KiB,
        // not a few bytes at a time.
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
        // The error is not looked at here: if the folder is still missing, opening the temporary
        // file fails and reports it.
        std::filesystem::create_directories(folder, ec);
    }
    const auto temp = TempPathFor(path);
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        log::Error("cannot write {}: {}", temp.string(), ErrnoText());
        return false;
    }
    // The data must be on disk before the rename, or a crash could leave the target's name
    // pointing at content that was never written.
    bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    // Kept now because the close below may change errno.
    std::string reason = ok ? std::string() : ErrnoText();
    // Closing can report a late write error, which counts as a failed write; an earlier reason is
    // not replaced.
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
    // Two dots are refused anywhere in the name, so "a..b" is turned away as well.
    if (name.find("..") != std::string_view::npos) return false;
    for (char c : name) {
        // Unsigned, because where char is signed the bytes of a UTF-8 letter are negative and
        // would pass for control characters below 0x20.
        auto u = static_cast<unsigned char>(c);
        // "%" would let a later decoding turn the name into another one ("%2e%2e%2f").
        if (c == '/' || c == '\\' || c == '%' || u < 0x20 || u == 0x7f) return false;
    }
    return true;
}

std::optional<std::filesystem::path> JoinSafe(const std::filesystem::path& folder,
                                              std::string_view name) {
    if (!IsSafeFileName(name)) {
        log::Warn("refusing unsafe file name \"{}\"", std::string(name));
        return std::nullopt;
    }
    // A name without a slash cannot be an absolute path, which would make this operator drop the
    // folder.
    return folder / std::filesystem::path(std::string(name));
}

namespace {
// The number of a kept-aside copy "<name><suffix>" (1) or "<name><suffix>.<n>" (n), or 0.
int AsideNumber(const std::string& entry, const std::string& base) {
    if (entry == base) return 1;
    // At least one character must follow the dot, and the entry must begin with the whole base
    // name.
    if (entry.size() <= base.size() + 1 || entry.compare(0, base.size(), base) != 0 ||
        entry[base.size()] != '.')
        return 0;
    int n = 0;
    for (std::size_t i = base.size() + 1; i < entry.size(); ++i) {
        // Testing n before it is multiplied bounds it at 100000 * 10 + 9, well inside an int.
        if (entry[i] < '0' || entry[i] > '9' || n > 100000) return 0;
        n = n * 10 + (entry[i] - '0');
    }
    // The first copy carries no number, so ".0" and ".1" are not names made here and count as
    // foreign.
    return n > 1 ? n : 0;
}
}  // namespace

std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& path,
                                               std::string_view suffix) {
    const auto folder = path.parent_path();
    const std::string base = path.filename().string() + std::string(suffix);
    std::vector<int> taken;
    std::error_code ec;
    // Looks at the entry itself without following it, so a link that points to a folder is not
    // taken for one.
    if (std::filesystem::is_directory(std::filesystem::symlink_status(path, ec))) {
        log::Error("{} is a folder, not a file: it is left where it is", path.string());
        return std::nullopt;
    }
    for (const auto& entry : std::filesystem::directory_iterator(folder.empty() ? "." : folder, ec))
        if (int n = AsideNumber(entry.path().filename().string(), base); n > 0) taken.push_back(n);
    std::sort(taken.begin(), taken.end());
    // One past the highest number, not the first gap: pruning leaves gaps, and filling them would
    // break the rule that a higher number is a newer copy.
    const int next = taken.empty() ? 1 : taken.back() + 1;
    auto nameOf = [&](int n) { return folder / (n == 1 ? base : base + "." + std::to_string(n)); };
    const auto aside = nameOf(next);
    std::filesystem::rename(path, aside, ec);
    if (ec) {
        log::Error("cannot keep {} aside as {}: {}", path.string(), aside.string(), ec.message());
        return std::nullopt;
    }
    // The first copy stays (it may hold the only progress that survived); of the later ones,
    // only the newest few.
    taken.push_back(next);
    // Still sorted, as next is the highest number. Copy 1, if present, is left out and so cannot
    // be removed below.
    std::vector<int> later(taken.begin() + (taken.front() == 1 ? 1 : 0), taken.end());
    // With copies 1 to 6, later holds 2 to 6: k = 0 gives 4 < 5 and removes copy 2, k = 1 gives 5
    // < 5 and stops. Adding to k avoids the unsigned wrap that subtracting from a short list's
    // size would cause.
    for (std::size_t k = 0; k + kLaterAsideCopies < later.size(); ++k)
        std::filesystem::remove(nameOf(later[k]), ec);
    SyncFolder(folder);
    return aside;
}

FolderLock::FolderLock(const std::filesystem::path& folder, std::chrono::milliseconds wait) {
#ifdef __EMSCRIPTEN__
    // The page's storage belongs to one tab: there is no other writer to wait for.
    (void)folder;
    (void)wait;
#else
    const auto file = folder / kFileName;
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
        log::Warn("cannot lock {}: {}; writing without the lock", file.string(), ErrnoText());
        return;
    }
    // A steady clock, so that setting the system time neither shortens nor stretches the wait.
    const auto until = std::chrono::steady_clock::now() + wait;
    for (;;) {
        // Asks without blocking, since a blocking flock has no time limit. The first try comes
        // before the deadline check, so even a wait of zero makes one attempt.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            fd_ = fd;
            return;
        }
        if (errno != EWOULDBLOCK && errno != EINTR) break;
        if (std::chrono::steady_clock::now() >= until) {
            // Sets the reason for the log line below, whatever the last attempt or the clock left
            // in errno.
            errno = EWOULDBLOCK;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    log::Warn("cannot lock {}: {}; writing without the lock", file.string(), ErrnoText());
    ::close(fd);
#endif
}

FolderLock::~FolderLock() {
#ifndef __EMSCRIPTEN__
    // Nothing was locked, and the constructor has already closed its descriptor. After a real lock
    // the file itself stays in the folder: deleting it would let a waiter on the old file and a
    // newcomer on a fresh one both hold a lock.
    if (fd_ < 0) return;
    ::flock(fd_, LOCK_UN);
    ::close(fd_);
#endif
}

namespace {
// "<name>.tmp.<pid>.<n>": the pid of the writer, when the name is one of ours.
std::optional<long> TempWriterPid(const std::string& name) {
    // The last marker counts, so a target whose own name contains ".tmp." still parses:
    // "a.tmp.b.tmp.12.3" leaves "12.3".
    const auto at = name.rfind(".tmp.");
    if (at == std::string::npos || at == 0) return std::nullopt;
    const std::string rest = name.substr(at + 5);
    const auto dot = rest.find('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == rest.size()) return std::nullopt;
    auto digits = [](std::string_view t) {
        // At most 11 digits, which fit a 64-bit long, so the conversion below does not throw.
        return !t.empty() && t.size() < 12 &&
               std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    const std::string_view pid = std::string_view(rest).substr(0, dot);
    if (!digits(pid) || !digits(std::string_view(rest).substr(dot + 1))) return std::nullopt;
    return std::stol(std::string(pid));
}
}  // namespace

// Signal 0 delivers nothing and only tests whether the process exists; EPERM means it does, under
// another user. Files with this process's own pid stay too, as another thread may be writing one.
// A leftover whose pid now belongs to a different process waits for a later call. A folder that
// cannot be listed gives 0.
int RemoveLeftoverTempFiles(const std::filesystem::path& folder) {
    int removed = 0;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const auto pid = TempWriterPid(entry.path().filename().string());
        if (!pid || !entry.is_regular_file(ec)) continue;
        // A writer that still runs may be about to rename its file.
        if (*pid == ::getpid() || (::kill(static_cast<pid_t>(*pid), 0) == 0 || errno == EPERM))
            continue;
        if (std::filesystem::remove(entry.path(), ec)) {
            log::Info("removed {}, left by a write that was cut short", entry.path().string());
            ++removed;
        }
    }
    return removed;
}

}  // namespace engine::io
