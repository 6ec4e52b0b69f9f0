// strandix-soundgen [OUTPUT_DIR]: writes the game's sound effects and music loop as WAV files
// (mono, 22050 Hz, 16-bit). The output is the same on every run.
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "effects.h"
#include "music.h"
#include "wav.h"

// Returns 0 only when every clip was written. The first failure ends the run with 1, and clips
// written before it stay on disk.
int main(int argc, char** argv) {
    const std::filesystem::path dir = argc > 1 ? argv[1] : STRANDIX_SOUNDS_DIR;
    std::error_code ec;
    // Makes missing parent folders too, and a folder that already exists is no error. Failure
    // arrives in ec rather than as an exception.
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        std::fprintf(stderr, "cannot create %s: %s\n", dir.string().c_str(), ec.message().c_str());
        return 1;
    }
    // The key becomes the file name. Storing functions rather than buffers means each clip is
    // rendered in its own turn of the loop and freed before the next.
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
            std::fprintf(stderr, "cannot write %s\n", file.c_str());
            return 1;
        }
        std::printf("%s  %.2f s\n", file.c_str(),
                    static_cast<double>(clip.size()) / soundgen::kSampleRate);
    }
    return 0;
}
