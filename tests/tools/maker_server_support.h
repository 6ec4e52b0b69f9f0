/*
 * Builds a throwaway folder tree on disk, talks to a server over plain loopback sockets and runs a
 * program as a child process. A request goes out byte for byte as given, and the answer grows in a
 * RawAnswer whose own parsers also tell Raw when it is complete. Folder and Process tie what they
 * create to their lifetime: the tree is removed, and the child ended, on destruction. A Process
 * writes its output to files in a directory the caller names, so that directory has to exist while
 * Out and Err are read.
 */
#pragma once
// The maker server's tests: a small served folder, raw requests over a socket, and the command
// run as a process of its own.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace maker_test {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// An ofstream does not create directories, so the missing parents are made first. An existing file
// is replaced, and the temporary stream closes at the end of its statement, so the content can be
// read back as soon as this returns.
inline void WriteFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// A file that cannot be opened gives an empty string, the same as an empty file.
inline std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Bytes that do not compress: a picture's, from a fixed seed.
inline std::string NoiseBytes(std::size_t n, unsigned seed = 7) {
    std::string out(n, '\0');
    for (char& c : out) {
        // Unsigned arithmetic wraps, so a seed gives the same bytes on each run. The byte is taken
        // from bits 16 to 23 because the lowest bits of such a generator repeat after a short
        // period.
        seed = seed * 1103515245u + 12345u;
        c = static_cast<char>(seed >> 16);
    }
    return out;
}

// A maker's folder with one of each kind of file, the page's files, and the things a served
// folder must not give away: a link out of it, a folder named like a picture, a FIFO.
struct Folder {
    fs::path dir;
    std::string config = R"([{"conKey": "InterPeriod", "conValue": "40"}])"
                         "\n";
    // 6 bytes of signature and 307,200 of noise make 307,206 bytes, the size that range and length
    // checks are worked out from.
    std::string gif = "GIF89a" + NoiseBytes(300 * 1024);
    std::string data;  // the page's packed data: compresses well
    Folder() {
        // mkdtemp writes the chosen name over the X's, so the pattern has to be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/strandix-maker-XXXXXX";
        dir = mkdtemp(pattern);
        // mkdtemp makes the directory for its owner alone (0700); this opens it to 0755 so that a
        // process of another user can enter and read it.
        fs::permissions(dir, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                 fs::perms::others_read | fs::perms::others_exec);
        // The number runs from 0 to 96 and starts over, so about 298,000 bytes repeat themselves
        // closely and shrink well.
        for (int i = 0; i < 20000; ++i) data += "level " + std::to_string(i % 97) + " cells;";
        WriteFile(dir / "root/configuration.json", config);
        WriteFile(dir / "root/distribution.json", R"({"v": 2, "banners": []})");
        WriteFile(dir / "root/moregame.json", R"([{"id": 1, "name": "knotway"}])");
        WriteFile(dir / "root/icons/knotway.png", "\x89PNG" + NoiseBytes(500));
        WriteFile(dir / "root/gif/promo1.gif", gif);
        WriteFile(dir / "root/index.html", "<!doctype html><script src=index.js></script>\n");
        WriteFile(dir / "root/index.js", "console.log('the page');\n");
        WriteFile(dir / "root/worker.3f9a2b1c.js", "console.log('a build of the worker');\n");
        WriteFile(dir / "root/index.data", data);
        WriteFile(dir / "outside.png", "a file beside the folder");
        // The target is a full path one level above root, so following the link leaves the served
        // folder although the link itself lies inside it.
        fs::create_symlink(dir / "outside.png", dir / "root/icons/out.png");
        // A relative target is resolved from the link's own folder: root/icons/../gif/promo1.gif
        // is root/gif/promo1.gif, still inside the root.
        fs::create_symlink("../gif/promo1.gif", dir / "root/icons/alias.png");
        fs::create_directories(dir / "root/icons/dir.png");
        // Opening a FIFO for reading normally blocks until a writer comes, so a server that simply
        // opened it would hang on this name.
        mkfifo((dir / "root/icons/fifo.png").c_str(), 0644);
        // Sets 0644 whatever the umask was. Links are skipped first because is_regular_file looks
        // through them to the target; the FIFO is not a regular file and stays as it was made.
        for (const auto& entry : fs::recursive_directory_iterator(dir))
            if (!entry.is_symlink() && entry.is_regular_file())
                fs::permissions(entry.path(), fs::perms::owner_read | fs::perms::owner_write |
                                                  fs::perms::group_read | fs::perms::others_read);
    }
    ~Folder() {
        // The error_code overload keeps a failed cleanup from throwing out of the destructor.
        // Links are removed as links, without touching their targets.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    std::string Root() const { return (dir / "root").string(); }
};

inline std::string Gunzip(const std::string& in) {
    z_stream z{};
    // 15 is the largest window and the added 16 makes zlib accept a gzip header and nothing else,
    // so a bare zlib stream gives the failure text too.
    if (inflateInit2(&z, 15 + 16) != Z_OK) return "<not gzip>";
    std::string out;
    char buffer[65536];
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
    z.avail_in = static_cast<uInt>(in.size());
    int status = Z_OK;
    // Goes on while inflate makes progress. Input cut short ends in Z_BUF_ERROR and damaged input
    // in Z_DATA_ERROR; neither is Z_STREAM_END, so what was unpacked so far is dropped for the
    // failure text.
    while (status == Z_OK) {
        z.next_out = reinterpret_cast<Bytef*>(buffer);
        z.avail_out = sizeof buffer;
        status = inflate(&z, Z_NO_FLUSH);
        out.append(buffer, sizeof buffer - z.avail_out);
    }
    inflateEnd(&z);
    return status == Z_STREAM_END ? out : "<not gzip>";
}

// The caller owns the returned descriptor and closes it; -1 means that nothing accepted the
// connection. SOCK_CLOEXEC keeps it from leaking into a child started meanwhile.
inline int Connect(int port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// What a raw request got back, read until the server closed the connection or `seconds` passed.
struct RawAnswer {
    std::string bytes;
    bool closed = false;  // the server ended the connection (not the wait)
    int Status() const {
        // rfind from position 0 is a prefix test, and 9 is the length of that prefix: "HTTP/1.1
        // 206 Partial Content" gives 206. Without a status line the result is 0.
        return bytes.rfind("HTTP/1.1 ", 0) == 0 ? std::atoi(bytes.c_str() + 9) : 0;
    }
    // The name is compared with its case, and the first match wins. An absent header and an empty
    // one both give an empty string.
    std::string Header(const std::string& name) const {
        const std::size_t end = bytes.find("\r\n\r\n");
        std::istringstream lines(bytes.substr(0, end));
        std::string line;
        while (std::getline(lines, line)) {
            if (line.size() > name.size() && line.compare(0, name.size(), name) == 0 &&
                line[name.size()] == ':') {
                std::string value = line.substr(name.size() + 1);
                value.erase(0, value.find_first_not_of(' '));
                // Lines are split at the line feed, which leaves the carriage return on each but
                // the last, whose own was cut off with the blank line.
                if (!value.empty() && value.back() == '\r') value.pop_back();
                return value;
            }
        }
        return {};
    }
    std::string Body() const {
        const std::size_t end = bytes.find("\r\n\r\n");
        return end == std::string::npos ? std::string() : bytes.substr(end + 4);
    }
    // More than one means that the server took bytes of the request's body for a further request.
    int Answers() const {  // status lines in what came back
        int n = 0;
        for (std::size_t at = bytes.find("HTTP/1.1 "); at != std::string::npos;
             at = bytes.find("HTTP/1.1 ", at + 1))
            ++n;
        return n;
    }
};

// Reads until the server closes the connection, or (not `untilClosed`) one whole answer came.
inline RawAnswer Raw(int port, const std::string& request, bool untilClosed = false,
                     double seconds = 3) {
    RawAnswer answer;
    const int fd = Connect(port);
    // Without a connection the answer stays empty: Status is 0 and closed is false.
    if (fd < 0) return answer;
    ::send(fd, request.data(), request.size(), MSG_NOSIGNAL);
    const auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
    char buffer[65536];
    while (Clock::now() < deadline) {
        pollfd p{fd, POLLIN, 0};
        // Waiting in slices of 50 ms lets the loop look at the deadline again even when the server
        // sends nothing.
        if (::poll(&p, 1, 50) <= 0) continue;
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        // Zero is an orderly end; an error such as a reset counts as closed as well.
        if (n <= 0) {
            answer.closed = true;
            break;
        }
        answer.bytes.append(buffer, static_cast<std::size_t>(n));
        const std::string length = answer.Header("Content-Length");
        // Body is empty until the blank line has come, so a half-received header block does not
        // satisfy a length above zero. An answer without Content-Length, or one to HEAD, is read
        // until the close or the deadline.
        if (!untilClosed && !length.empty() && answer.Body().size() >= std::stoull(length)) break;
    }
    ::close(fd);
    return answer;
}

// Binding to port 0 lets the kernel choose, and getsockname tells what it chose. The socket is
// closed before returning so that the program under test can bind the port; the number is not
// reserved.
inline int FreePort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    return ntohs(address.sin_port);
}

// A command run with its standard output and error going to files of `dir`.
struct Process {
    pid_t pid = -1;
    fs::path out, err;
    int exitCode = -1;

    Process(const std::vector<std::string>& argv, const fs::path& dir, const std::string& tag) {
        out = dir / (tag + ".out");
        err = dir / (tag + ".err");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        std::vector<char*> args;
        // The pointers lead into the strings of argv, which stay alive until posix_spawn has
        // returned; the list has to end with a null.
        for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        // posix_spawn does not search PATH, so the first argument has to be a path to the program.
        // After a failure pid is -1, which turns Wait and Stop into no-ops.
        if (posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ) != 0) pid = -1;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~Process() { Stop(); }
    // Two copies would both signal and wait for the same pid.
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    // Waits up to `seconds` for the command to end; its exit code, or -1 while it runs.
    int Wait(double seconds) {
        const auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
        // A remembered exit code skips the loop, so the child is collected once and later calls
        // return the same code.
        while (pid > 0 && exitCode < 0) {
            int status = 0;
            if (::waitpid(pid, &status, WNOHANG) == pid) {
                // A child ended by a signal is reported as shells do: SIGTERM, number 15, gives
                // 143.
                exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
                break;
            }
            // Checked after a try, so a wait of 0 seconds still looks once.
            if (Clock::now() >= deadline) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return exitCode;
    }
    // Asks with SIGTERM, gives the child five seconds, then kills it and waits again so that no
    // zombie stays. Once the exit code is known nothing is sent, since the pid may by then belong
    // to another process.
    void Stop() {
        if (pid > 0 && exitCode < 0) {
            ::kill(pid, SIGTERM);
            if (Wait(5) < 0) {
                ::kill(pid, SIGKILL);
                Wait(5);
            }
        }
    }
    std::string Out() const { return ReadFile(out); }
    std::string Err() const { return ReadFile(err); }
    // A line of /proc/PID/status in kB (VmRSS, VmHWM), 0 when unknown.
    long StatusKb(const std::string& key) const {
        // In a line such as "VmRSS:    5120 kB" the number is read from just after the colon: atol
        // skips the blanks and stops at the unit, giving 5120.
        std::ifstream in("/proc/" + std::to_string(pid) + "/status");
        std::string line;
        while (std::getline(in, line))
            if (line.rfind(key + ":", 0) == 0) return std::atol(line.c_str() + key.size() + 1);
        return 0;
    }
};

// Waits until something answers on the loopback port.
inline bool WaitForPort(int port, double seconds = 10) {
    const auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
    while (Clock::now() < deadline) {
        // The connection is the whole probe: it is closed without sending a byte, so the server
        // sees a client that asks for nothing.
        const int fd = Connect(port);
        if (fd >= 0) {
            ::close(fd);
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

}  // namespace maker_test
