// The maker server's command on a loopback port: slow and many clients, big downloads, the
// port it is given, its command line, and the same answers as nginx on the repository's
// configuration (where nginx is installed).
#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tools/maker_server_support.h"

namespace {

using maker_test::Clock;
using maker_test::Folder;
using maker_test::Process;
namespace fs = maker_test::fs;

// The command built beside the tests, or another build of it named by the environment.
const std::string kServer = std::getenv("STRANDIX_MAKER_SERVER")
                                ? std::getenv("STRANDIX_MAKER_SERVER")
                                : STRANDIX_MAKER_SERVER;

// The command serving a folder on a free port, ready once it answers.
struct Command {
    // Members are initialised in the order they are declared, so port must stay above process,
    // whose argument list reads it.
    int port = maker_test::FreePort();
    Process process;
    Command(const Folder& folder, const std::string& tag)
        : process({kServer, "--root", folder.Root(), "--port", std::to_string(port)}, folder.dir,
                  tag) {
        // EXPECT, since a constructor cannot use ASSERT: a server that never answers is recorded
        // as a failure with its own error output, and the test body still runs.
        EXPECT_TRUE(maker_test::WaitForPort(port)) << process.Err();
    }
};

// Keeps the fraction of a second, which the 4.5 s bound and the printed milliseconds need.
double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// Twenty threads trickle headers over raw sockets while the main thread times ten ordinary
// requests; after the join, the time and the bytes each slow client recorded show when and how it
// was dropped.
TEST(MakerServerClients, SlowClientsNeitherDelayOthersNorStayPastTheHeaderTime) {
    Folder folder;
    // Declared after the folder, so it is destroyed first: the folder outlives the process that
    // serves it. The other tests keep this order too.
    Command server(folder, "server");
    // Twenty clients that send one header line a second and never end their headers.
    constexpr int kSlow = 20;
    // Each thread writes only its own element, so no lock is needed. A client that cannot connect
    // leaves -1 here, which fails the lower bound below.
    std::vector<double> droppedAfter(kSlow, -1);
    std::vector<std::string> answered(kSlow);
    std::vector<std::thread> slow;
    for (int i = 0; i < kSlow; ++i)
        slow.emplace_back([&, i] {
            const int fd = maker_test::Connect(server.port);
            if (fd < 0) return;
            const auto start = Clock::now();
            std::string line = "GET /client/configitem/strandix/googleplay HTTP/1.1\r\n";
            // A server that never drops the client ends the loop at about 12 s, which the upper
            // bound of 8 s then reports, so the test cannot hang.
            while (Seconds(Clock::now() - start) < 12) {
                // Without MSG_NOSIGNAL, sending on a connection the server has closed would raise
                // SIGPIPE and end the whole test program.
                if (::send(fd, line.data(), line.size(), MSG_NOSIGNAL) < 0) break;
                // The poll also sets the pace: with nothing to read it waits its full 1000 ms, and
                // then the next header line goes out.
                pollfd p{fd, POLLIN, 0};
                if (::poll(&p, 1, 1000) > 0) {  // the server answers or closes: either ends it
                    char buffer[4096];
                    // MSG_DONTWAIT takes what has already arrived and stops at 0 (closed) or -1
                    // (nothing more yet), so the drain cannot block and spoil the measured time.
                    for (ssize_t n; (n = ::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT)) > 0;)
                        answered[i].append(buffer, static_cast<std::size_t>(n));
                    break;
                }
                // The request line goes out once; from then on each pass sends one more complete
                // header, never the blank line that would end them.
                line = "X-Slow: " + std::to_string(i) + "\r\n";
            }
            droppedAfter[i] = Seconds(Clock::now() - start);
            ::close(fd);
        });
    // Long enough for the slow clients to connect and send a line or two, and short enough that
    // the requests below start well before the 5 s drop.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    // Meanwhile other clients are answered at once.
    double slowest = 0;
    for (int i = 0; i < 10; ++i) {
        // A new client for each request means a new connection, so each one has to be accepted
        // while the slow ones are held. The 2 s timeouts are the limit on the delay; the slowest
        // time is only printed.
        httplib::Client client("127.0.0.1", server.port);
        client.set_connection_timeout(2, 0);
        client.set_read_timeout(2, 0);
        const auto start = Clock::now();
        auto answer = client.Get("/client/configitem/strandix/googleplay");
        slowest = std::max(slowest, Seconds(Clock::now() - start));
        EXPECT_TRUE(answer && answer->status == 200)
            << "request " << i << " while slow clients hold connections";
    }
    std::printf("slowest of 10 requests beside %d slow clients: %.1f ms\n", kSlow, slowest * 1000);
    // The vectors may be read only after the join, when no thread writes to them any more.
    for (auto& t : slow) t.join();
    // Each slow client is dropped once its headers have taken 5 s.
    for (int i = 0; i < kSlow; ++i) {
        EXPECT_GE(droppedAfter[i], 4.5) << "slow client " << i;
        EXPECT_LT(droppedAfter[i], 8) << "slow client " << i;
        // Twelve characters cover the version and the status code. If nothing was received, substr
        // gives an empty string and the comparison fails without throwing.
        EXPECT_EQ(answered[i].substr(0, 12), "HTTP/1.1 408") << "slow client " << i;
    }
}

TEST(MakerServerClients, TwoHundredClientsAtOnceAreAllAnsweredWithoutARetriedConnect) {
    Folder folder;
    Command server(folder, "server");
    constexpr int kClients = 200;
    std::vector<int> status(kClients, 0);
    std::vector<double> took(kClients, 0);
    // Serves as a starting gate: each thread adds one and spins until all 200 have, so the
    // connects fall together rather than being spread over the time it takes to create the
    // threads.
    std::atomic<int> ready{0};
    std::vector<std::thread> clients;
    for (int i = 0; i < kClients; ++i)
        clients.emplace_back([&, i] {
            ++ready;
            while (ready < kClients) std::this_thread::yield();
            // Read after the gate, so waiting for the other threads does not count towards the
            // one-second limit.
            const auto start = Clock::now();
            const maker_test::RawAnswer a = maker_test::Raw(
                server.port,
                "GET /utilpro/more/moregame.json HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n",
                true, 5);
            status[i] = a.Status();
            took[i] = Seconds(Clock::now() - start);
        });
    for (auto& t : clients) t.join();
    // A connection the listen queue had no room for is retried by the client's kernel after a
    // second: no answer may take that long.
    int over = 0;
    for (int i = 0; i < kClients; ++i) {
        EXPECT_EQ(status[i], 200) << "client " << i;
        if (took[i] >= 1.0) ++over;
    }
    EXPECT_EQ(over, 0) << "answers that took a second or more";
}

// Takes the resident size before the downloads and the peak after them. The clients count the
// bytes and throw them away, so the test program does not hold the files either.
TEST(MakerServerClients, MemoryDoesNotGrowWithTheFileWhileEightClientsDownloadIt) {
    Folder folder;
    // 256 MB, sparse: quick to make and to read.
    const fs::path big = folder.dir / "root/gif/big.gif";
    { std::ofstream(big, std::ios::binary) << "GIF89a"; }
    // The stream above is closed at the end of its statement, so its six bytes are in the file
    // before it is extended to 268,435,456 bytes; the rest is a hole.
    fs::resize_file(big, 256u << 20);
    // The umask may have left this bit off when the file was created; the add option keeps the
    // other permissions as they are.
    fs::permissions(big, fs::perms::others_read, fs::perm_options::add);
    Command server(folder, "server");
    const long before = server.process.StatusKb("VmRSS");
    std::vector<std::thread> clients;
    std::vector<std::size_t> received(8, 0);
    for (int i = 0; i < 8; ++i)
        clients.emplace_back([&, i] {
            httplib::Client client("127.0.0.1", server.port);
            client.set_read_timeout(20, 0);
            // Returning true asks for the next piece; false would cancel the download.
            client.Get("/utilpro/gif/big.gif", [&](const char*, std::size_t n) {
                received[i] += n;
                return true;
            });
        });
    for (auto& t : clients) t.join();
    // The exact size proves that every download ran to its end; otherwise a cut-off transfer could
    // pass for low memory use.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(received[i], 256u << 20) << "client " << i;
    // VmHWM is the kernel's high-water mark for the process, so a peak reached in the middle of
    // the downloads still shows once they are over.
    const long peak = server.process.StatusKb("VmHWM");
    std::printf("resident memory: %ld kB before, at most %ld kB during 8 downloads of 256 MB\n",
                before, peak);
    // 64 MB is a quarter of the file, so holding even one client's whole file in memory would
    // exceed it.
    EXPECT_LT(peak - before, 64 * 1024) << "kB more than before the downloads";
}

TEST(MakerServerCommand, ASecondServerOnAPortInUseExitsAndTheFirstAnswersEveryRequest) {
    Folder folder;
    Command first(folder, "first");
    EXPECT_NE(first.process.Err().find("serving " + folder.Root() + " at http://127.0.0.1:" +
                                       std::to_string(first.port) + "/ (loopback only"),
              std::string::npos)
        << first.process.Err();
    // Started as a plain Process: Command would wait for the port to answer, and the first server
    // already answers there.
    Process second({kServer, "--root", folder.Root(), "--port", std::to_string(first.port)},
                   folder.dir, "second");
    EXPECT_EQ(second.Wait(5), 2);
    // The whole error output is compared, so an extra line fails as well as a wrong one.
    EXPECT_EQ(second.Err(), "strandix-maker-server: port " + std::to_string(first.port) +
                                " on 127.0.0.1 is already in use\n");
    for (int i = 0; i < 10; ++i) {
        httplib::Client client("127.0.0.1", first.port);
        auto answer = client.Get("/utilpro/more/moregame.json");
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->status, 200) << "request " << i;
    }
}

TEST(MakerServerCommand, HelpVersionAndUsageErrorsAsATools) {
    Folder folder;
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        std::vector<std::string> out;  // each in the standard output
    };
    const Case cases[] = {
        {{"--help"}, 0, {"--root TEXT=.", "--port", "=8080", "--bind TEXT=127.0.0.1", "--version"}},
        {{"--version"}, 0, {"strandix-maker-server 0."}},
        {{"--port", "0"}, 2, {}},
        {{"--port", "http"}, 2, {}},
        {{"--no-such-flag"}, 2, {}},
        {{"--root", (folder.dir / "nowhere").string()}, 2, {}},
        {{"--root", folder.Root(), "--bind", "256.1.1.1"}, 2, {}},
    };
    int run = 0;
    for (const Case& c : cases) {
        std::vector<std::string> argv = {kServer};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        // The running number gives each run in the shared folder a tag of its own.
        Process p(argv, folder.dir, "run" + std::to_string(run++));
        EXPECT_EQ(p.Wait(5), c.exitCode) << c.args[0];
        for (const std::string& text : c.out)
            EXPECT_NE(p.Out().find(text), std::string::npos) << c.args[0] << ": " << p.Out();
        if (c.exitCode == 2) {
            const std::string err = p.Err();
            // rfind with position 0 matches only at the start, so this checks the prefix; with the
            // newline count it makes each failure a single line under the command's name, with
            // nothing on the standard output.
            EXPECT_EQ(err.rfind("strandix-maker-server: ", 0), 0u) << err;
            EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
            EXPECT_TRUE(p.Out().empty()) << p.Out();
        }
    }
}

// nginx on the repository's configuration, serving the folder on a free port.
struct Nginx {
    int port = maker_test::FreePort();
    // A pointer, because nginx can start only after the constructor body has written its
    // configuration.
    std::unique_ptr<Process> process;
    explicit Nginx(const Folder& folder) {
        const fs::path dir = folder.dir / "nginx";
        fs::create_directories(dir / "tmp");
        const std::string d = dir.string();
        // With daemon and master process off, the process started here is the one that serves. The
        // temporary paths lie in the test's folder, so nginx does not need its default ones, which
        // an ordinary user may be unable to write. The repository's file is included inside the
        // server block and so works with the root and port set here.
        maker_test::WriteFile(
            dir / "nginx.conf",
            "daemon off;\nmaster_process off;\nworker_processes 1;\npid " + d +
                "/nginx.pid;\nerror_log stderr;\nevents { worker_connections 256; }\nhttp {\n"
                "  access_log off;\n  client_body_temp_path " +
                d + "/tmp;\n  proxy_temp_path " + d + "/tmp;\n  fastcgi_temp_path " + d +
                "/tmp;\n  uwsgi_temp_path " + d + "/tmp;\n  scgi_temp_path " + d +
                "/tmp;\n  server {\n    listen 127.0.0.1:" + std::to_string(port) + ";\n    root " +
                folder.Root() + ";\n    include " + STRANDIX_SOURCE_DIR +
                "/tools/maker-server/nginx/strandix-maker.conf;\n  }\n}\n");
        // The -e option sends errors met before the configuration is read to the standard error
        // too, so a failed start can be explained below.
        process =
            std::make_unique<Process>(std::vector<std::string>{STRANDIX_NGINX, "-p", d, "-c",
                                                               d + "/nginx.conf", "-e", "stderr"},
                                      dir, "nginx");
        EXPECT_TRUE(maker_test::WaitForPort(port)) << process->Err();
    }
};

TEST(MakerServerBesideNginx, TheSameRequestsGetTheSameAnswers) {
    if (std::string(STRANDIX_NGINX).empty()) GTEST_SKIP() << "nginx is not installed";
    Folder folder;
    Command ours(folder, "server");
    Nginx nginx(folder);
    struct Case {
        const char* method;
        const char* path;
        httplib::Headers headers;
    };
    // The ranges cover a middle part (100-199 is 100 bytes), the last ten bytes, and a start at
    // byte 99,999,999.
    const Case cases[] = {
        {"GET", "/client/configitem/strandix/googleplay", {}},
        {"GET", "/client/configitem/strandix/googleplay", {{"Accept-Encoding", "gzip"}}},
        {"GET", "/client/versionitem/v2/strandix/googleplay/2-2-2", {}},
        {"GET", "/client/versionitemTest/strandix/googleplay", {}},  // no such file
        {"GET", "/utilpro/more/moregame.json", {}},
        {"GET", "/utilpro/more/knotway.png", {}},
        {"GET", "/utilpro/more/knotway.png", {{"Accept-Encoding", "gzip"}}},
        {"GET", "/utilpro/more/nosuch.png", {}},
        {"GET", "/utilpro/more/out.png", {}},
        {"GET", "/utilpro/more/dir.png", {}},
        {"GET", "/utilpro/more/.hidden", {}},
        {"GET", "/utilpro/gif/promo1.gif", {}},
        {"GET", "/utilpro/gif/promo1.gif", {{"Range", "bytes=100-199"}}},
        {"GET", "/utilpro/gif/promo1.gif", {{"Range", "bytes=-10"}}},
        {"GET", "/utilpro/gif/promo1.gif", {{"Range", "bytes=99999999-"}}},
        {"GET",
         "/utilpro/gif/promo1.gif",
         {{"If-Modified-Since", "Sat, 01 Jan 2000 00:00:00 GMT"}}},
        {"GET", "/", {}},
        {"GET", "/index.data", {{"Accept-Encoding", "gzip"}}},
        {"GET", "/index.js", {}},
        {"GET", "/worker.3f9a2b1c.js", {{"Accept-Encoding", "gzip"}}},
        {"GET", "/configuration.json", {}},
        {"GET", "/etc/passwd", {}},
        {"HEAD", "/utilpro/gif/promo1.gif", {}},
        {"POST", "/utilpro/more/moregame.json", {}},
        {"DELETE", "/utilpro/more/moregame.json", {}},
    };
    auto ask = [](int port, const Case& c) {
        httplib::Client client("127.0.0.1", port);
        client.set_read_timeout(3, 0);
        // Leaves a compressed body as it was sent; body() below unpacks it.
        client.set_decompress(false);
        if (std::string(c.method) == "HEAD") return client.Head(c.path, c.headers);
        if (std::string(c.method) == "POST")
            return client.Post(c.path, c.headers, "", "text/plain");
        if (std::string(c.method) == "DELETE") return client.Delete(c.path, c.headers);
        return client.Get(c.path, c.headers);
    };
    // Compares content rather than compressed bytes, since two servers may compress the same file
    // differently. It reads through the result, so both answers must be asserted first.
    auto body = [](const httplib::Result& r) {
        return r->get_header_value("Content-Encoding") == "gzip" ? maker_test::Gunzip(r->body)
                                                                 : r->body;
    };
    for (const Case& c : cases) {
        // Names the case in failures, with the value of its first header if it has one, as in "GET
        // /utilpro/gif/promo1.gif bytes=-10".
        const std::string what = std::string(c.method) + " " + c.path +
                                 (c.headers.empty() ? "" : " " + c.headers.begin()->second);
        auto a = ask(ours.port, c);
        auto b = ask(nginx.port, c);
        ASSERT_TRUE(a) << what;
        ASSERT_TRUE(b) << what;
        EXPECT_EQ(a->status, b->status) << what;
        for (const char* header : {"Content-Type", "Cache-Control", "Content-Encoding",
                                   "Content-Range", "Content-Length"}) {
            // Error pages differ (nginx writes HTML ones), and a stream compressed as it is
            // sent has no length.
            if (a->status >= 400 && std::string(header) != "Cache-Control") continue;
            if (std::string(header) == "Content-Length" &&
                !a->get_header_value("Content-Encoding").empty())
                continue;
            if (std::string(header) == "Content-Range" && a->status == 416) continue;
            EXPECT_EQ(a->get_header_value(header), b->get_header_value(header))
                << what << ": " << header;
        }
        if (a->status < 400) {
            EXPECT_EQ(body(a), body(b)) << what;
        }
        // Only a 200 must carry Last-Modified; other statuses pass here whatever they send.
        EXPECT_FALSE(a->get_header_value("Last-Modified").empty() && a->status == 200) << what;
    }
    // Each server's own tag answers 304 from it.
    for (int port : {ours.port, nginx.port}) {
        httplib::Client client("127.0.0.1", port);
        // The tags are not compared between the servers, so each is asked again with the one it
        // gave itself.
        auto first = client.Get("/utilpro/more/moregame.json");
        ASSERT_TRUE(first);
        auto again = client.Get("/utilpro/more/moregame.json",
                                {{"If-None-Match", first->get_header_value("ETag")}});
        ASSERT_TRUE(again);
        EXPECT_EQ(again->status, 304) << "port " << port;
    }
}

}  // namespace
