#include "maker_server.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>
#include <sstream>
#include <vector>

namespace maker_server {

namespace {

namespace fs = std::filesystem;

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
        out.push_back(path.substr(start, slash == std::string::npos ? slash : slash - start));
        if (slash == std::string::npos) return out;
        start = slash + 1;
    }
}

std::string ContentType(const std::string& file) {
    const std::string ext = fs::path(file).extension().string();
    if (ext == ".json") return "application/json; charset=utf-8";
    if (ext == ".png") return "image/png";
    if (ext == ".gif") return "image/gif";
    if (ext == ".html") return "text/html; charset=utf-8";
    if (ext == ".js") return "text/javascript; charset=utf-8";
    if (ext == ".wasm") return "application/wasm";  // the browser compiles it as it arrives
    if (ext == ".jpg" || ext == ".jpeg") return "image/jpeg";
    return "application/octet-stream";
}

// One line per request, whole, whatever thread answers it.
void LogLine(const std::string& line) {
    static std::mutex mutex;
    const std::lock_guard<std::mutex> lock(mutex);
    std::cerr << line << std::endl;
}

bool ReadFile(const fs::path& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream text;
    text << in.rdbuf();
    out = text.str();
    return true;
}

}  // namespace

std::string FileForPath(const std::string& requestPath) {
    // The game's web page (scripts/web.sh serves its build folder): four fixed names.
    if (requestPath == "/" || requestPath == "/index.html") return "index.html";
    for (const char* page : {"/index.js", "/index.wasm", "/index.data"})
        if (requestPath == page) return requestPath.substr(1);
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

MakerServer::MakerServer() : server_(std::make_unique<httplib::Server>()) {}

MakerServer::~MakerServer() {
    Stop();
}

void MakerServer::Routes() {
    server_->Get(".*", [this](const httplib::Request& req, httplib::Response& res) {
        const std::string file = FileForPath(req.path);
        std::string body;
        if (file.empty() || !ReadFile(fs::path(root_) / file, body)) {
            res.status = 404;
            res.set_content("not found\n", "text/plain");
            LogLine("maker-server: GET " + req.path + " -> 404");
            return;
        }
        res.set_content(body, ContentType(file));
        LogLine("maker-server: GET " + req.path + " -> " + file + " (" +
                std::to_string(body.size()) + " bytes)");
    });
}

int MakerServer::Start(const std::string& root, const std::string& host, int port,
                       std::string* error) {
    root_ = root;
    host_ = host;
    Routes();
    port_ = port == 0 ? server_->bind_to_any_port(host)
                      : (server_->bind_to_port(host, port) ? port : -1);
    if (port_ <= 0) {
        if (error) *error = "cannot listen on " + host + ":" + std::to_string(port);
        port_ = 0;
        return 0;
    }
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // A stop before the loop runs would be lost and the join would wait for ever.
    while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return port_;
}

bool MakerServer::Run(const std::string& root, const std::string& host, int port,
                      std::string* error) {
    root_ = root;
    host_ = host;
    Routes();
    if (!server_->bind_to_port(host, port)) {
        if (error) *error = "cannot listen on " + host + ":" + std::to_string(port);
        return false;
    }
    port_ = port;
    std::cerr << "maker-server: serving " << root << " at " << BaseAddress() << "\n";
    return server_->listen_after_bind();
}

void MakerServer::Stop() {
    if (server_) server_->stop();
    if (thread_.joinable()) thread_.join();
}

std::string MakerServer::BaseAddress() const {
    return "http://" + host_ + ":" + std::to_string(port_) + "/";
}

}  // namespace maker_server
