#pragma once
// The strandix command line: what it asks for, or the one line that says what is wrong with it.
// Every usage error exits 2; --help and --version exit 0.
#include <optional>
#include <string>

#include "app/headless_play.h"
#include "app/window_loop.h"

namespace app {

struct CommandLine {
    std::string dataDir;
    std::string assetsDir;
    std::string play;
    std::string uiScript;
    std::string daily;  // --daily MODE:DATE (daily_command.h)
    std::string code;   // a puzzle code to open (--code)
    bool verbose = false;
    bool quiet = false;
    bool mute = false;
    bool simulatePlay = false;
    std::string consent;  // --consent allow|deny: the privacy choice for this run
    LoopOptions loop;
    CtrlManager::HeadlessPlayOptions scripted;
};

struct ParsedCommandLine {
    std::optional<CommandLine> options;  // nothing: exit with `exitCode` after printing `text`
    int exitCode = 0;
    std::string text;  // help or version (for stdout), or the usage error (for stderr)
};

ParsedCommandLine ParseCommandLine(int argc, const char* const* argv);

}  // namespace app
