// Which file of the served folder answers a request path: the game's own paths and its web
// page's four files, nothing else.
#include <gtest/gtest.h>

#include <string>

#include "maker_server.h"

namespace {

TEST(MakerServerPaths, ThePageFilesAndNothingBesideThem) {
    const struct {
        const char* path;
        const char* file;
    } cases[] = {
        {"/", "index.html"},
        {"/index.html", "index.html"},
        {"/index.js", "index.js"},
        {"/index.wasm", "index.wasm"},
        {"/index.data", "index.data"},
        {"/index.wasm/", ""},
        {"/../index.html", ""},
        {"/sub/index.js", ""},
        {"/index.exe", ""},
        {"/configuration.json", ""},
        {"/utilpro/more/moregame.json", "moregame.json"},
    };
    for (const auto& c : cases) EXPECT_EQ(maker_server::FileForPath(c.path), c.file) << c.path;
}

}  // namespace
