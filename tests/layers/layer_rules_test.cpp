// Reads the includes of every source of the libraries, the app and the tools, and names every
// include that runs up a layer: app -> game -> servicelib -> platform, the rules library sees
// only itself and the engine's math, the board does not know its controllers, and only the SDL
// backend sees SDL (the rest of the engine works through its interfaces). The build enforces the
// same table through each library's include folder; this test names the file and line. Inside
// the services library it holds the floors, which the build cannot see: each folder includes
// only itself and the floors below it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/temp_path.h"

namespace {

namespace fs = std::filesystem;

struct Layer {
    std::string folder;               // sources under this folder (the longest match wins)
    std::vector<std::string> may;     // include paths (or prefixes) it may use
    std::vector<std::string> mayNot;  // exceptions to `may`
};

// The floors of the services library, lowest first.
const std::vector<std::string>& LibraryFloors() {
    static const std::vector<std::string> floors = {
        "servicelib/ads/timers/",          // timers and play-time counters
        "servicelib/ads/wire/",            // the servers' formats and their parsing
        "servicelib/services/state/",      // shared state: switches, privacy, limits, ad flag
        "servicelib/ads/bridges/",         // the host bridges of the networks
        "servicelib/services/analytics/",  // event tracking and its channels
        "servicelib/ads/mediation/",       // the mediation core and its draw
        "servicelib/ads/requests/",        // remote configuration, distribution, preloads
        "servicelib/ads/presentation/",    // interstitial timing, rewarded video, overlays
        "servicelib/ads/competitor/",      // the competitor tiers
        "servicelib/services/",            // start-up, lifecycle and the player's services
        "servicelib/promo/",               // the more-games list and GIF promotion
    };
    return floors;
}

// The allowed table. A path ending in '/' is a folder; others name one header.
const std::vector<Layer>& Layers() {
    static const std::vector<Layer> layers = {
        {"platform/", {"platform/"}, {"platform/sdl/"}},
        {"platform/sdl/", {"platform/"}, {}},
        {"servicelib/", {"servicelib/", "platform/"}, {"platform/sdl/"}},
        {"game/", {"game/", "servicelib/", "platform/"}, {"platform/sdl/"}},
        {"game/board/",
         {"game/", "servicelib/", "platform/"},
         {"platform/sdl/", "game/play/", "game/tutorial/", "game/screens/"}},
        {"game/rules/", {"game/rules/", "platform/core/math.h"}, {}},
        // The command also drives the level generator (the daily levels).
        {"app/", {"app/", "game/", "servicelib/", "platform/", "tools/levelgen/"}, {}},
        {"tools/levelgen/",
         {"tools/levelgen/", "game/rules/", "game/daily/civil_date.h", "platform/core/math.h"},
         {}},
        {"tools/soundgen/", {"tools/soundgen/"}, {}},
    };
    return layers;
}

// Each floor of the library sees itself and the floors below it.
const std::vector<Layer>& FloorLayers() {
    static const std::vector<Layer> layers = [] {
        std::vector<Layer> table;
        std::vector<std::string> below;
        for (const std::string& floor : LibraryFloors()) {
            below.push_back(floor);
            Layer layer{floor, below, {"platform/sdl/"}};
            layer.may.push_back("platform/");
            table.push_back(layer);
        }
        return table;
    }();
    return layers;
}

// System headers that belong to one place within the layers: SDL to its backend, the logging
// library to the one file that writes log lines. The offline tools are programs of their own.
struct Confined {
    std::string header;  // prefix of an <...> include
    std::string owner;   // the only folder or file that may include it
};
const std::vector<Confined>& ConfinedHeaders() {
    static const std::vector<Confined> confined = {
        {"SDL", "platform/sdl/"},
        {"spdlog/", "platform/core/log.cpp"},
    };
    return confined;
}

bool Under(const std::string& path, const std::string& prefix) {
    return prefix.ends_with('/') ? path.starts_with(prefix) : path == prefix;
}

const Layer* LayerOf(const std::string& source) {
    const Layer* best = nullptr;
    for (const auto* table : {&Layers(), &FloorLayers()})
        for (const Layer& layer : *table)
            if (source.starts_with(layer.folder) &&
                (!best || layer.folder.size() > best->folder.size()))
                best = &layer;
    return best;
}

struct Include {
    std::string path;  // as written, or resolved against the source's folder
    bool system = false;
};

// Why `source` may not include `include`, or nothing when it may.
std::optional<std::string> Breach(const std::string& source, const Include& include) {
    // Nothing of the game includes the app, in either form of include.
    if (source.starts_with("game/") && include.path.starts_with("app/"))
        return std::string("game/ may not include the app (app/)");
    if (include.system) {
        if (source.starts_with("tools/")) return std::nullopt;
        for (const Confined& c : ConfinedHeaders())
            if (include.path.starts_with(c.header) && !Under(source, c.owner))
                return "<" + c.header + "...> belongs to " + c.owner + " alone";
        return std::nullopt;
    }
    const Layer* layer = LayerOf(source);
    if (!layer) return std::nullopt;
    const auto matches = [&](const std::vector<std::string>& list) {
        return std::any_of(list.begin(), list.end(),
                           [&](const std::string& p) { return Under(include.path, p); });
    };
    if (matches(layer->may) && !matches(layer->mayNot)) return std::nullopt;
    std::string allowed;
    for (const std::string& p : layer->may) allowed += (allowed.empty() ? "" : ", ") + p;
    for (const std::string& p : layer->mayNot) allowed += " but not " + p;
    return layer->folder + " may include only " + allowed;
}

struct Finding {
    std::string where;  // file:line
    std::string text;
};

// The header named by an include line ("#  include <x>" or "#include \"x\""), if it is one.
std::optional<Include> IncludeOn(std::string_view line) {
    const auto skipSpace = [&] {
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
            line.remove_prefix(1);
    };
    skipSpace();
    if (!line.starts_with('#')) return std::nullopt;
    line.remove_prefix(1);
    skipSpace();
    if (!line.starts_with("include")) return std::nullopt;
    line.remove_prefix(7);
    skipSpace();
    if (line.empty() || (line.front() != '<' && line.front() != '"')) return std::nullopt;
    const bool system = line.front() == '<';
    line.remove_prefix(1);
    const auto close = line.find(system ? '>' : '"');
    if (close == std::string_view::npos) return std::nullopt;
    return Include{std::string(line.substr(0, close)), system};
}

// The includes of one file, checked; `relative` is its path from the source root.
std::vector<Finding> CheckFile(const fs::path& root, const std::string& relative) {
    std::vector<Finding> findings;
    std::ifstream in(root / relative);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        auto include = IncludeOn(line);
        if (!include) continue;
        const std::string written =
            include->system ? "<" + include->path + ">" : "\"" + include->path + "\"";
        // A quoted include of a neighbour ("effects.h") names the file beside the source.
        if (!include->system) {
            const fs::path beside = fs::path(relative).parent_path() / include->path;
            if (fs::exists(root / beside))
                include->path = beside.lexically_normal().generic_string();
        }
        if (auto why = Breach(relative, *include))
            findings.push_back(
                {relative + ":" + std::to_string(number), "includes " + written + ": " + *why});
    }
    return findings;
}

// A source of the library outside its floors (a file left in servicelib/ads/, say) would be
// held by none of them.
bool OnNoFloor(const std::string& relative) {
    if (!relative.starts_with("servicelib/")) return false;
    if (fs::path(relative).parent_path() == "servicelib") return false;  // the library's own file
    const Layer* layer = LayerOf(relative);
    return !layer || layer->folder == "servicelib/";
}

std::vector<Finding> CheckTree(const fs::path& root) {
    std::vector<Finding> findings;
    for (const char* top : {"app", "game", "servicelib", "platform", "tools"}) {
        if (!fs::exists(root / top)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
            const auto ext = entry.path().extension();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            const std::string relative = fs::relative(entry.path(), root).generic_string();
            if (OnNoFloor(relative))
                findings.push_back({relative, "is on no floor of the services library"});
            auto found = CheckFile(root, relative);
            findings.insert(findings.end(), found.begin(), found.end());
        }
    }
    std::sort(findings.begin(), findings.end(),
              [](const Finding& a, const Finding& b) { return a.where < b.where; });
    return findings;
}

std::string Listed(const std::vector<Finding>& findings) {
    std::string out;
    for (const Finding& f : findings) out += f.where + ": " + f.text + "\n";
    return out;
}

TEST(LayerRules, NoSourceIncludesAboveItsLayer) {
    const auto findings = CheckTree(STRANDIX_SOURCE_DIR);
    EXPECT_TRUE(findings.empty()) << Listed(findings);
}

// A floor renamed or removed in the tree but not here would leave its files to another floor.
TEST(LayerRules, EveryFloorOfTheLibraryIsAFolder) {
    for (const std::string& floor : LibraryFloors())
        EXPECT_TRUE(fs::is_directory(fs::path(STRANDIX_SOURCE_DIR) / floor)) << floor;
}

// The table itself, on one include of each kind.
TEST(LayerRules, TheTableAllowsDownwardIncludesOnly) {
    struct Case {
        const char* source;
        const char* include;
        bool system;
        bool allowed;
    };
    const Case cases[] = {
        {"servicelib/ads/ads_manager.cpp", "platform/core/world.h", false, true},
        {"servicelib/ads/ads_manager.cpp", "game/level/game_global.h", false, false},
        {"platform/core/world.cpp", "servicelib/services/fps.h", false, false},
        {"platform/render/backend.cpp", "platform/sdl/sdl_backend.h", false, false},
        {"platform/sdl/sdl_backend.cpp", "platform/render/backend.h", false, true},
        {"game/screens/hints.cpp", "servicelib/ads/mediation/ads_manager.h", false, true},
        {"game/screens/hints.cpp", "app/scenes.h", false, false},
        {"game/board/draw_play_ground.cpp", "game/level/game_global.h", false, true},
        {"game/board/draw_play_ground.cpp", "game/play/click_manager.h", false, false},
        {"game/board/draw_play_ground.cpp", "game/tutorial/teach_manager.h", false, false},
        {"game/rules/fill_rules.cpp", "platform/core/math.h", false, true},
        {"game/rules/fill_rules.cpp", "platform/core/world.h", false, false},
        {"game/rules/fill_rules.cpp", "game/level/level_records.h", false, false},
        {"app/main.cpp", "game/main_scene.h", false, true},
        {"tools/levelgen/lib/validator.cpp", "game/rules/solution_replay.h", false, true},
        {"tools/levelgen/lib/validator.cpp", "game/level/level_records.h", false, false},
        {"platform/sdl/text_renderer.cpp", "SDL2/SDL_ttf.h", true, true},
        {"platform/render/draw_list.cpp", "SDL2/SDL.h", true, false},
        {"platform/core/log.cpp", "spdlog/spdlog.h", true, true},
        {"game/screens/hints.cpp", "spdlog/spdlog.h", true, false},
        {"game/screens/hints.cpp", "fmt/format.h", true, true},
        {"tools/maker-server/make_samples.cpp", "SDL.h", true, true},
        {"app/daily_command.h", "tools/levelgen/lib/daily_levels.h", false, true},
        // The floors of the library: down is allowed, up is not, whichever folder is above.
        {"servicelib/ads/mediation/ads_manager.cpp", "servicelib/services/analytics/track_event.h",
         false, true},
        {"servicelib/services/analytics/track_event.cpp", "servicelib/ads/mediation/ads_manager.h",
         false, false},
        {"servicelib/ads/presentation/inter_timing.cpp", "servicelib/services/state/common.h",
         false, true},
        {"servicelib/services/state/app_pause_handler.cpp", "servicelib/ads/bridges/ad_bridge.h",
         false, false},
        {"servicelib/ads/wire/config_item.cpp", "servicelib/ads/wire/number_text.h", false, true},
        {"servicelib/ads/timers/timer.cpp", "servicelib/ads/wire/log_text.h", false, false},
        {"servicelib/ads/requests/kesto_config_request.cpp",
         "servicelib/ads/competitor/competitor_setup.h", false, false},
        {"servicelib/services/vantor_dont_destroy.cpp",
         "servicelib/ads/competitor/competitor_setup.h", false, true},
        {"servicelib/ads/competitor/competitor_setup.cpp",
         "servicelib/services/application_monitor.h", false, false},
        {"servicelib/services/fps.cpp", "servicelib/promo/more_game.h", false, false},
        {"servicelib/promo/more_game.cpp", "servicelib/ads/mediation/ads_manager.h", false, true},
        {"servicelib/ads/bridges/ad_bridge.cpp", "platform/sdl/sdl_backend.h", false, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(!Breach(c.source, {c.include, c.system}).has_value(), c.allowed)
            << c.source << " including " << c.include;
}

// A small tree with one include running up: the finding names its file and line.
TEST(LayerRules, AFindingNamesTheFileAndLine) {
    const fs::path root = test_support::TempPath("strandix-layer-rules-test");
    fs::remove_all(root);
    fs::create_directories(root / "servicelib/ads/timers");
    fs::create_directories(root / "servicelib/ads/wire");
    fs::create_directories(root / "tools/soundgen");
    std::ofstream(root / "servicelib/ads/timers/timer.cpp")
        << "#include \"servicelib/ads/timers/timer.h\"\n\n#  include "
           "\"game/level/game_global.h\"\n";
    // Up a floor of the library, and a file on no floor.
    std::ofstream(root / "servicelib/ads/wire/config_item.cpp")
        << "#include \"servicelib/ads/timers/timing.h\"\n#include "
           "\"servicelib/ads/bridges/ad_bridge.h\"\n";
    std::ofstream(root / "servicelib/ads/stray.cpp")
        << "#include \"servicelib/ads/wire/ad_type.h\"\n";
    std::ofstream(root / "tools/soundgen/synth.h") << "#pragma once\n";
    std::ofstream(root / "tools/soundgen/main.cpp") << "#include \"synth.h\"\n";

    const auto findings = CheckTree(root);
    ASSERT_EQ(findings.size(), 3u) << Listed(findings);
    EXPECT_EQ(findings[0].where, "servicelib/ads/stray.cpp");
    EXPECT_EQ(findings[1].where, "servicelib/ads/timers/timer.cpp:3");
    EXPECT_NE(findings[1].text.find("\"game/level/game_global.h\""), std::string::npos);
    EXPECT_EQ(findings[2].where, "servicelib/ads/wire/config_item.cpp:2");
    EXPECT_NE(findings[2].text.find("\"servicelib/ads/bridges/ad_bridge.h\""), std::string::npos);
    fs::remove_all(root);
}

// The game reaches the app by no form of include: quoted, in angle brackets, or relative.
TEST(LayerRules, TheGameIncludesNothingOfTheApp) {
    const fs::path root = test_support::TempPath("strandix-layer-rules-app-test");
    fs::remove_all(root);
    fs::create_directories(root / "app");
    fs::create_directories(root / "game/play");
    std::ofstream(root / "app/headless_play.h") << "#pragma once\n#include \"game/play/board.h\"\n";
    std::ofstream(root / "game/play/board.h") << "#pragma once\n";
    std::ofstream(root / "game/play/board.cpp")
        << "#include \"game/play/board.h\"\n#include \"app/headless_play.h\"\n"
           "#include <app/headless_play.h>\n#include \"../../app/headless_play.h\"\n";

    const auto findings = CheckTree(root);
    std::vector<std::string> where;
    for (const Finding& f : findings) where.push_back(f.where);
    EXPECT_EQ(where, (std::vector<std::string>{"game/play/board.cpp:2", "game/play/board.cpp:3",
                                               "game/play/board.cpp:4"}))
        << Listed(findings);
    fs::remove_all(root);
}

}  // namespace
