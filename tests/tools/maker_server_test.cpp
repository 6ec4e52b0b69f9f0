// The maker's server: the game's request paths mapped to the folder's files, names that could
// leave the folder refused, and the files answered over HTTP on a loopback port: ranges, bodies
// and headers within their limits, only regular files inside the folder, validators, caching
// and compression as browsers expect, and one escaped log line per request.
#include <gtest/gtest.h>
#include <httplib.h>

#include <mutex>
#include <string>
#include <vector>

#include "maker_server.h"
#include "tools/maker_server_support.h"

namespace {

using maker_test::Folder;
using maker_test::Raw;

// Built from a path set at compile time, so the test finds the sample whatever directory it is
// started from.
const std::string kSample = std::string(STRANDIX_SOURCE_DIR) + "/tools/maker-server/sample";

// FileForPath gets the path and no folder, so this checks names alone: no server runs and the
// named files need not exist. An empty result is a refusal. Refused here are "..", a leading dot,
// a slash hidden as %2F, an extra folder level, a configitem path lacking its last part, and a
// file's own name where the game uses another path for it.
TEST(MakerServer, RequestPathsMapToTheFolderOrToNothing) {
    struct Case {
        const char* path;
        const char* file;
    };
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

// Page files are not a fixed list: daily_worker.js and icon.svg pass as well, while a subfolder, a
// leading dot, a trailing slash or an .exe ending is refused. index.js.gz cannot be asked for by
// name, although the server may send that copy as the answer to /index.js.
TEST(MakerServer, TheWebPagesFilesAtTheTopOfTheFolderAndNothingBesideThem) {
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
             Case{"/daily_worker.js", "daily_worker.js"},
             Case{"/icon.svg", "icon.svg"},
             Case{"/manifest.webmanifest", "manifest.webmanifest"},
             Case{"/index.wasm/", ""},
             Case{"/../index.html", ""},
             Case{"/sub/index.js", ""},
             Case{"/.hidden.js", ""},
             Case{"/index.js.gz", ""},
             Case{"/index.exe", ""},
             Case{"/configuration.json", ""},
         }) {
        EXPECT_EQ(maker_server::FileForPath(c.path), c.file) << c.path;
    }
}

TEST(MakerServer, AnswersTheSampleFilesOnALoopbackPortAnd404ForTheRest) {
    maker_server::MakerServer server;
    std::string error;
    // Port 0 asks for any free port, and the return value is the one in use, so tests can run side
    // by side. A result of 0 or less is a failure explained in error.
    const int port = server.Start(kSample, "127.0.0.1", 0, &error);
    ASSERT_GT(port, 0) << error;
    EXPECT_EQ(server.BaseAddress(), "http://127.0.0.1:" + std::to_string(port) + "/");
    httplib::Client client("127.0.0.1", port);
    auto config = client.Get("/client/configitem/strandix/googleplay");
    // The result converts to false when no answer came at all, which keeps a broken connection
    // apart from an answer with an error status. It has to be checked before the fields are read.
    ASSERT_TRUE(config);
    EXPECT_EQ(config->status, 200);
    EXPECT_NE(config->body.find("\"InterPeriod\""), std::string::npos);
    auto gif = client.Get("/utilpro/gif/promo1.gif");
    ASSERT_TRUE(gif);
    EXPECT_EQ(gif->get_header_value("Content-Type"), "image/gif");
    EXPECT_EQ(gif->body.substr(0, 6), "GIF89a");
    for (const char* missing : {"/utilpro/more/nosuch.png", "/etc/passwd", "/utilpro/more/../x"}) {
        auto answer = client.Get(missing);
        ASSERT_TRUE(answer) << missing;
        EXPECT_EQ(answer->status, 404) << missing;
    }
}

// The server of a test folder on a free loopback port, its log lines kept.
struct Served {
    // Members are destroyed in reverse order, so being declared first keeps the files on disk
    // until the server is gone.
    Folder folder;
    std::mutex mutex;
    std::vector<std::string> lines;
    maker_server::MakerServer server;  // stopped first: its workers write to `lines`
    int port = 0;
    Served() {
        // Set before Start so that no request goes unlogged. The callback holds this, so a Served
        // has to stay where it was built; its mutex already rules out copying and moving.
        server.SetLog([this](const std::string& line) {
            const std::lock_guard<std::mutex> lock(mutex);
            lines.push_back(line);
        });
        std::string error;
        port = server.Start(folder.Root(), "127.0.0.1", 0, &error);
        // EXPECT rather than ASSERT, because ASSERT returns from the function in a way that a
        // constructor does not allow.
        EXPECT_GT(port, 0) << error;
    }
    std::vector<std::string> Lines() {
        const std::lock_guard<std::mutex> lock(mutex);
        // The copy is made while the lock is held, so the caller can go through it while the
        // server adds more.
        return lines;
    }
    // The log line of the request made after `before` lines (lines are written once the
    // answer is sent, so they may come a moment after it).
    std::string LineAfter(std::size_t before) {
        // 200 tries of 5 ms wait about one second; after that an empty string makes the caller's
        // check fail.
        for (int i = 0; i < 200; ++i) {
            {
                // The inner block frees the lock before the sleep; held across it, the lock would
                // keep the server from adding the very line awaited.
                const std::lock_guard<std::mutex> lock(mutex);
                if (lines.size() > before) return lines[before];
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return {};
    }
    httplib::Client Client() {
        httplib::Client client("127.0.0.1", port);
        // A server that hangs on a request fails the test after three seconds instead of stalling
        // the run.
        client.set_read_timeout(3, 0);
        // Leaves the body as it was sent, so the tests can compare compressed bytes and unpack
        // them themselves.
        client.set_decompress(false);
        return client;
    }
};

TEST(MakerServerLimits, RangesBodiesAndHeadersPastTheirLimitsAreRefused) {
    Served s;
    // Ends after the Host line without the closing blank line, so that each case can add its own
    // headers.
    const std::string gif = "GET /utilpro/gif/promo1.gif HTTP/1.1\r\nHost: x\r\n";
    const std::string size = std::to_string(s.folder.gif.size());
    const long long n = static_cast<long long>(s.folder.gif.size());
    // 8 bytes and 1,999 times 3 make a value of 6,005 bytes, well below the 16 KB header limit, so
    // the 416 comes from the number of ranges. They are all the same range and would merge into
    // one, which shows that ranges are counted as asked.
    std::string manyRanges = "bytes=0-";
    for (int i = 1; i < 2000; ++i) manyRanges += ",0-";
    // The gaps of one byte keep these from touching, so merging could not bring their number down.
    const std::string nineRanges = "bytes=0-0,2-2,4-4,6-6,8-8,10-10,12-12,14-14,16-16";
    struct Case {
        const char* name;
        std::string request;
        int status;
        std::string contentRange;  // "-": not checked
        long long bodyBytes;       // -1: not checked
        bool closed;               // the server ends the connection after its answer
    };
    // With a file of 307,206 bytes, "bytes=-5" is 307201-307205. In 0-10,5-20,21-30 the first two
    // overlap and the third begins right after byte 20, so one range 0-30 of 31 bytes goes out.
    // The request line that does not end expects status 0: the connection is closed without a
    // status line.
    const Case cases[] = {
        {"one range", gif + "Range: bytes=0-9\r\n\r\n", 206, "bytes 0-9/" + size, 10, false},
        {"the last bytes", gif + "Range: bytes=-5\r\n\r\n", 206,
         "bytes " + std::to_string(n - 5) + "-" + std::to_string(n - 1) + "/" + size, 5, false},
        {"overlapping ranges merged", gif + "Range: bytes=0-10,5-20,21-30\r\n\r\n", 206,
         "bytes 0-30/" + size, 31, false},
        {"two ranges apart", gif + "Range: bytes=0-0,10-10\r\n\r\n", 206, "", -1, false},
        {"2000 ranges", gif + "Range: " + manyRanges + "\r\n\r\n", 416, "bytes */" + size, -1,
         false},
        {"nine ranges", gif + "Range: " + nineRanges + "\r\n\r\n", 416, "-", -1, false},
        {"a range past the end", gif + "Range: bytes=" + size + "-\r\n\r\n", 416, "bytes */" + size,
         -1, false},
        {"a body past 64 KB", "POST / HTTP/1.1\r\nHost: x\r\nContent-Length: 70000\r\n\r\n", 413,
         "-", -1, true},
        {"a GET declaring 1 GB", gif + "Content-Length: 1000000000\r\n\r\n", 413, "-", -1, true},
        {"a chunked body", gif + "Transfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n", 413, "-", -1,
         true},
        {"a small body, not read and not taken for a request",
         gif + "Content-Length: 40\r\n\r\nGET /utilpro/gif/promo1.gif HTTP/1.1\r\n\r\n", 200, "-",
         n, true},
        {"headers past 16 KB", gif + "X-Long: " + std::string(17000, 'a') + "\r\n\r\n", 431, "-",
         -1, true},
        {"a request line past 16 KB that never ends", "GET /" + std::string(20000, 'a'), 0, "-", -1,
         true},
    };
    for (const Case& c : cases) {
        // Reading until the close is asked for just where a close is expected; on a connection
        // kept open it would cost the full three seconds.
        const maker_test::RawAnswer a = Raw(s.port, c.request, c.closed);
        EXPECT_EQ(a.Status(), c.status) << c.name;
        // The 40 bytes of the small body are themselves a complete GET request, so a second status
        // line would show that the server had run it. Zero answers are allowed for the request
        // line that does not end.
        EXPECT_LE(a.Answers(), 1) << c.name;
        // An empty expected value is a check too: the multipart answer must have no Content-Range
        // among its main headers, as each part carries its own.
        if (c.contentRange != "-") {
            EXPECT_EQ(a.Header("Content-Range"), c.contentRange) << c.name;
        }
        if (c.bodyBytes >= 0) {
            EXPECT_EQ(static_cast<long long>(a.Body().size()), c.bodyBytes) << c.name;
        }
        if (c.closed) {
            EXPECT_TRUE(a.closed) << c.name;
        }
    }
    // The two ranges apart come as two parts of a multipart answer, each one byte.
    const maker_test::RawAnswer parts = Raw(s.port, gif + "Range: bytes=0-0,10-10\r\n\r\n");
    // Compared as a prefix, since the boundary text after it is the server's choice.
    EXPECT_EQ(parts.Header("Content-Type").rfind("multipart/byteranges; boundary=", 0), 0u);
    EXPECT_NE(parts.Body().find("Content-Range: bytes 10-10/" + size), std::string::npos);
}

TEST(MakerServerLimits, RangesResolveAgainstTheFileAndMerge) {
    using maker_server::ByteRange;
    struct Case {
        std::vector<ByteRange> asked;
        bool served;
        std::vector<ByteRange> sent;
    };
    // The file has 100 bytes, positions 0 to 99. A last of -1 means up to the end, and a first of
    // -1 makes last a count from the end, so {-1, 500} is cut to the whole file and {-1, 0} asks
    // for nothing. {20,30},{0,10},{11,15} is sorted, and 0-10 joins its neighbour 11-15 to give
    // 0-15 and 20-30. A range starting at 100 is dropped while another one can be served; alone it
    // is refused.
    const Case cases[] = {
        {{{0, 9}}, true, {{0, 9}}},
        {{{90, -1}}, true, {{90, 99}}},
        {{{-1, 500}}, true, {{0, 99}}},
        {{{50, 500}}, true, {{50, 99}}},
        {{{20, 30}, {0, 10}, {11, 15}}, true, {{0, 15}, {20, 30}}},
        {{{0, -1}, {0, -1}}, true, {{0, 99}}},
        {{{100, -1}}, false, {}},
        {{{-1, 0}}, false, {}},
        {{{100, 200}, {5, 6}}, true, {{5, 6}}},
        {std::vector<ByteRange>(9, ByteRange{0, 0}), false, {}},
    };
    for (const Case& c : cases) {
        // ResolveRanges rewrites the vector it is given, so it works on a copy and the case stays
        // as written.
        std::vector<ByteRange> ranges = c.asked;
        EXPECT_EQ(maker_server::ResolveRanges(ranges, 100), c.served) << c.asked.size();
        // After a refusal the content of the vector is left unchecked; callers should not rely on
        // it.
        if (!c.served) continue;
        // Stops here on a different count, because the loop below indexes both lists with the same
        // number.
        ASSERT_EQ(ranges.size(), c.sent.size());
        for (std::size_t i = 0; i < ranges.size(); ++i) {
            EXPECT_EQ(ranges[i].first, c.sent[i].first);
            EXPECT_EQ(ranges[i].last, c.sent[i].last);
        }
    }
}

TEST(MakerServerPaths, OnlyRegularFilesWhoseRealPathIsInsideTheFolderAreServed) {
    Served s;
    struct Case {
        const char* path;
        int status;
        const char* logged;  // in the request's log line
    };
    // The /utilpro/more names all have the form of a picture path, so their outcome depends on
    // what lies on disk; /etc/passwd already fails as a path. The client sees a plain 404 for each
    // refusal, and the log line tells which rule applied.
    for (Case c : {
             Case{"/utilpro/more/knotway.png", 200, " 200 "},
             Case{"/utilpro/more/alias.png", 200, " 200 "},  // a link that stays inside
             Case{"/utilpro/more/out.png", 404, "outside the folder"},
             Case{"/utilpro/more/dir.png", 404, "a folder, not a file"},
             Case{"/utilpro/more/fifo.png", 404, "not a regular file"},
             Case{"/utilpro/more/nosuch.png", 404, "no such file"},
             Case{"/etc/passwd", 404, "not a path of the folder's layout"},
         }) {
        auto client = s.Client();
        // Taken before the request, so that LineAfter picks this request's line and not an earlier
        // one.
        const std::size_t before = s.Lines().size();
        auto answer = client.Get(c.path);
        // For the FIFO this is the main check: a server blocked in opening it would send nothing
        // before the client's timeout.
        ASSERT_TRUE(answer) << c.path;
        EXPECT_EQ(answer->status, c.status) << c.path;
        const std::string line = s.LineAfter(before);
        EXPECT_NE(line.find(c.logged), std::string::npos) << c.path << ": " << line;
    }
}

TEST(MakerServerHttp, ValidatorsAnswerNotModified) {
    Served s;
    auto client = s.Client();
    const char* path = "/client/configitem/strandix/googleplay";
    auto first = client.Get(path);
    ASSERT_TRUE(first);
    const std::string etag = first->get_header_value("ETag");
    const std::string modified = first->get_header_value("Last-Modified");
    ASSERT_FALSE(etag.empty());
    ASSERT_FALSE(modified.empty());
    struct Case {
        httplib::Headers headers;
        int status;
    };
    // A tag matches anywhere in a list and also in its weak W/ form. If-None-Match outranks the
    // date: with another tag and a matching date the answer is 200. A date that cannot be read is
    // ignored, so the file is sent.
    for (const Case& c : {
             Case{{{"If-None-Match", etag}}, 304},
             Case{{{"If-None-Match", "\"other\", W/" + etag}}, 304},
             Case{{{"If-None-Match", "\"other\""}}, 200},
             Case{{{"If-Modified-Since", modified}}, 304},
             Case{{{"If-Modified-Since", "Sat, 01 Jan 2000 00:00:00 GMT"}}, 200},
             Case{{{"If-None-Match", "\"other\""}, {"If-Modified-Since", modified}}, 200},
             Case{{{"If-Modified-Since", "not a date"}}, 200},
         }) {
        auto answer = client.Get(path, c.headers);
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->status, c.status) << c.headers.begin()->second;
        // A 304 carries no body, since the client goes on using its stored copy; a 200 has to
        // bring the file.
        EXPECT_EQ(answer->body.empty(), c.status == 304);
    }
    // A changed file has another tag.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    maker_test::WriteFile(s.folder.dir / "root/configuration.json", "[]");
    // Sends the tag of the old content, which must no longer match: the answer is the new file and
    // not a 304.
    auto changed = client.Get(path, {{"If-None-Match", etag}});
    ASSERT_TRUE(changed);
    EXPECT_EQ(changed->status, 200);
    EXPECT_EQ(changed->body, "[]");
}

TEST(MakerServerHttp, CacheControlByKindOfFile) {
    Served s;
    maker_test::WriteFile(s.folder.dir / "root/index.3f9a2b1c.wasm", "\0asm");
    maker_test::WriteFile(s.folder.dir / "root/index.v2.wasm", "\0asm");
    auto client = s.Client();
    struct Case {
        const char* path;
        const char* cacheControl;
    };
    // The JSON files may be reused for 30 seconds and pictures for an hour. Page files get
    // no-cache, which lets a browser store them but makes it ask again before each use. A name
    // with a part like 3f9a2b1c may be kept for 31,536,000 seconds, 365 days, as new content is
    // expected under a new name; "v2" does not count as such a part.
    for (Case c : {
             Case{"/client/configitem/strandix/googleplay", "public, max-age=30"},
             Case{"/client/versionitem/v2/strandix/googleplay/2-2-2", "public, max-age=30"},
             Case{"/utilpro/more/moregame.json", "public, max-age=30"},
             Case{"/utilpro/more/knotway.png", "public, max-age=3600"},
             Case{"/utilpro/gif/promo1.gif", "public, max-age=3600"},
             Case{"/", "no-cache"},
             Case{"/index.js", "no-cache"},
             Case{"/index.data", "no-cache"},
             Case{"/index.3f9a2b1c.wasm", "public, max-age=31536000, immutable"},
             Case{"/index.v2.wasm", "no-cache"},
         }) {
        auto answer = client.Get(c.path);
        ASSERT_TRUE(answer) << c.path;
        EXPECT_EQ(answer->status, 200) << c.path;
        EXPECT_EQ(answer->get_header_value("Cache-Control"), c.cacheControl) << c.path;
    }
}

TEST(MakerServerHttp, GzipWhenTheClientTakesItFromACopyBesideTheFileOrAsItIsSent) {
    Served s;
    const maker_test::fs::path root = s.folder.dir / "root";
    // A compressed copy newer than its file is sent as it is; an older one is not used.
    const std::string packedJs = "a copy, not gzip: only the server's choice of file is checked";
    maker_test::WriteFile(root / "index.js.gz", packedJs);
    maker_test::WriteFile(root / "index.data.gz", "stale");
    // Dates the copy one hour before its file. The index.data case below expects the real data
    // after unpacking, so sending the text "stale" would fail it.
    const auto past = maker_test::fs::last_write_time(root / "index.data") - std::chrono::hours(1);
    maker_test::fs::last_write_time(root / "index.data.gz", past);
    struct Case {
        const char* path;
        const char* accept;
        bool gzip;
        std::string body;  // after decompression where gzip
    };
    const std::string js = maker_test::ReadFile(root / "index.js");
    // "gzip;q=0" names gzip in order to refuse it, so finding the word is not enough. A client
    // that takes just br gets the plain file, and the GIF goes out as it is even to a client that
    // takes gzip.
    for (const Case& c : {
             Case{"/client/configitem/strandix/googleplay", "gzip, deflate", true, s.folder.config},
             Case{"/client/configitem/strandix/googleplay", "", false, s.folder.config},
             Case{"/client/configitem/strandix/googleplay", "gzip;q=0", false, s.folder.config},
             Case{"/client/configitem/strandix/googleplay", "br", false, s.folder.config},
             Case{"/index.data", "gzip", true, s.folder.data},
             Case{"/utilpro/gif/promo1.gif", "gzip", false, s.folder.gif},
         }) {
        auto client = s.Client();
        httplib::Headers headers;
        // An empty string stands for a case that sets no Accept-Encoding of its own.
        if (*c.accept) headers.emplace("Accept-Encoding", c.accept);
        auto answer = client.Get(c.path, headers);
        ASSERT_TRUE(answer) << c.path;
        // An absent header reads as an empty string, so this also checks that plain answers do not
        // name an encoding.
        EXPECT_EQ(answer->get_header_value("Content-Encoding"), c.gzip ? "gzip" : "")
            << c.path << " " << c.accept;
        // Gunzip returns a marker text for anything that is not gzip, so a wrong Content-Encoding
        // shows up as a different body.
        EXPECT_EQ(c.gzip ? maker_test::Gunzip(answer->body) : answer->body, c.body)
            << c.path << " " << c.accept;
    }
    auto client = s.Client();
    auto packed = client.Get("/index.js", {{"Accept-Encoding", "gzip"}});
    ASSERT_TRUE(packed);
    EXPECT_EQ(packed->body, packedJs);
    EXPECT_EQ(packed->get_header_value("Content-Encoding"), "gzip");
    // Vary tells caches that the answer depends on Accept-Encoding; without it a shared cache
    // could hand the packed bytes to a client that cannot unpack them.
    EXPECT_EQ(packed->get_header_value("Vary"), "Accept-Encoding");
    // The compressed answer has a tag of its own, and answers 304 to it.
    auto plain = client.Get("/index.js");
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->body, js);
    // The two forms differ in bytes. With a common tag, a client holding one form could be told
    // that it already has the other.
    EXPECT_NE(plain->get_header_value("ETag"), packed->get_header_value("ETag"));
    auto again = client.Get("/index.js", {{"Accept-Encoding", "gzip"},
                                          {"If-None-Match", packed->get_header_value("ETag")}});
    ASSERT_TRUE(again);
    EXPECT_EQ(again->status, 304);
}

TEST(MakerServerHttp, HeadIsAnsweredAndLoggedAsHeadOtherMethodsAre405) {
    Served s;
    const std::string gifSize = std::to_string(s.folder.gif.size());
    struct Case {
        const char* method;
        int status;
        const char* allow;
    };
    for (Case c : {
             Case{"HEAD", 200, ""},
             Case{"POST", 405, "GET, HEAD"},
             Case{"PUT", 405, "GET, HEAD"},
             Case{"DELETE", 405, "GET, HEAD"},
             Case{"PATCH", 405, "GET, HEAD"},
             Case{"OPTIONS", 405, "GET, HEAD"},
         }) {
        const std::size_t before = s.Lines().size();
        // The answer to HEAD names a length but brings no body, so Raw would wait out its three
        // seconds; "Connection: close" lets it return as soon as the server hangs up.
        const maker_test::RawAnswer a =
            Raw(s.port, std::string(c.method) +
                            " /utilpro/gif/promo1.gif HTTP/1.1\r\nHost: x\r\n"
                            "Connection: close\r\n\r\n");
        EXPECT_EQ(a.Status(), c.status) << c.method;
        // For the 200 the expected value is empty: Allow belongs to the 405 answers, which have to
        // name the methods that do work.
        EXPECT_EQ(a.Header("Allow"), c.allow) << c.method;
        if (c.status == 200) {
            // HEAD has to report the length a GET would send, 307,206, while the body stays empty.
            EXPECT_EQ(a.Header("Content-Length"), gifSize);
            EXPECT_TRUE(a.Body().empty());
        }
        const std::string line = s.LineAfter(before);
        // Compares the start of the line up to the space after the status, because the byte count
        // and the time that follow vary. It also shows that a HEAD is not logged as a GET.
        EXPECT_EQ(line.rfind("strandix-maker-server: " + std::string(c.method) +
                                 " /utilpro/gif/promo1.gif " + std::to_string(c.status) + " ",
                             0),
                  0u)
            << line;
    }
}

TEST(MakerServerLog, EveryRequestIsOneLineWithItsPathEscaped) {
    Served s;
    struct Case {
        const char* path;    // as sent
        const char* logged;  // as the log line shows it
    };
    // The path is logged decoded, with risky bytes written as \x and two hex digits: %0d%0a
    // becomes \x0d\x0a and cannot start a forged line. A space becomes \x20, which keeps the path
    // one word, and a backslash becomes \x5c, so a real one cannot pass for an escape. Bytes
    // beyond ASCII are escaped one by one, as in \xc3\xa9.
    for (Case c : {
             Case{"/utilpro/gif/promo1.gif", "/utilpro/gif/promo1.gif"},
             Case{"/a%0d%0aGET%20/forged", "/a\\x0d\\x0aGET\\x20/forged"},
             Case{"/x%1b[31mred", "/x\\x1b[31mred"},
             Case{"/nul%00byte", "/nul\\x00byte"},
             Case{"/back\\slash%22", "/back\\x5cslash\\x22"},
             Case{"/caf%c3%a9", "/caf\\xc3\\xa9"},
         }) {
        const std::size_t before = s.Lines().size();
        Raw(s.port, std::string("GET ") + c.path + " HTTP/1.1\r\nConnection: close\r\n\r\n", true);
        // Called for its wait alone; the line itself is read from the copy below.
        s.LineAfter(before);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));  // no second line comes
        const std::vector<std::string> lines = s.Lines();
        // Exactly one more line: a line break let through from the path would not raise this
        // count, which is why the characters are checked as well.
        ASSERT_EQ(lines.size(), before + 1) << c.path;
        const std::string& line = lines.back();
        // The spaces on both sides make the whole word match, not just a part of a longer path.
        EXPECT_NE(line.find(std::string(" ") + c.logged + " "), std::string::npos)
            << c.path << ": " << line;
        // The check goes through unsigned char because a plain char may be signed, and a byte such
        // as 0xc3 would then be negative and count as a control character.
        for (const char ch : line)
            EXPECT_FALSE(static_cast<unsigned char>(ch) < 0x20 || ch == 0x7f) << line;
        // Method, path, status, bytes sent and milliseconds.
        std::istringstream words(line);
        std::string prefix, method, path, status, bytes, b, ms, msUnit;
        // Splitting at blanks works because the path holds none once escaped. A line has the form
        // "strandix-maker-server: GET /path 404 BYTES B TIME ms", which gives eight words.
        words >> prefix >> method >> path >> status >> bytes >> b >> ms >> msUnit;
        EXPECT_EQ(method, "GET");
        EXPECT_TRUE(status == "200" || status == "404") << line;
        // Holds for the 404 answers too, so their byte count must not be zero; a word that is no
        // number makes stol throw, which fails the test.
        EXPECT_GT(std::stol(bytes), 0) << line;
        EXPECT_EQ(b, "B");
        EXPECT_EQ(msUnit, "ms");
    }
}

}  // namespace
