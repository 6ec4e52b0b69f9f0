#pragma once
// Web requests: the transfer runs on a worker thread; the main thread polls isDone() (for
// example from a routine: co_await WaitFor{[r] { return r->isDone(); }}) and then reads the
// answer. "file://" addresses are read from disk on the worker too.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Bytes that several transfers may take between them; each transfer takes from it while its
// answer streams in, and one that finds it spent stops with an error.
struct TransferBudget {
    explicit TransferBudget(std::size_t bytes) : left(bytes), total(bytes) {}
    std::atomic<std::size_t> left;
    const std::size_t total;
    // Takes n bytes; false (taking nothing) when fewer are left.
    bool Take(std::size_t n) {
        std::size_t now = left.load();
        while (now >= n)
            if (left.compare_exchange_weak(now, now - n)) return true;
        return false;
    }
};

class WebRequest {
  public:
    static std::shared_ptr<WebRequest> Get(const std::string& url);
    static std::shared_ptr<WebRequest> Post(const std::string& url, std::string body,
                                            std::string contentType = "application/json");
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    // Seconds before the transfer gives up (0: no limit). Set before Send.
    void SetTimeout(int seconds) { timeoutSeconds_ = seconds; }
    // Seconds the connection may take to open (0: the transfer's own default). Set before Send.
    void SetConnectTimeout(int seconds) { connectSeconds_ = seconds; }
    // Redirects followed at most; one more ends the transfer with an error. Set before Send.
    void SetMaxRedirects(int hops) { maxRedirects_ = hops; }
    // A budget this transfer shares with others (nothing: none). Set before Send.
    void SetSharedBudget(std::shared_ptr<TransferBudget> budget) { budget_ = std::move(budget); }
    // The largest answer taken; a longer one ends the transfer with an error. Set before Send.
    void SetMaxBytes(std::size_t bytes) { maxBytes_ = bytes; }
    void SetHeader(const std::string& name, const std::string& value);
    void Send();
    // Stops the transfer; isDone() becomes true with an error.
    void Abort();

    bool isDone() const;
    // Valid once done: an empty error means the transfer succeeded (any HTTP status).
    const std::string& error() const;
    long httpStatus() const;
    const std::vector<std::uint8_t>& data() const;
    std::string text() const;
    const std::string& url() const { return url_; }

    struct State;  // shared with the worker thread

  private:
    WebRequest(std::string url, std::string method, std::string body, std::string contentType);
    std::string url_;
    std::string method_;
    std::string body_;
    std::string contentType_;
    std::vector<std::string> headers_;
    int timeoutSeconds_ = 30;
    int connectSeconds_ = 0;
    int maxRedirects_ = 5;
    std::size_t maxBytes_ = 32u << 20;
    std::shared_ptr<TransferBudget> budget_;
    std::shared_ptr<State> state_;
};

// "file://" followed by an absolute path, as the shipped data folder is addressed; characters an
// address cannot hold as they are ("%", "?", "#", spaces, controls, non-ASCII) are escaped.
std::string FileUrl(const std::string& absolutePath);

}  // namespace engine
