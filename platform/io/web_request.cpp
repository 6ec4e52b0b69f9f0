/*
 * Runs an HTTP or file request and leaves its answer in a State shared with whatever carries out
 * the transfer. On the desktop, Send starts a detached thread that reads a file address or runs
 * Fetch through libcurl; in the browser it hands the job to the browser's fetch, which ends in
 * FetchEnded. Both ways fill in the error, status and bytes first and set done last, so the
 * accessors may be read once isDone() has returned true. Limits, budget and headers are copied
 * when Send runs, so later changes don't reach the transfer.
 */
#include "platform/io/web_request.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/fetch.h>

#include <cstring>
#else
#include <curl/curl.h>
#include <dlfcn.h>

#include <exception>
#include <mutex>
#include <optional>
#include <thread>
#include <type_traits>
#endif

#include "platform/core/log.h"
#include "platform/io/file_io.h"

namespace engine {

// Held by shared_ptr from the request and from the running transfer, so it lives until both have
// let go. The two atomics may be touched from either thread at any time.
struct WebRequest::State {
    std::atomic<bool> done{false};
    std::atomic<bool> aborted{false};
    // Written by the worker before `done` is set, read by the main thread after.
    std::string error;
    long httpStatus = 0;
    std::vector<std::uint8_t> data;
    std::size_t maxBytes = 0;  // set before the worker starts
    std::shared_ptr<TransferBudget> budget;
    // OnBody can tell libcurl to stop but not why, so it leaves the reason in these two flags for
    // Fetch to turn into an error text.
    bool tooLarge = false;
    bool overBudget = false;
};

namespace {
#ifndef __EMSCRIPTEN__
// The transfer library is loaded with the first request, not at start: with it come some two
// dozen libraries (TLS, Kerberos, LDAP, SSH, ...) that a game which never asks for anything
// would otherwise map and relocate at every start, and hold in memory.
struct Curl {
    CURLcode (*global_init)(long);
    CURL* (*easy_init)();
    CURLcode (*easy_setopt)(CURL*, CURLoption, ...);
    CURLcode (*easy_perform)(CURL*);
    const char* (*easy_strerror)(CURLcode);
    CURLcode (*easy_getinfo)(CURL*, CURLINFO, ...);
    void (*easy_cleanup)(CURL*);
    curl_slist* (*slist_append)(curl_slist*, const char*);
    void (*slist_free_all)(curl_slist*);
};
constexpr const char* kCurlLibrary = "libcurl.so.4";

// The library's functions, or null (logged once) when it cannot be loaded.
const Curl* LoadCurl() {
    // A function-local static is initialised once even when several workers arrive together; the
    // others wait. A failure is kept too, so later requests don't try again. The library is not
    // closed after a successful load, which keeps the function pointers valid.
    static const std::optional<Curl> loaded = []() -> std::optional<Curl> {
        void* lib = dlopen(kCurlLibrary, RTLD_NOW | RTLD_LOCAL);
        if (!lib) {
            log::Error("no web requests: {}", dlerror());
            return std::nullopt;
        }
        Curl c{};
        bool all = true;
        auto take = [&](auto& fn, const char* name) {
            // The parameter is a reference to a pointer member, and the cast needs the plain
            // pointer type. The signatures declared in Curl must match the library's, since dlsym
            // checks names and not types.
            fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(dlsym(lib, name));
            if (!fn) all = false;
        };
        take(c.global_init, "curl_global_init");
        take(c.easy_init, "curl_easy_init");
        take(c.easy_setopt, "curl_easy_setopt");
        take(c.easy_perform, "curl_easy_perform");
        take(c.easy_strerror, "curl_easy_strerror");
        take(c.easy_getinfo, "curl_easy_getinfo");
        take(c.easy_cleanup, "curl_easy_cleanup");
        take(c.slist_append, "curl_slist_append");
        take(c.slist_free_all, "curl_slist_free_all");
        if (!all) {
            log::Error("no web requests: {} lacks a function it should have", kCurlLibrary);
            return std::nullopt;
        }
        // libcurl wants this once, before the first easy handle; the static's initialiser gives
        // both.
        c.global_init(CURL_GLOBAL_DEFAULT);
        return c;
    }();
    return loaded ? &*loaded : nullptr;
}

std::size_t OnBody(char* ptr, std::size_t size, std::size_t count, void* user) {
    auto* state = static_cast<WebRequest::State*>(user);  // NOLINT
    const std::size_t n = size * count;
    // The stored size never passes maxBytes, so the subtraction cannot wrap. With maxBytes 100 and
    // 90 bytes held, a piece of 10 is taken and a piece of 11 ends the transfer.
    if (n > state->maxBytes - state->data.size()) {
        state->tooLarge = true;
        return 0;  // ends the transfer
    }
    // Asked after the size check, so a piece that is too large takes nothing from the shared
    // budget. Bytes taken are not given back when the transfer fails later.
    if (state->budget && !state->budget->Take(n)) {
        state->overBudget = true;
        return 0;
    }
    // Pieces stored earlier stay in data when a later one is refused, so only an empty error tells
    // that the answer is complete.
    state->data.insert(state->data.end(), ptr, ptr + n);
    return n;
}

// A nonzero result makes libcurl end the transfer; this is how Abort() and the destructor reach a
// running one.
int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<WebRequest::State*>(user)->aborted.load() ? 1 : 0;
}
#endif

void ReadLocalFile(const std::string& path, WebRequest::State& state) {
    std::string error;
    auto bytes = io::ReadFile(path, &error, state.maxBytes);
    if (!bytes) {
        state.error = error;
        return;
    }
    state.data.assign(bytes->begin(), bytes->end());
    // A file has no HTTP status; 200 lets callers that test for it treat the file as an answered
    // request. After a failed read it stays 0.
    state.httpStatus = 200;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The path of a file address, or nothing when an escape is not "%" and two hex digits.
std::optional<std::string> PercentDecode(const std::string& s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '%') {
            out.push_back(s[i]);
            continue;
        }
        // Both digits must lie inside the string: in "a%4" the escape at index 1 would need index
        // 3, so the address is refused. "%20" gives 2 * 16 + 0 = 32, a space.
        const int hi = i + 2 < s.size() ? HexValue(s[i + 1]) : -1;
        const int lo = i + 2 < s.size() ? HexValue(s[i + 2]) : -1;
        if (hi < 0 || lo < 0) return std::nullopt;
        out.push_back(static_cast<char>(hi * 16 + lo));
        i += 2;
    }
    return out;
}

void ReadFileAddress(const std::string& url, WebRequest::State& state) {
    auto path = PercentDecode(url.substr(7));
    // An escape of "%00" decodes to a zero byte, which would cut the path short wherever it is
    // used as a C string.
    if (!path || path->find('\0') != std::string::npos) {
        state.error = "a malformed file address";
        return;
    }
    ReadLocalFile(*path, state);
}

#ifndef __EMSCRIPTEN__
struct Limits {
    int totalSeconds;
    int connectSeconds;
    int maxRedirects;
};
void Fetch(WebRequest::State& state, const std::string& url, const std::string& method,
           const std::string& body, const std::string& contentType,
           const std::vector<std::string>& headers, Limits limits);
#endif
}  // namespace

std::string FileUrl(const std::string& absolutePath) {
    // Only what an address cannot hold as it is gets escaped, so that reading the address
    // gives back exactly this path.
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string url = "file://";
    for (char c : absolutePath) {
        // As a signed char, a non-ASCII byte would be negative: it would pass for a control
        // character and index kHex out of range. Unsigned, the byte 0xC3 becomes "%C3". The
        // percent sign itself becomes "%25", or PercentDecode would read it as the start of an
        // escape.
        const auto u = static_cast<unsigned char>(c);
        if (c == '%' || c == '?' || c == '#' || u <= 0x20 || u >= 0x7f) {
            url.push_back('%');
            url.push_back(kHex[u >> 4]);
            url.push_back(kHex[u & 15]);
        } else {
            url.push_back(c);
        }
    }
    return url;
}

WebRequest::WebRequest(std::string url, std::string method, std::string body,
                       std::string contentType)
    : url_(std::move(url)),
      method_(std::move(method)),
      body_(std::move(body)),
      contentType_(std::move(contentType)),
      state_(std::make_shared<State>()) {}

std::shared_ptr<WebRequest> WebRequest::Get(const std::string& url) {
    // The constructor is private, so std::make_shared could not call it.
    return std::shared_ptr<WebRequest>(new WebRequest(url, "GET", "", ""));
}

std::shared_ptr<WebRequest> WebRequest::Post(const std::string& url, std::string body,
                                             std::string contentType) {
    return std::shared_ptr<WebRequest>(
        new WebRequest(url, "POST", std::move(body), std::move(contentType)));
}

WebRequest::~WebRequest() {
    // The transfer keeps its own reference to the state, so this only asks it to stop and doesn't
    // wait for it.
    state_->aborted = true;
}

void WebRequest::SetHeader(const std::string& name, const std::string& value) {
    // This exact form, with a colon and one space, is what libcurl takes as a header line and what
    // the browser's Send splits again.
    headers_.push_back(name + ": " + value);
}

void WebRequest::Abort() {
    state_->aborted = true;
}

bool WebRequest::isDone() const {
    // Pairs with the release store in the transfer: once this reads true, the plain fields written
    // before it are visible here.
    return state_->done.load(std::memory_order_acquire);
}
const std::string& WebRequest::error() const {
    return state_->error;
}
long WebRequest::httpStatus() const {
    return state_->httpStatus;
}
const std::vector<std::uint8_t>& WebRequest::data() const {
    return state_->data;
}
std::string WebRequest::text() const {
    return std::string(state_->data.begin(), state_->data.end());
}

#ifdef __EMSCRIPTEN__
namespace {
// What one browser fetch keeps until it ends: the request's state and the texts it points at.
struct BrowserFetch {
    std::shared_ptr<WebRequest::State> state;
    std::string body;
    std::vector<std::string> headerTexts;
    std::vector<const char*> headers;  // name, value, ..., nullptr
};

void FetchEnded(emscripten_fetch_t* fetch, bool transferred) {
    auto* job = static_cast<BrowserFetch*>(fetch->userData);
    WebRequest::State& state = *job->state;
    // As on the desktop, any HTTP status is an answer; only no answer at all is an error.
    state.httpStatus = fetch->status;
    // The body arrives whole here, so the limit and the budget are each checked once for all of
    // it, not piece by piece.
    if (state.maxBytes > 0 && fetch->numBytes > state.maxBytes) {
        state.error = "the answer is larger than " + std::to_string(state.maxBytes) + " bytes";
    } else if (state.budget && !state.budget->Take(fetch->numBytes)) {
        state.error = "the downloads together took more than " +
                      std::to_string(state.budget->total) + " bytes";
    } else if (transferred || fetch->status != 0) {
        if (fetch->data && fetch->numBytes > 0)
            state.data.assign(reinterpret_cast<const std::uint8_t*>(fetch->data),
                              reinterpret_cast<const std::uint8_t*>(fetch->data) + fetch->numBytes);
    } else {
        state.error = fetch->statusText[0] ? fetch->statusText : "the request got no answer";
    }
    if (state.aborted && state.error.empty()) state.error = "aborted";
    state.done.store(true, std::memory_order_release);
    // Closing frees the fetched bytes, so they had to be copied into the state before. The job may
    // hold the last reference to the state, so nothing may use it after the delete.
    emscripten_fetch_close(fetch);
    delete job;
}
}  // namespace

void WebRequest::Send() {
    // The page has one thread: the browser's fetch runs the transfer and calls back on it.
    state_->maxBytes = maxBytes_;
    state_->budget = budget_;
    if (url_.rfind("file://", 0) == 0) {
        ReadFileAddress(url_, *state_);
        state_->done.store(true, std::memory_order_release);
        return;
    }
    auto* job = new BrowserFetch{state_, body_, {}, {}};
    for (const auto& h : headers_) {
        // The first colon splits the line, so a value may hold colons of its own. In "Accept:
        // text/html" it is at 6: the name is the first 6 characters and the value starts at 8.
        const auto colon = h.find(':');
        job->headerTexts.push_back(h.substr(0, colon));
        job->headerTexts.push_back(colon == std::string::npos ? "" : h.substr(colon + 2));
    }
    if (!contentType_.empty()) {
        job->headerTexts.push_back("Content-Type");
        job->headerTexts.push_back(contentType_);
    }
    // The pointers are taken only after the last text is added, because a growing vector moves its
    // strings and would leave earlier pointers dangling.
    for (const auto& t : job->headerTexts) job->headers.push_back(t.c_str());
    job->headers.push_back(nullptr);

    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    // The attributes start out zeroed, so leaving the last byte alone keeps the name terminated.
    std::strncpy(attr.requestMethod, method_.c_str(), sizeof(attr.requestMethod) - 1);
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attr.timeoutMSecs = static_cast<unsigned>(timeoutSeconds_) * 1000u;
    attr.requestHeaders = job->headers.data();
    if (method_ == "POST") {
        // Only the address is passed on, so the body lives in the job until FetchEnded.
        attr.requestData = job->body.data();
        attr.requestDataSize = job->body.size();
    }
    attr.userData = job;
    attr.onsuccess = [](emscripten_fetch_t* fetch) { FetchEnded(fetch, true); };
    attr.onerror = [](emscripten_fetch_t* fetch) { FetchEnded(fetch, false); };
    emscripten_fetch(&attr, url_.c_str());
}
#else
void WebRequest::Send() {
    state_->maxBytes = maxBytes_;
    state_->budget = budget_;
    const Limits limits{timeoutSeconds_, connectSeconds_, maxRedirects_};
    // The worker owns copies of everything it needs, so the request may go away first.
    std::thread([state = state_, url = url_, method = method_, body = body_,
                 contentType = contentType_, headers = headers_, limits] {
        // Nothing may escape the worker: an exception here would end the whole program.
        try {
            if (url.rfind("file://", 0) == 0)
                ReadFileAddress(url, *state);
            else
                Fetch(*state, url, method, body, contentType, headers, limits);
        } catch (const std::exception& e) {
            state->error = std::string("the request failed: ") + e.what();
            log::Error("web request {}: {}", url.substr(0, 200), state->error);
        } catch (...) {
            state->error = "the request failed";
            log::Error("web request {}: {}", url.substr(0, 200), state->error);
        }
        // Must come before done is set, since the main thread may read the error from then on. An
        // error already recorded is kept.
        if (state->aborted && state->error.empty()) state->error = "aborted";
        state->done.store(true, std::memory_order_release);
    }).detach();
}

namespace {
void Fetch(WebRequest::State& stateRef, const std::string& url, const std::string& method,
           const std::string& body, const std::string& contentType,
           const std::vector<std::string>& headers, Limits limits) {
    WebRequest::State* state = &stateRef;
    const Curl* lib = LoadCurl();
    if (!lib) {
        state->error = std::string("cannot start a web request: ") + kCurlLibrary + " is missing";
        return;
    }
    if (CURL* curl = lib->easy_init()) {
        char errorBuffer[CURL_ERROR_SIZE] = {};
        curl_slist* headerList = nullptr;
        // libcurl copies the text, so temporary strings will do, and returns the list's head,
        // which must be kept for freeing.
        for (const auto& h : headers) headerList = lib->slist_append(headerList, h.c_str());
        if (!contentType.empty())
            headerList = lib->slist_append(headerList, ("Content-Type: " + contentType).c_str());
        lib->easy_setopt(curl, CURLOPT_URL, url.c_str());
        lib->easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
        lib->easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
        // A redirect can name another scheme, so the restriction is set for the hops as well as
        // for the first address.
        lib->easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        // Keeps libcurl from using signals for its timeouts; they act on the whole process and
        // don't suit a worker thread.
        lib->easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        // The option call is variadic and reads a long, so an int has to be cast.
        lib->easy_setopt(curl, CURLOPT_MAXREDIRS, static_cast<long>(limits.maxRedirects));
        lib->easy_setopt(curl, CURLOPT_TIMEOUT, static_cast<long>(limits.totalSeconds));
        if (limits.connectSeconds > 0)
            lib->easy_setopt(curl, CURLOPT_CONNECTTIMEOUT,
                             static_cast<long>(limits.connectSeconds));
        lib->easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
        lib->easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnBody);
        lib->easy_setopt(curl, CURLOPT_WRITEDATA, state);
        // libcurl calls the progress function only when this is switched off; without it an abort
        // would go unnoticed.
        lib->easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        lib->easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
        lib->easy_setopt(curl, CURLOPT_XFERINFODATA, state);
        if (headerList) lib->easy_setopt(curl, CURLOPT_HTTPHEADER, headerList);
        if (method == "POST") {
            lib->easy_setopt(curl, CURLOPT_POSTFIELDS, body.c_str());
            // libcurl doesn't copy the body, which must stay alive until the transfer ends. The
            // explicit size lets it hold zero bytes.
            lib->easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
        }
        CURLcode rc = lib->easy_perform(curl);
        // A stop by OnBody also shows up as a write error in rc, so the flags are asked first to
        // give the real reason. A status such as 404 still counts as CURLE_OK.
        if (state->tooLarge)
            state->error =
                "the answer is larger than " + std::to_string(state->maxBytes) + " bytes";
        else if (state->overBudget)
            state->error = "the downloads together took more than " +
                           std::to_string(state->budget->total) + " bytes";
        else if (rc != CURLE_OK)
            state->error = errorBuffer[0] ? errorBuffer : lib->easy_strerror(rc);
        lib->easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &state->httpStatus);
        lib->slist_free_all(headerList);
        lib->easy_cleanup(curl);
    } else {
        state->error = "cannot start a web request";
    }
}
}  // namespace
#endif

}  // namespace engine
