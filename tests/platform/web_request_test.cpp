/*
 * Runs web requests against files written to a temporary folder and against local addresses meant
 * to fail. A request is made with Get, set up, then sent; the work happens on another thread, so
 * the tests poll isDone before they read the text, data or error. An empty error means success.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/io/web_request.h"
#include "support/temp_path.h"

using namespace engine;

namespace {
// Polls up to 500 times with 10 ms between, about 5 s in all, so a request that hangs fails the
// test and does not block it. Returns false if it is still not done.
bool WaitDone(const WebRequest& r) {
    for (int i = 0; i < 500 && !r.isDone(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return r.isDone();
}
}  // namespace

TEST(WebRequest, ReadsAFileAddressOnTheWorker) {
    auto path = test_support::TempPath("strandix web request", ".json");
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // request is sent. The space in its name has to survive the way through FileUrl and back.
    std::ofstream(path) << "{\"Items\":[]}";
    auto r = WebRequest::Get(FileUrl(path.string()));
    r->Send();
    ASSERT_TRUE(WaitDone(*r));
    EXPECT_EQ(r->error(), "");
    EXPECT_EQ(r->text(), "{\"Items\":[]}");
    std::filesystem::remove(path);
}

TEST(WebRequest, FileAddressesGiveBackTheirPathExactly) {
    const auto folder = test_support::TempPath("strandix-web-names");
    std::filesystem::create_directories(folder);
    // Names that look like escapes, or hold the marks that end a path in an address. FileUrl must
    // escape them so that they come back unchanged.
    for (const char* name : {"a%zz.png", "%2e%2e%2fevil.png", "q?#x 1.png", "100%"}) {
        // Each file holds its own name, so reading the wrong file would show in the text.
        std::ofstream(folder / name) << name;
        auto r = WebRequest::Get(FileUrl((folder / name).string()));
        r->Send();
        ASSERT_TRUE(WaitDone(*r)) << name;
        EXPECT_EQ(r->error(), "") << name;
        EXPECT_EQ(r->text(), name);
    }
    std::filesystem::remove_all(folder);
}

TEST(WebRequest, FailuresEndDoneWithAnErrorAndNoBytes) {
    for (const char* url :
         {"file:///no/such/strandix/file", "http://127.0.0.1:1/config", "ftp://127.0.0.1/x",
          // Broken escapes fail the request; they never end the program from the worker.
          "file:///tmp/a%zz.png", "file:///tmp/a%2", "file:///tmp/%", "file:///tmp/a%00b"}) {
        auto r = WebRequest::Get(url);
        r->SetTimeout(5);
        r->Send();
        // A failure still has to end the request: callers wait on isDone alone and look at the
        // error afterwards.
        ASSERT_TRUE(WaitDone(*r)) << url;
        EXPECT_NE(r->error(), "") << url;
        EXPECT_TRUE(r->data().empty()) << url;
    }
}

TEST(WebRequest, ARequestMayBeDroppedWhileInFlight) {
    auto r = WebRequest::Get("http://127.0.0.1:1/slow");
    r->Send();
    // Drops the test's only pointer to a request that has been sent.
    r.reset();  // the worker keeps what it needs
    // Gives the worker time to go on without the request; the test passes if nothing crashes
    // meanwhile.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    SUCCEED();
}

TEST(WebRequest, AnAnswerOverItsCapFails) {
    auto path = test_support::TempPath("strandix-web-cap", ".json");
    std::ofstream(path) << std::string(2000, ' ');
    // The file has 2000 bytes, one over the first cap and equal to the second: the cap itself is
    // still allowed.
    for (std::size_t cap : {std::size_t{1999}, std::size_t{2000}}) {
        auto r = WebRequest::Get(FileUrl(path.string()));
        r->SetMaxBytes(cap);
        r->Send();
        ASSERT_TRUE(WaitDone(*r));
        EXPECT_EQ(r->error().empty(), cap == 2000) << cap << ": " << r->error();
    }
    std::filesystem::remove(path);
}
