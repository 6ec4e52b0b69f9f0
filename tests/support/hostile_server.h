#pragma once
// A local HTTP server that answers as a hostile maker server would, for the library's bounds:
//   /endless/...   an answer that never ends (64 KB chunks, as fast as it is read)
//   /loop/...      a redirect to itself, for ever
//   /drip/...      one byte a second, for ever
//   /size/N        N bytes of 'x'
// and any other path from the `files` table (path -> body). It runs on a thread of its own
// from construction to destruction, on a free loopback port.
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <map>
#include <string>
#include <thread>

namespace test_support {

class HostileServer {
  public:
    explicit HostileServer(std::map<std::string, std::string> files = {})
        : files_(std::move(files)) {
        server_.Get(R"(/endless/.*)",
                    [this](const httplib::Request&, httplib::Response& res) { Endless(res); });
        server_.Get(R"(/loop/(.*))", [this](const httplib::Request& req, httplib::Response& res) {
            ++redirects;
            res.set_redirect(req.path);
        });
        server_.Get(R"(/drip/.*)",
                    [this](const httplib::Request&, httplib::Response& res) { Drip(res); });
        server_.Get(R"(/size/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(std::string(std::stoul(req.matches[1].str()), 'x'), "text/plain");
        });
        server_.Get(R"(/.*)", [this](const httplib::Request& req, httplib::Response& res) {
            // A path may be given a hostile answer by its table entry's body: "<endless>",
            // "<loop>" or "<drip>".
            auto it = files_.find(req.path);
            if (it != files_.end() && it->second == "<endless>") return Endless(res);
            if (it != files_.end() && it->second == "<drip>") return Drip(res);
            if (it != files_.end() && it->second == "<loop>") {
                ++redirects;
                return res.set_redirect(req.path);
            }
            if (it == files_.end()) {
                res.status = 404;
                return;
            }
            res.set_content(it->second, "application/octet-stream");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~HostileServer() {
        stopping_ = true;
        server_.stop();
        thread_.join();
    }
    HostileServer(const HostileServer&) = delete;
    HostileServer& operator=(const HostileServer&) = delete;

    int port() const { return port_; }
    std::string Base() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

    std::atomic<int> endlessChunks{0};
    std::atomic<int> redirects{0};

  private:
    void Endless(httplib::Response& res) {
        res.set_chunked_content_provider(
            "application/octet-stream", [this](std::size_t, httplib::DataSink& sink) {
                static const std::string chunk(64 * 1024, 'x');
                ++endlessChunks;
                return !stopping_ && sink.write(chunk.data(), chunk.size());
            });
    }
    void Drip(httplib::Response& res) {
        res.set_chunked_content_provider(
            "application/json", [this](std::size_t, httplib::DataSink& sink) {
                for (int k = 0; k < 10 && !stopping_; ++k)
                    std::this_thread::sleep_for(std::chrono::milliseconds(100));
                return !stopping_ && sink.write("[", 1);
            });
    }

    std::map<std::string, std::string> files_;
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
};

}  // namespace test_support
