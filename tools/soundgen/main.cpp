// strandix-soundgen DIR: writes the game's sound effects and music loop as WAV files
// (mono, 22050 Hz, 16-bit). The output is the same on every run.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "effects.h"
#include "music.h"
#include "wav.h"

namespace {
// The command line's own answers: --help and --version on standard output with exit 0, a
// usage error as one line "NAME: what is wrong" with exit 2; nothing (-1) to go on.
int ParseArguments(CLI::App& app, const char* name, int argc, char** argv) {
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::printf("%s", app.help().c_str());
        return 0;
    } catch (const CLI::CallForVersion&) {
        std::printf("%s\n", app.version().c_str());
        return 0;
    } catch (const CLI::ParseError& e) {
        const std::string what = e.what();
        std::fprintf(stderr, "%s: %s (see --help)\n", name,
                     what.substr(0, what.find('\n')).c_str());
        return 2;
    }
    return -1;
}
}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"strandix-soundgen: synthesises the game's sound effects and music as WAV files"};
    app.set_version_flag("--version", "strandix-soundgen " STRANDIX_VERSION);
    std::string out;
    app.add_option("DIR", out, "Folder to write the WAV files into (e.g. assets/Sounds)")
        ->required();
    if (const int status = ParseArguments(app, "strandix-soundgen", argc, argv); status >= 0)
        return status;
    const std::filesystem::path dir = out;
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        std::fprintf(stderr, "strandix-soundgen: cannot create %s: %s\n", dir.string().c_str(),
                     ec.message().c_str());
        return 1;
    }
    const std::vector<std::pair<std::string, std::function<soundgen::Buffer()>>> clips{
        {"buttonClicked", soundgen::ButtonClicked},
        {"win", soundgen::Win},
        {"link_1", soundgen::Link1},
        {"link_2", soundgen::Link2},
        {"tip", soundgen::Tip},
        {"bgmusic", soundgen::MusicLoop},
    };
    for (const auto& [name, make] : clips) {
        const auto file = (dir / (name + ".wav")).string();
        const soundgen::Buffer clip = make();
        if (!soundgen::WriteWav(file, clip)) {
            std::fprintf(stderr, "strandix-soundgen: cannot write %s\n", file.c_str());
            return 1;
        }
        std::printf("%s  %.2f s\n", file.c_str(),
                    static_cast<double>(clip.size()) / soundgen::kSampleRate);
    }
    return 0;
}
