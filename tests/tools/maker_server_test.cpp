// The maker's server: the game's request paths mapped to the folder's files, names that could
// leave the folder refused, and the files answered over HTTP on a loopback port.
#include <gtest/gtest.h>
#include <httplib.h>

#include <string>

#include "maker_server.h"

namespace {

// Two table tests call FileForPath directly and compare its result with a file name, where an
// empty string means that no file answers the path. The last test starts a real server on the
// sample folder and reads it through an HTTP client, so lookup, file reading and response headers
// are covered together.
const std::string kSample = std::string(STRANDIX_SOURCE_DIR) + "/tools/maker-server/sample";

TEST(MakerServer, RequestPathsMapToTheFolderOrToNothing) {
    struct Case {
        const char* path;
        const char* file;
    };
    // Images under /utilpro/more/ gain the icons/ folder, while moregame.json under the same
    // prefix stays at the top. The %2F case goes in undecoded, so the encoded form itself has to
    // be refused.
    for (Case c : {
             Case{"/client/configitem/strandix/googleplay", "configuration.json"},
             Case{"/client/versionitem/v2/strandix/googleplay/2-2-2", "distribution.json"},
             Case{"/client/versionitemTest/strandix/googleplay", "distribution-test.json"},
             Case{"/utilpro/more/moregame.json", "moregame.json"},
             Case{"/utilpro/more/knotway.png", "icons/knotway.png"},
             Case{"/utilpro/gif/promo2.gif", "gif/promo2.gif"},
             Case{"/utilpro/more/..", ""},
             Case{"/utilpro/more/.hidden", ""},
             Case{"/utilpro/gif/a%2F..%2Fb", ""},
             Case{"/utilpro/more/sub/knotway.png", ""},
             Case{"/client/configitem/strandix", ""},
             Case{"/configuration.json", ""},
         }) {
        EXPECT_EQ(maker_server::FileForPath(c.path), c.file) << c.path;
    }
}

TEST(MakerServer, TheWebPagesFourFilesAndNothingBesideThem) {
    struct Case {
        const char* path;
        const char* file;
    };
    for (Case c : {
             Case{"/", "index.html"},
             Case{"/index.html", "index.html"},
             Case{"/index.js", "index.js"},
             Case{"/index.wasm", "index.wasm"},
             Case{"/index.data", "index.data"},
             Case{"/index.wasm/", ""},
             Case{"/../index.html", ""},
             Case{"/sub/index.js", ""},
             Case{"/index.exe", ""},
         }) {
        EXPECT_EQ(maker_server::FileForPath(c.path), c.file) << c.path;
    }
}

TEST(MakerServer, AnswersTheSampleFilesOnALoopbackPortAnd404ForTheRest) {
    maker_server::MakerServer server;
    std::string error;
    // Port 0 lets the system pick a free port, so a run cannot collide with a port already in use;
    // the address and the client below need the number returned here.
    const int port = server.Start(kSample, "127.0.0.1", 0, &error);
    ASSERT_GT(port, 0) << error;
    EXPECT_EQ(server.BaseAddress(), "http://127.0.0.1:" + std::to_string(port) + "/");
    httplib::Client client("127.0.0.1", port);
    auto config = client.Get("/client/configitem/strandix/googleplay");
    // The result is empty when no response arrived, so this must stop the test before the result
    // is dereferenced.
    ASSERT_TRUE(config);
    EXPECT_EQ(config->status, 200);
    EXPECT_NE(config->body.find("\"InterPeriod\""), std::string::npos);
    auto gif = client.Get("/utilpro/gif/promo1.gif");
    ASSERT_TRUE(gif);
    EXPECT_EQ(gif->get_header_value("Content-Type"), "image/gif");
    // The body must begin with the GIF signature, which a correct header alone would not prove.
    EXPECT_EQ(gif->body.substr(0, 6), "GIF89a");
    // An unknown name under a served prefix, a path outside the prefixes and a climb with dots
    // must each get a real 404 answer, not a dropped connection.
    for (const char* missing : {"/utilpro/more/nosuch.png", "/etc/passwd", "/utilpro/more/../x"}) {
        auto answer = client.Get(missing);
        ASSERT_TRUE(answer) << missing;
        EXPECT_EQ(answer->status, 404) << missing;
    }
}

}  // namespace
