// The strandix command: picks the backend and host, loads the main scene and runs the loop.
#include <CLI/CLI.hpp>
#include <cstdint>
#include <string>

#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/io/paths.h"

int main(int argc, char** argv) {
    CLI::App app{"Strandix: a one-stroke puzzle game"};
    app.set_version_flag("--version", "strandix 0.1.0");
    std::string dataDir, assetsDir;
    bool headless = false, verbose = false;
    int frames = -1;
    std::uint64_t seed = 0;
    app.add_option("--data-dir", dataDir, "Private data folder (preferences, progress)");
    app.add_option("--assets-dir", assetsDir, "Shipped data folder (levels, sprites, sounds)");
    app.add_flag("--headless", headless, "Run without a window");
    app.add_option("--frames", frames, "Run this many frames, then exit 0");
    app.add_option("--seed", seed, "Seed of the random source");
    app.add_flag("-v,--verbose", verbose, "Debug log lines");
    CLI11_PARSE(app, argc, argv);

    engine::log::Init(verbose);
    engine::paths::Configure(dataDir, assetsDir);

    engine::World world;
    if (seed != 0) world.random().Seed(seed);
    world.clock().SetFixedStep(1.0f / 60.0f);
    const int toRun = frames >= 0 ? frames : (headless ? 60 : 60);
    world.StepFrames(toRun);
    return 0;
}
