#pragma once
// The maker's server: answers the game's configuration, ad distribution, more-games list, icon
// and promotion GIF requests, and the game's web page, from the files of one folder (the layout
// is written in docs/maker-server.md). Files are opened at each request, so edits show at once,
// and sent from disk in pieces, so memory does not grow with their size.
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace maker_server {

// What one client may take of the server. A client past a limit gets its error status and its
// connection closed; none of them waits on another.
inline constexpr std::size_t kMaxHeaderBytes = 16 * 1024;  // request line and headers
inline constexpr std::size_t kMaxBodyBytes = 64 * 1024;    // a declared request body
inline constexpr std::chrono::seconds kHeaderTime{5};      // to send the request line and headers
inline constexpr std::chrono::seconds kStallTime{5};       // a read or write that makes no progress
inline constexpr std::size_t kMaxRanges = 8;
inline constexpr std::size_t kMaxWorkers = 512;  // connections answered at the same time
inline constexpr int kBacklog = 1024;            // connections waiting to be accepted
inline constexpr int kDefaultPort = 8080;

class MakerServer {
  public:
    MakerServer();
    ~MakerServer();
    MakerServer(const MakerServer&) = delete;
    MakerServer& operator=(const MakerServer&) = delete;

    // Where request lines go (standard error unless set); set before Start or Run.
    void SetLog(std::function<void(const std::string&)> log);

    // Serves `root` on host:port from a thread of its own (port 0: a free one). The port
    // taken, or 0 when the address cannot be bound (a reason in *error).
    int Start(const std::string& root, const std::string& host, int port, std::string* error);
    // Binds host:port (a port in use is an error: two servers never share one). Then Serve.
    bool Bind(const std::string& root, const std::string& host, int port, std::string* error);
    // Serves in the calling thread until Stop (the command's way), after Bind.
    bool Serve();
    void Stop();
    // The address the game takes as its configuration server, "http://host:port/".
    std::string BaseAddress() const;

  private:
    class Listener;
    std::string root_;
    std::string realRoot_;  // every link resolved: what a served file's real path starts with
    std::string host_;
    int port_ = 0;
    std::unique_ptr<Listener> server_;
    std::thread thread_;
};

// The folder's file for a request path, or empty when the path is not one the game asks for
// (nor one of its web page's files) or names a file outside the folder's layout.
std::string FileForPath(const std::string& requestPath);

// The Cache-Control value for a file of the folder (FileForPath's answer).
std::string CacheControlFor(const std::string& file);

// A request path or any outside text made fit for one log line: control characters, spaces,
// backslashes and bytes past ASCII as \xNN.
std::string EscapeForLog(const std::string& text);

// A byte range asked for, as the HTTP library parses "first-last" (-1 where a side is left out).
struct ByteRange {
    long long first = -1;
    long long last = -1;
};
// The ranges resolved against a file of `size` bytes, sorted and merged where they overlap or
// touch. False when none can be served (the answer is 416): more than kMaxRanges asked for, or
// none that starts inside the file.
bool ResolveRanges(std::vector<ByteRange>& ranges, long long size);

}  // namespace maker_server
