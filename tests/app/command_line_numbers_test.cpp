// The numbers the command line hands on are the decimal numbers typed: a leading zero is not
// octal, and the extremes of each range arrive whole.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "app/command_line.h"

namespace {

app::ParsedCommandLine Parse(std::vector<const char*> args) {
    args.insert(args.begin(), "strandix");
    return app::ParseCommandLine(static_cast<int>(args.size()), args.data());
}

TEST(CommandLineNumbers, AreReadAsTheDecimalNumbersTyped) {
    struct Case {
        std::vector<const char*> args;
        int frames, width;
        std::uint64_t seed;
    };
    const Case cases[] = {
        {{"--frames", "010", "--width", "0450", "--seed", "007"}, 10, 450, 7},
        {{"--frames", "10000000", "--width", "64", "--seed", "18446744073709551615"},
         10'000'000,
         64,
         UINT64_MAX},
        {{"--frames", "1", "--width", "8192", "--seed", "0"}, 1, 8192, 0},
    };
    for (const Case& c : cases) {
        std::vector<const char*> args{"--headless"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const app::ParsedCommandLine parsed = Parse(args);
        ASSERT_TRUE(parsed.options) << parsed.text;
        EXPECT_EQ(parsed.options->loop.frames, c.frames);
        EXPECT_EQ(parsed.options->loop.width, c.width);
        EXPECT_EQ(parsed.options->loop.seed, c.seed);
    }
}

}  // namespace
