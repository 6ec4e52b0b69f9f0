// strandix-maker-server: serves a folder of configuration, distribution, more-games and
// promotion files to the game (see docs/maker-server.md).
#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>
#include <string>

#include "maker_server.h"

// Exits with 2 when the root is not a folder, 1 when Run returns false and 0 when it ends
// normally; CLI11_PARSE itself returns from here on bad options or --help.
int main(int argc, char** argv) {
    CLI::App app{"Strandix maker server: the game's configuration, ads and promotions"};
    std::string root, host = "127.0.0.1";
    int port = 8080;
    app.add_option("--root", root, "Folder of the served files")->required();
    // Port 0 is refused because Run, unlike Start, has no free-port branch and would print the 0
    // in its address.
    app.add_option("--port", port, "Port to listen on")->check(CLI::Range(1, 65535));
    app.add_option("--host", host, "Address to listen on (loopback unless told otherwise)");
    CLI11_PARSE(app, argc, argv);
    if (!std::filesystem::is_directory(root)) {
        std::cerr << "maker-server: " << root << " is not a folder\n";
        return 2;
    }
    maker_server::MakerServer server;
    std::string error;
    if (!server.Run(root, host, port, &error)) {
        std::cerr << "maker-server: " << error << "\n";
        return 1;
    }
    return 0;
}
