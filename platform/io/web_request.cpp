#include "platform/io/web_request.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/fetch.h>

#include <cstring>
#else
#include <curl/curl.h>

#include <mutex>
#include <thread>
#endif

#include "platform/io/file_io.h"

namespace engine {

struct WebRequest::State {
    std::atomic<bool> done{false};
    std::atomic<bool> aborted{false};
    // Written by the worker before `done` is set, read by the main thread after.
    std::string error;
    long responseCode = 0;
    std::vector<std::uint8_t> data;
};

namespace {
#ifndef __EMSCRIPTEN__
std::once_flag g_curlInit;

std::size_t OnBody(char* ptr, std::size_t size, std::size_t count, void* user) {
    auto* state = static_cast<WebRequest::State*>(user);  // NOLINT
    const std::size_t n = size * count;
    state->data.insert(state->data.end(), ptr, ptr + n);
    return n;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<WebRequest::State*>(user)->aborted.load() ? 1 : 0;
}
#endif

void ReadLocalFile(const std::string& path, WebRequest::State& state) {
    std::string error;
    auto bytes = io::ReadFile(path, &error);
    if (!bytes) {
        state.error = error;
        return;
    }
    state.data.assign(bytes->begin(), bytes->end());
    state.responseCode = 200;
}

std::string PercentDecode(const std::string& s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '%' && i + 2 < s.size()) {
            out.push_back(static_cast<char>(std::stoi(s.substr(i + 1, 2), nullptr, 16)));
            i += 2;
        } else {
            out.push_back(s[i]);
        }
    }
    return out;
}
}  // namespace

std::string FileUrl(const std::string& absolutePath) {
    return "file://" + absolutePath;
}

WebRequest::WebRequest(std::string url, std::string method, std::string body,
                       std::string contentType)
    : url_(std::move(url)),
      method_(std::move(method)),
      body_(std::move(body)),
      contentType_(std::move(contentType)),
      state_(std::make_shared<State>()) {}

std::shared_ptr<WebRequest> WebRequest::Get(const std::string& url) {
    return std::shared_ptr<WebRequest>(new WebRequest(url, "GET", "", ""));
}

std::shared_ptr<WebRequest> WebRequest::Post(const std::string& url, std::string body,
                                             std::string contentType) {
    return std::shared_ptr<WebRequest>(
        new WebRequest(url, "POST", std::move(body), std::move(contentType)));
}

WebRequest::~WebRequest() {
    state_->aborted = true;
}

void WebRequest::SetHeader(const std::string& name, const std::string& value) {
    headers_.push_back(name + ": " + value);
}

void WebRequest::Abort() {
    state_->aborted = true;
}

bool WebRequest::isDone() const {
    return state_->done.load(std::memory_order_acquire);
}
const std::string& WebRequest::error() const {
    return state_->error;
}
long WebRequest::responseCode() const {
    return state_->responseCode;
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
struct Fetch {
    std::shared_ptr<WebRequest::State> state;
    std::string body;
    std::vector<std::string> headerTexts;
    std::vector<const char*> headers;  // name, value, ..., nullptr
};

void FetchEnded(emscripten_fetch_t* fetch, bool transferred) {
    auto* job = static_cast<Fetch*>(fetch->userData);
    WebRequest::State& state = *job->state;
    // As on the desktop, any HTTP status is an answer; only no answer at all is an error.
    state.responseCode = fetch->status;
    if (transferred || fetch->status != 0) {
        if (fetch->data && fetch->numBytes > 0)
            state.data.assign(reinterpret_cast<const std::uint8_t*>(fetch->data),
                              reinterpret_cast<const std::uint8_t*>(fetch->data) + fetch->numBytes);
    } else {
        state.error = fetch->statusText[0] ? fetch->statusText : "the request got no answer";
    }
    if (state.aborted && state.error.empty()) state.error = "aborted";
    state.done.store(true, std::memory_order_release);
    emscripten_fetch_close(fetch);
    delete job;
}
}  // namespace

void WebRequest::Send() {
    // The page has one thread: the browser's fetch runs the transfer and calls back on it.
    if (url_.rfind("file://", 0) == 0) {
        ReadLocalFile(PercentDecode(url_.substr(7)), *state_);
        state_->done.store(true, std::memory_order_release);
        return;
    }
    auto* job = new Fetch{state_, body_, {}, {}};
    for (const auto& h : headers_) {
        const auto colon = h.find(':');
        job->headerTexts.push_back(h.substr(0, colon));
        job->headerTexts.push_back(colon == std::string::npos ? "" : h.substr(colon + 2));
    }
    if (!contentType_.empty()) {
        job->headerTexts.push_back("Content-Type");
        job->headerTexts.push_back(contentType_);
    }
    for (const auto& t : job->headerTexts) job->headers.push_back(t.c_str());
    job->headers.push_back(nullptr);

    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strncpy(attr.requestMethod, method_.c_str(), sizeof(attr.requestMethod) - 1);
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attr.timeoutMSecs = static_cast<unsigned>(timeoutSeconds_) * 1000u;
    attr.requestHeaders = job->headers.data();
    if (method_ == "POST") {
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
    std::call_once(g_curlInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    // The worker owns copies of everything it needs, so the request may go away first.
    std::thread([state = state_, url = url_, method = method_, body = body_,
                 contentType = contentType_, headers = headers_, timeout = timeoutSeconds_] {
        if (url.rfind("file://", 0) == 0) {
            ReadLocalFile(PercentDecode(url.substr(7)), *state);
        } else if (CURL* curl = curl_easy_init()) {
            char errorBuffer[CURL_ERROR_SIZE] = {};
            curl_slist* headerList = nullptr;
            for (const auto& h : headers) headerList = curl_slist_append(headerList, h.c_str());
            if (!contentType.empty())
                headerList =
                    curl_slist_append(headerList, ("Content-Type: " + contentType).c_str());
            curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
            curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
            curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
            curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
            curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
            curl_easy_setopt(curl, CURLOPT_TIMEOUT, static_cast<long>(timeout));
            curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
            curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnBody);
            curl_easy_setopt(curl, CURLOPT_WRITEDATA, state.get());
            curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
            curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
            curl_easy_setopt(curl, CURLOPT_XFERINFODATA, state.get());
            if (headerList) curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headerList);
            if (method == "POST") {
                curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.c_str());
                curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
            }
            CURLcode rc = curl_easy_perform(curl);
            if (rc != CURLE_OK)
                state->error = errorBuffer[0] ? errorBuffer : curl_easy_strerror(rc);
            curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &state->responseCode);
            curl_slist_free_all(headerList);
            curl_easy_cleanup(curl);
        } else {
            state->error = "cannot start a web request";
        }
        if (state->aborted && state->error.empty()) state->error = "aborted";
        state->done.store(true, std::memory_order_release);
    }).detach();
}
#endif

}  // namespace engine
