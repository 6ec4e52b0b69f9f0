#pragma once
// The maker's server for a desktop run: answers the game's configuration, ad distribution,
// more-games list, icon and promotion GIF requests from the files of one folder (the layout is
// written in docs/maker-server.md). Files are read at each request, so edits show at once.
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace maker_server {

class MakerServer {
  public:
    MakerServer();
    ~MakerServer();
    MakerServer(const MakerServer&) = delete;
    MakerServer& operator=(const MakerServer&) = delete;

    // Serves `root` on host:port from a thread of its own (port 0: a free one). The port
    // taken, or 0 when the address cannot be bound (a reason in *error).
    int Start(const std::string& root, const std::string& host, int port, std::string* error);
    // Serves in the calling thread until Stop (the command's way).
    bool Run(const std::string& root, const std::string& host, int port, std::string* error);
    void Stop();
    // The address the game takes as its configuration server, "http://host:port/".
    std::string BaseAddress() const;

  private:
    void Routes();
    std::string root_;
    std::string host_;
    int port_ = 0;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
};

// The folder's file for a request path, or empty when the path is not one the game asks for
// (nor one of its web page's files) or names a file outside the folder's layout.
std::string FileForPath(const std::string& requestPath);

}  // namespace maker_server
