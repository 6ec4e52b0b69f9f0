/*
 * Turns argv into a CommandLine, or into a text and an exit status when the program should stop at
 * once. CLI11 writes each value straight into the CommandLine and checks what can be judged flag
 * by flag, such as number ranges. A table of rules then checks the combinations, which needs the
 * whole line to have been parsed. The options are handed over once both stages pass, so a caller
 * that finds them set need not check these combinations again.
 */
#include "app/command_line.h"

#include "app/code_command.h"
#include "app/daily_command.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <vector>

namespace app {

namespace {
constexpr int kUsageError = 2;
// Upper limit accepted by --frames; a larger number is a usage error.
constexpr int kMaxFrames = 10'000'000;

// Compares the last four characters without regard to case, so "shot.PNG" passes and "shot.jpg"
// does not. Names shorter than four characters are refused first, because the subtraction below
// would wrap around.
bool EndsWithPng(const std::string& file) {
    if (file.size() < 4) return false;
    std::string end = file.substr(file.size() - 4);
    // The parameter is unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold for non-ASCII bytes.
    std::transform(end.begin(), end.end(), end.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return end == ".png";
}

// A number flag takes plain decimal digits only (a minus sign aside, to say "out of range"):
// no 0x, no +, no spaces, nothing after the digits, and a value within [min, max]. The text
// is handed on without its leading zeros, which the parser's own reading would take for octal.
CLI::Validator PlainDecimal(std::uint64_t min, std::uint64_t max) {
    // Built once and captured by value: the validator is called during parsing, after this
    // function has returned. It serves both error messages and the help text.
    const std::string range = std::to_string(min) + " to " + std::to_string(max);
    return CLI::Validator(
        [min, max, range](std::string& text) -> std::string {
            // The minus sign is split off so that "-5" is reported as out of range rather than as
            // not a number. "-" alone leaves no digits and is not a number.
            const bool negative = !text.empty() && text[0] == '-';
            const std::string digits = negative ? text.substr(1) : text;
            if (digits.empty() || !std::all_of(digits.begin(), digits.end(),
                                               [](char ch) { return ch >= '0' && ch <= '9'; }))
                return "\"" + text + "\" is not a number (plain decimal digits, " + range + ")";
            std::uint64_t value = 0;
            // The text is known to be all digits here, so the error left to expect is overflow: a
            // value above 64 bits sets ec and ends up as out of range.
            const auto [end, ec] =
                std::from_chars(digits.data(), digits.data() + digits.size(), value);
            if (negative || ec != std::errc() || end != digits.data() + digits.size() ||
                value < min || value > max)
                return text + " is out of range (" + range + ")";
            // Rewrites the option's text in place, which works because the validator is attached
            // with transform: "007" passes on as "7". An empty string returned means the value is
            // accepted.
            text = std::to_string(value);
            return {};
        },
        "INT in " + range);
}

// The first line of a text, for a usage error that must stay on one line.
std::string FirstLine(const std::string& text) {
    // Without a line break find gives npos, and substr then returns the whole text.
    return text.substr(0, text.find('\n'));
}
}  // namespace

ParsedCommandLine ParseCommandLine(int argc, const char* const* argv) {
    CLI::App app{"Strandix: a one-stroke puzzle game"};
    app.set_version_flag("--version", "strandix " STRANDIX_VERSION);
    // The options below keep references to the members of c, so it has to stay in place until
    // parsing is over; it is moved out at the very end.
    CommandLine c;
    app.add_option("--data-dir", c.dataDir, "Private data folder (preferences, progress)");
    app.add_option("--assets-dir", c.assetsDir, "Shipped data folder (levels, sprites, sounds)");
    // The option pointers are kept where a rule below needs count(), which tells a flag that was
    // not given from one given with an empty value.
    auto* headless = app.add_flag("--headless", c.loop.headless, "Run without a window");
    auto* frames = app.add_option("--frames", c.loop.frames, "Run this many frames, then exit 0")
                       ->transform(PlainDecimal(1, kMaxFrames));
    auto* unpaced = app.add_flag(
        "--unpaced", c.loop.unpaced,
        "With --frames in a window: run the frames as fast as they draw, not at the game's "
        "frame rate (headless frames are never paced)");
    auto* screenshot = app.add_option(
        "--screenshot", c.loop.screenshot,
        "Write the last frame as a .png file (with --headless: offscreen, no display needed)");
    app.add_option("--width", c.loop.width, "Window width in logical pixels")
        ->transform(PlainDecimal(64, 8192));
    app.add_option("--height", c.loop.height, "Window height in logical pixels")
        ->transform(PlainDecimal(64, 8192));
    auto* play =
        app.add_option("--play", c.play, "Open one level: MODE:PACK:LEVEL, e.g. fill:easy:3");
    auto* touchScript =
        app.add_option("--touch-script", c.scripted.touchScript,
                       "With --headless --play: play this touch script (world coordinates)");
    auto* exitOnOver =
        app.add_flag("--exit-on-over", c.scripted.exitOnOver,
                     "With --touch-script: exit 0 once the board completes, 1 if it never does");
    auto* dumpBoard = app.add_flag("--dump-board", c.scripted.dumpBoard,
                                   "With --touch-script: print the laid-out board as JSON first");
    app.add_option("--ui-script", c.uiScript,
                   "Drive the interface from this script (tap, press, key, wait, screenshot)");
    auto* daily = AddDailyOption(app, c.daily);
    auto* code = AddCodeOption(app, c.code);
    app.add_flag("--mute", c.mute, "No sound");
    app.add_flag("--simulate-play", c.simulatePlay,
                 "Stand in for a player: an ad break every 10 s of play, a video offer every "
                 "minute, of which it takes the first and one in five after it");
    app.add_option("--consent", c.consent,
                   "Answer the privacy choice for this run (allow or deny), without asking")
        ->check(CLI::IsMember({"allow", "deny"}));
    // The range is the full unsigned 64-bit one, so what gets refused is a sign, a non-digit or an
    // overflow.
    app.add_option("--seed", c.loop.seed, "Seed of the random source")
        ->transform(PlainDecimal(0, std::numeric_limits<std::uint64_t>::max()));
    auto* verbose = app.add_flag(
        "-v,--verbose", c.verbose,
        "Also the debug lines: the simulated phone host's and the services library's trace");
    app.add_flag("-q,--quiet", c.quiet, "Only warnings and errors")->excludes(verbose);

    ParsedCommandLine result;
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        // Help and version arrive as exceptions derived from ParseError, so their handlers must
        // stand before the general one or both would exit with 2. Here exitCode keeps its 0 and
        // options stays empty, which tells the caller to print and stop.
        result.text = app.help();
        return result;
    } catch (const CLI::CallForVersion&) {
        result.text = app.version();
        return result;
    } catch (const CLI::ParseError& e) {
        result.exitCode = kUsageError;
        result.text = "strandix: " + FirstLine(e.what()) + " (see --help)";
        return result;
    }

    // Flags that mean something only with others, and values the parser cannot check alone.
    struct Rule {
        // True when the command line violates the rule, not when it meets it.
        bool broken;
        const char* message;
    };
    const bool scripted = touchScript->count() > 0;
    // All conditions are evaluated up front, and the order of the entries decides which message is
    // shown when several are broken. With a valid --touch-script run plus "--screenshot a.jpg",
    // the .png message wins over the one about combining the two flags.
    const Rule rules[] = {
        {scripted && (headless->count() == 0 || play->count() == 0),
         "--touch-script needs --headless and --play"},
        {exitOnOver->count() > 0 && !scripted, "--exit-on-over needs --touch-script"},
        {dumpBoard->count() > 0 && !scripted && daily->count() == 0 && code->count() == 0,
         "--dump-board needs --touch-script, --daily or --code"},
        {unpaced->count() > 0 && frames->count() == 0, "--unpaced needs --frames"},
        {daily->count() > 0 && headless->count() == 0, "--daily needs --headless"},
        {play->count() > 0 && c.play.empty(), "--play needs MODE:PACK:LEVEL, e.g. fill:easy:3"},
        {code->count() > 0 && headless->count() == 0, "--code needs --headless"},
        {code->count() > 0 && c.code.empty(), "--code needs a code"},
        {code->count() > 0 && (daily->count() > 0 || play->count() > 0),
         "--code cannot be used with --daily or --play"},
        {screenshot->count() > 0 && !EndsWithPng(c.loop.screenshot),
         "--screenshot must name a .png file"},
        {scripted && screenshot->count() > 0, "--screenshot cannot be used with --touch-script"},
        {scripted && !c.uiScript.empty(), "--ui-script cannot be used with --touch-script"},
    };
    for (const Rule& r : rules)
        if (r.broken) {
            result.exitCode = kUsageError;
            result.text = std::string("strandix: ") + r.message + " (see --help)";
            return result;
        }
    c.loop.sound = !c.mute;
    // The play target is needed in two places, so it is copied into the scripted options while c
    // still owns it; after the move below c must not be read.
    c.scripted.play = c.play;
    result.options = std::move(c);
    return result;
}

}  // namespace app
