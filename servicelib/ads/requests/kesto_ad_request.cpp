#include "servicelib/ads/requests/kesto_ad_request.h"

#include <fmt/format.h>

#include "platform/core/log.h"
#include "platform/io/json.h"
#include "platform/io/preferences.h"
#include "platform/io/web_request.h"
#include "servicelib/ads/mediation/ads_manager.h"
#include "servicelib/ads/wire/ad_distribution_json.h"
#include "servicelib/ads/wire/answer_text.h"
#include "servicelib/ads/wire/config_server.h"
#include "servicelib/ads/wire/download_handler_json.h"
#include "servicelib/services/state/configuration.h"
#include "servicelib/services/state/download_limits.h"

namespace VantorLib {

namespace {
std::function<void(bool)>& LiveSettledSlot() {
    static std::function<void(bool)> slot;
    return slot;
}
std::function<void(const std::string&)>& ShowTipSlot() {
    static std::function<void(const std::string&)> slot;
    return slot;
}

// Sends a GET and waits for it; the answer is read on the main thread once it is done.
struct Fetch {
    std::shared_ptr<engine::WebRequest> request;
    explicit Fetch(const std::string& url) : request(BoundedGet(DownloadKind::Distribution, url)) {
        request->Send();
    }
    bool Done() const { return request->isDone(); }
    std::string Body() const {
        return request->error().empty() ? DownloadHandlerJson::GetContent(*request) : std::string();
    }
};
}  // namespace

std::string KestoAdRequest::LivePath() {
    return fmt::format("client/versionitem/v2/{}/{}/{}-{}-{}", Configuration::APP_NAME,
                       Configuration::CHANNEL, Configuration::AD_BANNER_VERSION,
                       Configuration::AD_INTER_VERSION, Configuration::AD_VIDEO_VERSION);
}

std::string KestoAdRequest::TestPath() {
    return fmt::format("client/versionitemTest/{}/{}", Configuration::APP_NAME,
                       Configuration::CHANNEL);
}

void KestoAdRequest::SetShowTip(std::function<void(const std::string&)> showTip) {
    ShowTipSlot() = std::move(showTip);
}

void KestoAdRequest::SetOnLiveSettled(std::function<void(bool)> settled) {
    LiveSettledSlot() = std::move(settled);
}

void KestoAdRequest::Wake() {
    // Pending from creation, so that an answer of the settings in the first frame already
    // waits for the distribution.
    livePending_ = true;
}

void KestoAdRequest::Start() {
    instance = this;
    StartRoutine(LiveRequest());
}

void KestoAdRequest::OnDestroy() {
    if (instance == this) instance = nullptr;
    if (livePending_) {
        // Gone before its answer: whoever waits for it goes on with the tables in force.
        livePending_ = false;
        if (auto settled = LiveSettledSlot()) settled(false);
    }
}

void KestoAdRequest::GetAdConfigTest() {
    adTestGet = true;
    StartRoutine(TestRequest());
}

engine::Routine KestoAdRequest::LiveRequest() {
    auto fetch = std::make_shared<Fetch>(ConfigServer::Url(LivePath()));
    // A named awaitable: a temporary one in the co_await expression is destroyed twice by
    // some compilers.
    const engine::WaitFor done{[fetch] { return fetch->Done(); }};
    co_await done;
    const bool applied =
        HandleAnswer(fetch->request->error(), fetch->request->httpStatus(), fetch->Body());
    livePending_ = false;
    if (auto settled = LiveSettledSlot()) settled(applied);
}

engine::Routine KestoAdRequest::TestRequest() {
    const std::string url = ConfigServer::Url(TestPath());
    engine::log::Info("--url kesto request {}", url);
    auto fetch = std::make_shared<Fetch>(url);
    // A named awaitable: a temporary one in the co_await expression is destroyed twice by
    // some compilers.
    const engine::WaitFor done{[fetch] { return fetch->Done(); }};
    co_await done;
    const bool applied =
        HandleAnswer(fetch->request->error(), fetch->request->httpStatus(), fetch->Body());
    // A garbage answer applied nothing, so it is shown as a failure too.
    const std::string result = applied ? "success" : "fail";
    if (!adTestGet) co_return;
    if (auto& showTip = ShowTipSlot())
        showTip(result);
    else
        engine::log::Info("--test distribution {}", result);
}

bool KestoAdRequest::HandleAnswer(const std::string& error, long status, const std::string& body) {
    if (!error.empty() || status < 200 || status > 299) {
        engine::log::Error("kesto request error {}",
                           error.empty() ? fmt::format("HTTP status {}", status) : error);
        return false;
    }
    engine::log::Info("kesto request success");
    engine::log::Info("{}", AnswerForLog(body));
    // The answer is one record, JSON on its own; it is wrapped as a document, never as text.
    std::string why;
    std::string wrapped;
    std::optional<std::vector<AdItem>> items;
    if (body.size() > kAnswerMaxBytes) {
        why = std::to_string(body.size()) + " bytes, more than " + std::to_string(kAnswerMaxBytes);
    } else if (auto doc = engine::json::Parse(body, &why); doc && !doc->is_object()) {
        why = "not an object";
    } else if (doc) {
        engine::json::Json document = {{"Items", engine::json::Json::array({std::move(*doc)})}};
        wrapped = document.dump(-1, ' ', false, engine::json::Json::error_handler_t::replace);
        items = ReadAdItems(wrapped, &why);
    }
    if (!items || items->empty()) {
        engine::log::Error(
            "--ad distribution answer is not a distribution record ({}); the "
            "tables in force stay",
            items ? "empty" : why);
        return false;
    }
    // Only an answer that reads as a distribution is kept for the next start.
    engine::Preferences::WriteText(AD_DIST_SAVE, wrapped);
    AdsManager::instance().SetAdValue(*items);
    return true;
}

}  // namespace VantorLib
