#include "maker_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <httplib.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/sendfile.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <ctime>
#include <deque>
#include <filesystem>
#include <iostream>
#include <mutex>
#include <vector>

namespace maker_server {

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// A plain file name, the game's icon-name rule: ASCII letters, digits, '-', '_' and '.', not
// starting with '.', at most 128 characters.
bool PlainName(const std::string& name) {
    if (name.empty() || name.size() > 128 || name.front() == '.') return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        return letter || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.';
    });
}

// A product, market or version segment: letters, digits, '-' and '_'.
bool Word(const std::string& segment) {
    // all_of is true for an empty range, so emptiness needs its own test.
    return !segment.empty() && std::all_of(segment.begin(), segment.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
    });
}

// "/a/b/c" -> {"a", "b", "c"}; empty segments are kept, so "//" never matches a route.
std::vector<std::string> Segments(const std::string& path) {
    std::vector<std::string> out;
    if (path.empty() || path.front() != '/') return out;
    std::size_t start = 1;
    while (true) {
        const std::size_t slash = path.find('/', start);
        // On the last segment the count is npos, which takes the rest: "/a/" gives {"a", ""} and
        // so fails a route of one segment.
        out.push_back(path.substr(start, slash == std::string::npos ? slash : slash - start));
        if (slash == std::string::npos) return out;
        start = slash + 1;
    }
}

std::string Extension(const std::string& file) {
    return fs::path(file).extension().string();
}

std::string ContentType(const std::string& file) {
    const std::string ext = Extension(file);
    if (ext == ".json") return "application/json; charset=utf-8";
    if (ext == ".png") return "image/png";
    if (ext == ".gif") return "image/gif";
    if (ext == ".html") return "text/html; charset=utf-8";
    if (ext == ".js") return "text/javascript; charset=utf-8";
    if (ext == ".wasm") return "application/wasm";  // the browser compiles it as it arrives
    if (ext == ".jpg" || ext == ".jpeg") return "image/jpeg";
    if (ext == ".svg") return "image/svg+xml";
    if (ext == ".webmanifest") return "application/manifest+json";
    return "application/octet-stream";
}

// A name whose part before the extension is a hash of the content: "NAME.HEX.EXT", with 8 or
// more hex digits.
bool ContentHashed(const std::string& file) {
    const fs::path stem = fs::path(file).stem();
    const std::string hash = stem.extension().string();
    return hash.size() > 8 && std::all_of(hash.begin() + 1, hash.end(), [](char c) {
               return std::isxdigit(static_cast<unsigned char>(c)) != 0;
           });
}

// Text, JSON, the page's code and its packed data shrink several times; images do not.
bool Compressible(const std::string& file) {
    const std::string ext = Extension(file);
    return ext == ".json" || ext == ".js" || ext == ".wasm" || ext == ".data" || ext == ".html" ||
           ext == ".svg" || ext == ".webmanifest";
}

std::string HttpDate(std::time_t when) {
    std::tm tm{};
    gmtime_r(&when, &tm);
    char text[40];
    std::strftime(text, sizeof text, "%a, %d %b %Y %H:%M:%S GMT", &tm);
    return text;
}

// "Sun, 06 Nov 1994 08:49:37 GMT"; -1 for anything else.
std::time_t ParseHttpDate(const std::string& text) {
    std::tm tm{};
    const char* end = strptime(text.c_str(), "%a, %d %b %Y %H:%M:%S GMT", &tm);
    if (end == nullptr || *end != '\0') return -1;
    return timegm(&tm);
}

bool Space(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// Whether a client's Accept-Encoding takes gzip (present, and not with q=0).
bool AcceptsGzip(const std::string& accept) {
    std::size_t start = 0;
    while (start <= accept.size()) {
        std::size_t comma = accept.find(',', start);
        if (comma == std::string::npos) comma = accept.size();
        std::string item = accept.substr(start, comma - start);
        start = comma + 1;
        const std::size_t semi = item.find(';');
        std::string name = item.substr(0, semi);
        name.erase(std::remove_if(name.begin(), name.end(), Space), name.end());
        std::transform(name.begin(), name.end(), name.begin(), [](char c) {
            return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        });
        if (name != "gzip" && name != "*") continue;
        if (semi == std::string::npos) return true;
        std::string params = item.substr(semi + 1);
        params.erase(std::remove_if(params.begin(), params.end(), Space), params.end());
        if (params.rfind("q=", 0) != 0) return true;
        return std::strtod(params.c_str() + 2, nullptr) > 0;
    }
    return false;
}

// Whether an If-None-Match list names `etag` (compared weakly, as for GET) or is "*".
bool EtagListMatches(const std::string& list, const std::string& etag) {
    auto bare = [](std::string tag) {
        if (tag.rfind("W/", 0) == 0) tag.erase(0, 2);
        return tag;
    };
    std::size_t start = 0;
    while (start < list.size()) {
        std::size_t comma = list.find(',', start);
        if (comma == std::string::npos) comma = list.size();
        std::string tag = list.substr(start, comma - start);
        tag.erase(std::remove_if(tag.begin(), tag.end(), Space), tag.end());
        if (tag == "*" || bare(tag) == bare(etag)) return true;
        start = comma + 1;
    }
    return false;
}

// A file of the folder, opened: its descriptor closes with the last answer that reads it.
struct OpenFile {
    int fd = -1;
    long long size = 0;
    std::time_t mtime = 0;
    long long mtimeNs = 0;
    ~OpenFile() {
        if (fd >= 0) ::close(fd);
    }
    std::string Etag(const char* suffix) const {
        char text[64];
        std::snprintf(text, sizeof text, "\"%llx-%llx%s\"", static_cast<unsigned long long>(size),
                      static_cast<unsigned long long>(mtimeNs), suffix);
        return text;
    }
};

// Opens `relative` under `realRoot` (a real path) when the file it reaches, every link
// followed, lies inside the root and is a regular file; else null with the reason. The file's
// real path is read from the opened descriptor, so a link swapped in meanwhile changes nothing.
std::shared_ptr<OpenFile> OpenInside(const std::string& realRoot, const std::string& relative,
                                     std::string* reason) {
    auto file = std::make_shared<OpenFile>();
    // Non-blocking, so that a FIFO's open does not wait for a writer (reads of a regular file
    // are not affected).
    file->fd = ::open((realRoot + "/" + relative).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (file->fd < 0) {
        *reason = errno == ENOENT ? "no such file"
                                  : std::string("cannot be opened: ") + std::strerror(errno);
        return nullptr;
    }
    char real[4096];
    const std::string link = "/proc/self/fd/" + std::to_string(file->fd);
    const ssize_t n = ::readlink(link.c_str(), real, sizeof real);
    if (n <= 0 || static_cast<std::size_t>(n) >= sizeof real ||
        std::string(real, static_cast<std::size_t>(n))
                .compare(0, realRoot.size() + 1, realRoot + "/") != 0) {
        *reason = "its real path is outside the folder";
        return nullptr;
    }
    struct stat st {};
    if (::fstat(file->fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        *reason = S_ISDIR(st.st_mode) ? "a folder, not a file" : "not a regular file";
        return nullptr;
    }
    file->size = static_cast<long long>(st.st_size);
    file->mtime = st.st_mtim.tv_sec;
    file->mtimeNs = static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
    return file;
}

constexpr std::size_t kKeepAliveRequests = 1000;  // on one connection, before it is closed
constexpr std::size_t kPiece = 64 * 1024;  // read from disk and written to the socket at a time

// File bytes go to the socket without passing through the server's memory: a write of the
// HTTP library from inside this window (never read or written, so it takes no memory) is sent
// from the file the connection points it at.
alignas(64) char fileWindow[1 << 20];

bool SendPiece(const OpenFile& file, std::size_t offset, std::size_t length,
               httplib::DataSink& sink);

// The whole file gzip-compressed as it is read, sent in chunks.
struct GzipStream {
    std::shared_ptr<OpenFile> file;
    z_stream z{};
    bool started = false;
    long long readAt = 0;
    std::vector<char> in, out;
    ~GzipStream() {
        if (started) deflateEnd(&z);
    }
    bool Next(httplib::DataSink& sink) {
        if (!started) {
            // Window 2^15 with the gzip wrapper (15 + 16); memory level 8: 256 KB of state.
            if (deflateInit2(&z, 6, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
                return false;
            started = true;
            in.resize(kPiece);
            out.resize(kPiece);
        }
        const ssize_t n = ::pread(file->fd, in.data(), kPiece, static_cast<off_t>(readAt));
        if (n < 0) return false;
        readAt += n;
        const bool last = n == 0 || readAt >= file->size;
        z.next_in = reinterpret_cast<Bytef*>(in.data());
        z.avail_in = static_cast<uInt>(n);
        int status = Z_OK;
        do {
            z.next_out = reinterpret_cast<Bytef*>(out.data());
            z.avail_out = static_cast<uInt>(out.size());
            status = deflate(&z, last ? Z_FINISH : Z_NO_FLUSH);
            const std::size_t produced = out.size() - z.avail_out;
            if (produced > 0 && !sink.write(out.data(), produced)) return false;
        } while (z.avail_out == 0 || (last && status != Z_STREAM_END));
        if (last) sink.done();
        return true;
    }
};

// Ranges apart from each other, as one multipart answer: each part's headers, then its bytes.
void SendParts(httplib::Response& res, std::shared_ptr<OpenFile> file,
               const std::vector<ByteRange>& ranges, const std::string& type) {
    struct Part {
        std::string text;  // sent as it is when `length` is 0
        long long offset = 0, length = 0;
    };
    auto parts = std::make_shared<std::vector<Part>>();
    const std::string boundary = "strandix-part-" + file->Etag("").substr(1, 12);
    for (const ByteRange& r : ranges) {
        parts->push_back({"\r\n--" + boundary + "\r\nContent-Type: " + type +
                              "\r\nContent-Range: bytes " + std::to_string(r.first) + "-" +
                              std::to_string(r.last) + "/" + std::to_string(file->size) +
                              "\r\n\r\n",
                          0, 0});
        parts->push_back({"", r.first, r.last - r.first + 1});
    }
    parts->push_back({"\r\n--" + boundary + "--\r\n", 0, 0});
    std::size_t total = 0;
    for (const Part& p : *parts) total += p.length > 0 ? p.length : p.text.size();
    res.set_content_provider(
        total, "multipart/byteranges; boundary=" + boundary,
        [file, parts](std::size_t offset, std::size_t, httplib::DataSink& sink) {
            for (const Part& p : *parts) {
                const std::size_t size = p.length > 0 ? p.length : p.text.size();
                if (offset >= size) {
                    offset -= size;
                    continue;
                }
                if (p.length == 0) return sink.write(p.text.data() + offset, size - offset);
                return SendPiece(*file, p.offset + offset, size - offset, sink);
            }
            return false;
        });
}

// One request's state beside the HTTP library's: filled while its headers stream in, read by
// the answer and the log line.
class ConnectionStream;

struct Exchange {
    Clock::time_point started;
    ConnectionStream* stream = nullptr;
    httplib::Request* request = nullptr;
    std::string acceptEncoding;
    std::string reason;  // why the answer is an error, for the log
    bool headersTooLong = false;
    bool headersTimedOut = false;
    bool closeAfter = false;  // a declared body is never read: the connection ends after it
    std::size_t written = 0;  // bytes sent for this request (status line, headers and body)
};

thread_local Exchange* current = nullptr;

// The connection as the HTTP library reads and writes it: buffered reads, every wait bounded,
// and while a request's headers come in, their size and time limited.
class ConnectionStream : public httplib::Stream {
  public:
    ConnectionStream(int fd, const std::atomic<bool>& stopping) : fd_(fd), stopping_(stopping) {}

    void BeginHeaders(Exchange* exchange, Clock::time_point deadline) {
        exchange_ = exchange;
        headerDeadline_ = deadline;
        headerBytes_ = 0;
        inHeaders_ = true;
    }
    void EndHeaders() { inHeaders_ = false; }

    // Waits until a request's first byte can be read, for at most until `deadline`.
    bool WaitForRequest(Clock::time_point deadline) {
        return begin_ < end_ || Wait(POLLIN, deadline);
    }

    bool is_readable() const override {
        return begin_ < end_ || const_cast<ConnectionStream*>(this)->Wait(POLLIN, ReadDeadline());
    }
    bool is_writable() const override {
        return const_cast<ConnectionStream*>(this)->Wait(POLLOUT, Clock::now() + kStallTime);
    }

    ssize_t read(char* ptr, size_t size) override {
        if (begin_ == end_) {
            ssize_t n = ::recv(fd_, buffer_, sizeof buffer_, MSG_DONTWAIT);
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
                if (!Wait(POLLIN, ReadDeadline())) {
                    // Headers have as long as a stalled read: either way, too slow.
                    if (inHeaders_ && exchange_) exchange_->headersTimedOut = true;
                    return -1;
                }
                n = ::recv(fd_, buffer_, sizeof buffer_, MSG_DONTWAIT);
            }
            if (n <= 0) return n < 0 ? -1 : 0;
            begin_ = 0;
            end_ = static_cast<std::size_t>(n);
        }
        std::size_t take = std::min(size, end_ - begin_);
        if (inHeaders_) {
            if (headerBytes_ + take > kMaxHeaderBytes) {
                if (exchange_) exchange_->headersTooLong = true;
                return -1;
            }
            headerBytes_ += take;
        }
        std::memcpy(ptr, buffer_ + begin_, take);
        begin_ += take;
        return static_cast<ssize_t>(take);
    }

    ssize_t write(const char* ptr, size_t size) override {
        ssize_t n = Send(ptr, size);
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (!Wait(POLLOUT, Clock::now() + kStallTime)) return -1;
            n = Send(ptr, size);
        }
        if (n <= 0) return -1;  // 0 from a file cut short: the answer cannot be finished
        if (exchange_) exchange_->written += static_cast<std::size_t>(n);
        return n;
    }

    // Points the file window at `fd` from `offset` (-1: at nothing).
    void PointWindowAt(int fd, off_t offset) {
        windowFile_ = fd;
        windowOffset_ = offset;
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        Address(::getpeername, ip, port);
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        Address(::getsockname, ip, port);
    }
    socket_t socket() const override { return fd_; }

  private:
    ssize_t Send(const char* ptr, size_t size) {
        if (windowFile_ >= 0 && ptr >= fileWindow && ptr < fileWindow + sizeof fileWindow) {
            off_t at = windowOffset_ + (ptr - fileWindow);
            return ::sendfile(fd_, windowFile_, &at, size);
        }
        return ::send(fd_, ptr, size, MSG_NOSIGNAL | MSG_DONTWAIT);
    }

    Clock::time_point ReadDeadline() const {
        const Clock::time_point stall = Clock::now() + kStallTime;
        return inHeaders_ ? std::min(stall, headerDeadline_) : stall;
    }

    // Polls in short slices, so that a stopping server lets go of its connections at once.
    bool Wait(short events, Clock::time_point deadline) {
        while (!stopping_) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() <= 0) return false;
            pollfd p{fd_, events, 0};
            const int ready =
                ::poll(&p, 1, static_cast<int>(std::min<long long>(left.count(), 100)));
            if (ready > 0) return true;
            if (ready < 0 && errno != EINTR) return false;
        }
        return false;
    }

    template <class Getter>
    void Address(Getter getter, std::string& ip, int& port) const {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        ip.clear();
        port = 0;
        if (getter(fd_, reinterpret_cast<sockaddr*>(&address), &length) != 0) return;
        char text[INET6_ADDRSTRLEN] = {};
        if (address.ss_family == AF_INET) {
            const auto* in = reinterpret_cast<const sockaddr_in*>(&address);
            ::inet_ntop(AF_INET, &in->sin_addr, text, sizeof text);
            port = ntohs(in->sin_port);
        } else if (address.ss_family == AF_INET6) {
            const auto* in = reinterpret_cast<const sockaddr_in6*>(&address);
            ::inet_ntop(AF_INET6, &in->sin6_addr, text, sizeof text);
            port = ntohs(in->sin6_port);
        }
        ip = text;
    }

    int fd_;
    const std::atomic<bool>& stopping_;
    Exchange* exchange_ = nullptr;
    int windowFile_ = -1;
    off_t windowOffset_ = 0;
    Clock::time_point headerDeadline_{};
    std::size_t headerBytes_ = 0;
    bool inHeaders_ = false;
    char buffer_[4096];
    std::size_t begin_ = 0, end_ = 0;
};

// Sends up to `length` bytes of the file from `offset`: straight from the file to the socket
// on a connection, else read through a buffer.
bool SendPiece(const OpenFile& file, std::size_t offset, std::size_t length,
               httplib::DataSink& sink) {
    if (current && current->stream) {
        current->stream->PointWindowAt(file.fd, static_cast<off_t>(offset));
        const bool ok = sink.write(fileWindow, std::min(length, sizeof fileWindow));
        current->stream->PointWindowAt(-1, 0);
        return ok;
    }
    std::vector<char> buffer(std::min(length, kPiece));
    const ssize_t n = ::pread(file.fd, buffer.data(), buffer.size(), static_cast<off_t>(offset));
    return n > 0 && sink.write(buffer.data(), static_cast<std::size_t>(n));
}

// Workers made as connections come, up to kMaxWorkers; a connection past that waits for one.
class Workers : public httplib::TaskQueue {
  public:
    void enqueue(std::function<void()> fn) override {
        std::unique_lock<std::mutex> lock(mutex_);
        jobs_.push_back(std::move(fn));
        waiting_ = jobs_.size();
        // A worker woken but not yet running still counts as idle: compare with the queue.
        if (jobs_.size() > idle_ && threads_.size() < kMaxWorkers) {
            threads_.emplace_back([this] { Work(); });
            workers_ = threads_.size();
        } else {
            wake_.notify_one();
        }
    }
    void shutdown() override {
        {
            std::unique_lock<std::mutex> lock(mutex_);
            done_ = true;
        }
        wake_.notify_all();
        for (auto& t : threads_) t.join();
    }
    // Whether connections wait for a worker with no more to be made: kept-alive connections
    // are then closed after their answer, to make room.
    bool Full() const { return waiting_ > 0 && workers_ >= kMaxWorkers; }

  private:
    void Work() {
        std::unique_lock<std::mutex> lock(mutex_);
        while (true) {
            if (jobs_.empty()) {
                if (done_) return;
                ++idle_;
                wake_.wait(lock, [this] { return done_ || !jobs_.empty(); });
                --idle_;
                continue;
            }
            std::function<void()> job = std::move(jobs_.front());
            jobs_.pop_front();
            waiting_ = jobs_.size();
            lock.unlock();
            job();
            lock.lock();
        }
    }
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    std::vector<std::thread> threads_;
    std::size_t idle_ = 0;
    std::atomic<std::size_t> waiting_{0};  // read on every request without the lock
    std::atomic<std::size_t> workers_{0};
    bool done_ = false;
};

const char* ReasonPhrase(int status) {
    switch (status) {
        case 304:
            return "not modified";
        case 400:
            return "bad request";
        case 414:
            return "request line too long";
        case 404:
            return "not found";
        case 405:
            return "method not allowed";
        case 408:
            return "request headers not sent in time";
        case 413:
            return "request body too large";
        case 416:
            return "range not satisfiable";
        case 431:
            return "request headers too large";
        default:
            return "error";
    }
}

}  // namespace

std::string FileForPath(const std::string& requestPath) {
    // The game's web page (scripts/web.sh serves its build folder): the files at the top of
    // the folder that a page is made of.
    if (requestPath.empty() || requestPath.front() != '/') return {};
    if (requestPath == "/") return "index.html";
    const std::string top = requestPath.substr(1);
    if (top.find('/') == std::string::npos && PlainName(top)) {
        const std::string ext = Extension(top);
        for (const char* page : {".html", ".js", ".wasm", ".data", ".svg", ".webmanifest"})
            if (ext == page) return top;
    }
    // The game's paths, with the product and market segments it sends.
    const std::vector<std::string> p = Segments(requestPath);
    auto is = [&](std::size_t k, const char* word) { return p.size() > k && p[k] == word; };
    if (is(0, "client")) {
        if (p.size() == 4 && is(1, "configitem") && Word(p[2]) && Word(p[3]))
            return "configuration.json";
        if (p.size() == 6 && is(1, "versionitem") && is(2, "v2") && Word(p[3]) && Word(p[4]) &&
            Word(p[5]))
            return "distribution.json";
        if (p.size() == 4 && is(1, "versionitemTest") && Word(p[2]) && Word(p[3]))
            return "distribution-test.json";
        return {};
    }
    if (p.size() == 3 && is(0, "utilpro") && PlainName(p[2])) {
        if (is(1, "more")) return p[2] == "moregame.json" ? "moregame.json" : "icons/" + p[2];
        if (is(1, "gif")) return "gif/" + p[2];
    }
    return {};
}

std::string CacheControlFor(const std::string& file) {
    // The maker's JSON: a changed configuration reaches players within a minute, even through
    // one shared cache (a CDN) in front of the browser's or the game's own.
    if (Extension(file) == ".json") return "public, max-age=30";
    // Icons and promotions: a replaced picture shows within the hour.
    if (file.rfind("icons/", 0) == 0 || file.rfind("gif/", 0) == 0) return "public, max-age=3600";
    // A page file named by its content ("index.3f9a2b1c.wasm": a new build, a new name) never
    // changes: kept for a year, not asked about again.
    if (ContentHashed(file)) return "public, max-age=31536000, immutable";
    // The page's other files keep their names from build to build: the browser keeps them and
    // asks each time whether they changed (a 304 when not).
    return "no-cache";
}

std::string EscapeForLog(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (b <= 0x20 || b >= 0x7f || c == '\\' || c == '"') {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02x", b);
            out += hex;
        } else {
            out += c;
        }
    }
    return out;
}

bool ResolveRanges(std::vector<ByteRange>& ranges, long long size) {
    if (ranges.size() > kMaxRanges) return false;
    std::vector<ByteRange> resolved;
    for (ByteRange r : ranges) {
        if (r.first < 0) {  // the last `last` bytes
            if (r.last <= 0 || size == 0) continue;
            r.first = std::max(0LL, size - r.last);
            r.last = size - 1;
        } else {
            if (r.first >= size) continue;
            r.last = r.last < 0 ? size - 1 : std::min(r.last, size - 1);
        }
        resolved.push_back(r);
    }
    std::sort(resolved.begin(), resolved.end(),
              [](const ByteRange& a, const ByteRange& b) { return a.first < b.first; });
    ranges.clear();
    for (const ByteRange& r : resolved) {
        if (!ranges.empty() && r.first <= ranges.back().last + 1)
            ranges.back().last = std::max(ranges.back().last, r.last);
        else
            ranges.push_back(r);
    }
    return !ranges.empty();
}

// The HTTP library's server, with its connections run here: every wait bounded, headers
// limited in size and time, workers made as clients come, and every request answered by
// Answer below (the library's own routing, file serving and compression are not used).
class MakerServer::Listener : public httplib::Server {
  public:
    explicit Listener(MakerServer& owner) : owner_(owner) {
        new_task_queue = [this] {
            workers_ = new Workers;
            return workers_;
        };
        // SO_REUSEADDR only: a second server on a port in use fails to bind.
        set_socket_options([](socket_t sock) {
            int yes = 1;
            ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        });
        set_payload_max_length(kMaxBodyBytes);
        set_keep_alive_max_count(kKeepAliveRequests);
        set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
            Answer(req, res);
            return HandlerResponse::Handled;
        });
        set_error_handler(HandlerWithResponse([](const httplib::Request&, httplib::Response& res) {
            // The library answers 400 to headers cut off; say why they were.
            if (current && current->headersTooLong) res.status = 431;
            if (current && current->headersTimedOut) res.status = 408;
            if (res.status == 431 || res.status == 408) res.set_header("Connection", "close");
            if (current && current->reason.empty()) current->reason = ReasonPhrase(res.status);
            return HandlerResponse::Unhandled;
        }));
        set_logger([this](const httplib::Request& req, const httplib::Response& res) {
            if (current) Log(req.method, req.path, res.status, *current);
        });
    }

    void SetLog(std::function<void(const std::string&)> log) { log_ = std::move(log); }

    bool BindTo(const std::string& host, int port, int* taken, std::string* error) {
        errno = 0;
        const int got = port == 0 ? bind_to_any_port(host) : (bind_to_port(host, port) ? port : -1);
        if (got <= 0) {
            if (error)
                *error = errno == EADDRINUSE
                             ? "port " + std::to_string(port) + " on " + host + " is already in use"
                             : "cannot listen on " + host + ":" + std::to_string(port);
            return false;
        }
        // The library listens with a backlog of 5; a listening socket takes a new one.
        ::listen(svr_sock_, kBacklog);
        *taken = got;
        return true;
    }

    void StopServing() {
        stopping_ = true;
        stop();
    }

  private:
    bool process_and_close_socket(socket_t sock) override {
        const Clock::time_point accepted = Clock::now();
        int yes = 1;
        ::setsockopt(sock, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        ConnectionStream stream(sock, stopping_);
        bool ok = true;
        for (std::size_t served = 0; served < kKeepAliveRequests && svr_sock_ != INVALID_SOCKET;
             ++served) {
            // A new connection has kHeaderTime from its accept for its first request; a kept
            // one may idle as long before its next, then has as long again to send it.
            const Clock::time_point idleEnd = (served == 0 ? accepted : Clock::now()) + kHeaderTime;
            if (!stream.WaitForRequest(idleEnd)) break;
            Exchange exchange;
            exchange.started = Clock::now();
            exchange.stream = &stream;
            current = &exchange;
            stream.BeginHeaders(&exchange, served == 0 ? idleEnd : exchange.started + kHeaderTime);
            bool closed = false;
            const bool closeNow = workers_ && workers_->Full();
            ok = process_request(stream, closeNow, closed, [&](httplib::Request& req) {
                stream.EndHeaders();
                HeadersRead(req, exchange);
            });
            if (!ok && exchange.written == 0 &&
                (exchange.headersTooLong || exchange.headersTimedOut))
                Log("-", "-", exchange.headersTooLong ? 431 : 408, exchange);
            current = nullptr;
            // Headers that never ended leave the rest of them unread: nothing after can be
            // told apart from a request.
            const bool headersEnded = exchange.request != nullptr;
            if (!ok || closed || closeNow || exchange.closeAfter || !headersEnded) break;
        }
        ::shutdown(sock, SHUT_RDWR);
        ::close(sock);
        return ok;
    }

    // Called by the library once a request's headers are in, before it is answered.
    static void HeadersRead(httplib::Request& req, Exchange& exchange) {
        exchange.request = &req;
        // Encodings are chosen by Answer; the library must not compress a second time.
        exchange.acceptEncoding = req.get_header_value("Accept-Encoding");
        req.headers.erase("Accept-Encoding");
        // A body is never read: the bytes after the headers would be taken for a request.
        if (req.has_header("Content-Length") || req.has_header("Transfer-Encoding")) {
            exchange.closeAfter = true;
            req.headers.erase("Connection");
            req.headers.emplace("Connection", "close");
        }
    }

    void Answer(const httplib::Request& req, httplib::Response& res) {
        Exchange& x = *current;
        httplib::Request& mutableRequest = *x.request;
        std::vector<ByteRange> ranges;
        for (const auto& r : mutableRequest.ranges) ranges.push_back({r.first, r.second});
        mutableRequest.ranges.clear();  // set again below only for a 206
        auto fail = [&](int status, const std::string& reason) {
            res.status = status;
            x.reason = reason;
            res.set_content(std::string(ReasonPhrase(status)) + "\n", "text/plain");
        };

        const std::string length = req.get_header_value("Content-Length");
        if (req.has_header("Transfer-Encoding") ||
            (!length.empty() && std::strtoull(length.c_str(), nullptr, 10) > kMaxBodyBytes))
            return fail(413, "request body over " + std::to_string(kMaxBodyBytes) + " bytes");
        const bool head = req.method == "HEAD";
        if (req.method != "GET" && !head) {
            res.set_header("Allow", "GET, HEAD");
            return fail(405, "only GET and HEAD are answered");
        }
        const std::string name = FileForPath(req.path);
        if (name.empty()) return fail(404, "not a path of the folder's layout");
        std::string why;
        std::shared_ptr<OpenFile> file = OpenInside(owner_.realRoot_, name, &why);
        if (!file) return fail(404, name + ": " + why);

        // The representation: the file itself, its precompressed copy beside it, or the file
        // compressed as it is sent. A range is always served from the file itself.
        const bool compressible = Compressible(name);
        const bool gzip = compressible && ranges.empty() && AcceptsGzip(x.acceptEncoding);
        std::shared_ptr<OpenFile> packed;
        if (gzip) {
            std::string ignored;
            packed = OpenInside(owner_.realRoot_, name + ".gz", &ignored);
            if (packed && packed->mtimeNs < file->mtimeNs) packed.reset();  // older: stale
        }
        const std::string etag = !gzip    ? file->Etag("")
                                 : packed ? packed->Etag("-gz")
                                          : file->Etag("-z");
        res.set_header("ETag", etag);
        res.set_header("Last-Modified", HttpDate(file->mtime));
        res.set_header("Cache-Control", CacheControlFor(name));
        if (compressible) res.set_header("Vary", "Accept-Encoding");

        const std::string noneMatch = req.get_header_value("If-None-Match");
        const std::time_t since = ParseHttpDate(req.get_header_value("If-Modified-Since"));
        if (noneMatch.empty() ? since >= 0 && file->mtime <= since
                              : EtagListMatches(noneMatch, etag)) {
            res.status = 304;
            x.reason = "";
            return;
        }
        const std::string type = ContentType(name);
        if (gzip) {
            res.set_header("Content-Encoding", "gzip");
            res.status = 200;
            if (packed) {
                if (packed->size == 0) return res.set_content("", type);
                const long long size = packed->size;
                res.set_content_provider(
                    static_cast<std::size_t>(size), type,
                    [packed](std::size_t offset, std::size_t n, httplib::DataSink& sink) {
                        return SendPiece(*packed, offset, n, sink);
                    });
                return;
            }
            auto stream = std::make_shared<GzipStream>();
            stream->file = file;
            res.set_chunked_content_provider(type, [stream](std::size_t, httplib::DataSink& sink) {
                return stream->Next(sink);
            });
            return;
        }
        res.set_header("Accept-Ranges", "bytes");
        if (!ranges.empty()) {
            const std::string ifRange = req.get_header_value("If-Range");
            if (!ifRange.empty() && ifRange != etag && ifRange != HttpDate(file->mtime))
                ranges.clear();  // changed since the client's copy: the whole file
        }
        if (!ranges.empty()) {
            if (!ResolveRanges(ranges, file->size)) {
                res.set_header("Content-Range", "bytes */" + std::to_string(file->size));
                return fail(416, ranges.size() > kMaxRanges
                                     ? "more than " + std::to_string(kMaxRanges) + " ranges"
                                     : "no range inside the file");
            }
            res.status = 206;
            if (ranges.size() > 1) return SendParts(res, file, ranges, ContentType(name));
            mutableRequest.ranges.emplace_back(static_cast<ssize_t>(ranges[0].first),
                                               static_cast<ssize_t>(ranges[0].last));
        } else {
            res.status = 200;
        }
        if (file->size == 0) {
            res.set_content("", type);
            return;
        }
        res.set_content_provider(
            static_cast<std::size_t>(file->size), type,
            [file](std::size_t offset, std::size_t n, httplib::DataSink& sink) {
                return SendPiece(*file, offset, n, sink);
            });
    }

    void Log(const std::string& method, const std::string& path, int status, const Exchange& x) {
        const auto ms =
            std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - x.started);
        std::string line = "strandix-maker-server: " + EscapeForLog(method.empty() ? "-" : method) +
                           " " + EscapeForLog(path.empty() ? "-" : path) + " " +
                           std::to_string(status) + " " + std::to_string(x.written) + " B " +
                           std::to_string(ms.count()) + " ms";
        if (status >= 400 && !x.reason.empty()) line += " (" + x.reason + ")";
        log_(line);
    }

    MakerServer& owner_;
    Workers* workers_ = nullptr;  // owned by the library while it listens
    std::atomic<bool> stopping_{false};
    // One write per line: lines of answers made at the same time never mix.
    std::function<void(const std::string&)> log_ = [](const std::string& line) {
        const std::string whole = line + "\n";
        if (::write(2, whole.data(), whole.size()) < 0) {
        }  // a log that cannot be written is not the client's failure
    };
};

MakerServer::MakerServer() : server_(std::make_unique<Listener>(*this)) {}

// Stop must join first, since destroying a joinable std::thread terminates the program.
MakerServer::~MakerServer() {
    Stop();
}

void MakerServer::SetLog(std::function<void(const std::string&)> log) {
    server_->SetLog(std::move(log));
}

bool MakerServer::Bind(const std::string& root, const std::string& host, int port,
                       std::string* error) {
    root_ = root;
    host_ = host;
    std::error_code ec;
    realRoot_ = fs::canonical(root, ec).string();
    if (ec || !fs::is_directory(realRoot_)) {
        if (error) *error = root + " is not a folder";
        return false;
    }
    return server_->BindTo(host, port, &port_, error);
}

bool MakerServer::Serve() {
    return server_->listen_after_bind();
}

int MakerServer::Start(const std::string& root, const std::string& host, int port,
                       std::string* error) {
    if (!Bind(root, host, port, error)) {
        port_ = 0;
        return 0;
    }
    thread_ = std::thread([this] { Serve(); });
    // A stop before the loop runs would be lost and the join would wait for ever.
    while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return port_;
}

void MakerServer::Stop() {
    if (server_) server_->StopServing();
    if (thread_.joinable()) thread_.join();
}

std::string MakerServer::BaseAddress() const {
    const bool v6 = host_.find(':') != std::string::npos;  // "::1" is written "[::1]"
    return "http://" + (v6 ? "[" + host_ + "]" : host_) + ":" + std::to_string(port_) + "/";
}

}  // namespace maker_server
