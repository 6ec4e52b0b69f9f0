// strandix-maker-server: serves a folder of configuration, distribution, more-games and
// promotion files, and the game's web page, over HTTP (see docs/maker-server.md).
#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>
#include <string>

#include "maker_server.h"

namespace {
constexpr int kUsageError = 2;

// Keeps the message to its first line, so an error is one line on standard error; without a line
// break, find gives npos and substr takes it whole. A hint of "" suits errors that the help text
// would not explain.
int UsageError(const std::string& message, const char* hint = " (see --help)") {
    std::cerr << "strandix-maker-server: " << message.substr(0, message.find('\n')) << hint << "\n";
    return kUsageError;
}
}  // namespace

// Ends with 2 when the arguments, the folder or the binding fail, and otherwise with 0 or 1 by the
// result of Serve.
int main(int argc, char** argv) {
    CLI::App app{
        "Strandix maker server: serves the maker's folder (the game's configuration, ad\n"
        "distribution, more-games list, icons, promotions) and the game's web page"};
    app.set_version_flag("--version", "strandix-maker-server " STRANDIX_VERSION);
    std::string root = ".", bind = "127.0.0.1";
    int port = maker_server::kDefaultPort;
    app.add_option("--root", root, "Folder of the served files")->capture_default_str();
    // Port 0, which would let the system pick a free port, is refused.
    app.add_option("--port", port, "Port to listen on")
        ->check(CLI::Range(1, 65535))
        ->capture_default_str();
    app.add_option("--bind", bind,
                   "Address to listen on (the loopback address: this machine only; 0.0.0.0: "
                   "every network)")
        ->capture_default_str();
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << app.help();
        return 0;
    } catch (const CLI::CallForVersion&) {
        std::cout << app.version() << "\n";
        return 0;
    } catch (const CLI::ParseError& e) {
        return UsageError(e.what());
    }
    // Checked before binding, so a mistyped folder is reported before a port is taken.
    if (!std::filesystem::is_directory(root)) return UsageError(root + " is not a folder");

    maker_server::MakerServer server;
    std::string error;
    // Must succeed before the address is printed and Serve is called.
    if (!server.Bind(root, bind, port, &error)) return UsageError(error, "");
    const bool loopback = bind == "127.0.0.1" || bind == "::1" || bind == "localhost";
    std::cerr << "strandix-maker-server: serving " << root << " at " << server.BaseAddress()
              << (loopback ? " (loopback only: --bind 0.0.0.0 serves other machines)"
                           : " (every machine that reaches this address)")
              << std::endl;
    return server.Serve() ? 0 : 1;
}
