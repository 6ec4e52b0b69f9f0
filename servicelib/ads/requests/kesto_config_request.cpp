/*
 * Fetches the served settings and spreads them over the parts that use them. Start runs a
 * coroutine that waits for the answer and passes it to HandleAnswer, which checks transfer, status
 * and size before parsing. ProcessItemData then turns the items into one ServedSettings value, and
 * Apply hands its fields on. The first ad loads are started last, through a slot that other code
 * fills beforehand.
 */
#include "servicelib/ads/requests/kesto_config_request.h"

#include <fmt/format.h>

#include "platform/core/log.h"
#include "platform/io/web_request.h"
#include "servicelib/ads/bridges/ad_bridge.h"
#include "servicelib/ads/requests/ad_request_timer.h"
#include "servicelib/ads/wire/answer_text.h"
#include "servicelib/ads/wire/config_server.h"
#include "servicelib/ads/wire/download_handler_json.h"
#include "servicelib/ads/wire/served_settings.h"
#include "servicelib/services/state/common.h"
#include "servicelib/services/state/configuration.h"
#include "servicelib/services/state/consent.h"
#include "servicelib/services/state/download_limits.h"

namespace VantorLib {

namespace {
// A static inside the function is built on first use, so the slot can be filled at any point of
// start-up, whatever order the source files are initialised in.
std::function<void()>& LoadAdsSlot() {
    static std::function<void()> slot;
    return slot;
}
std::function<void()>& AddTimeStoreSlot() {
    static std::function<void()> slot;
    return slot;
}
}  // namespace

std::string KestoConfigRequest::RequestPath() {
    return fmt::format("client/configitem/{}/{}", Configuration::APP_NAME, Configuration::CHANNEL);
}

void KestoConfigRequest::SetLoadAds(std::function<void()> loadAds) {
    LoadAdsSlot() = std::move(loadAds);
}
void KestoConfigRequest::SetAddTimeStore(std::function<void()> addTimeStore) {
    AddTimeStoreSlot() = std::move(addTimeStore);
}

void KestoConfigRequest::Start() {
    StartRoutine(GetRequest());
}

engine::Routine KestoConfigRequest::GetRequest() {
    const std::string url = ConfigServer::Url(RequestPath());
    engine::log::Info("{}", url);
    auto request = BoundedGet(DownloadKind::Configuration, url);
    request->Send();
    // A named awaitable: a temporary one in the co_await expression is destroyed twice by
    // some compilers.
    const engine::WaitFor done{[request] { return request->isDone(); }};
    co_await done;
    // After a transfer error the body stays empty; HandleAnswer returns on the error before it
    // looks at the body.
    const std::string body =
        request->error().empty() ? DownloadHandlerJson::GetContent(*request) : std::string();
    HandleAnswer(request->error(), request->httpStatus(), body);
}

bool KestoConfigRequest::HandleAnswer(const std::string& error, long status,
                                      const std::string& body) {
    if (!error.empty() || status < 200 || status > 299) {
        engine::log::Error("kesto request error {}",
                           error.empty() ? fmt::format("HTTP status {}", status) : error);
        return false;
    }
    engine::log::Info("{}", AnswerForLog(body));
    std::string why;
    std::optional<std::vector<ConfigItem>> items;
    // The size is tested before parsing, so an oversized answer is never parsed. Both failures
    // leave items empty and their reason in why, and so share the log line below.
    if (body.size() > kAnswerMaxBytes)
        why = std::to_string(body.size()) + " bytes, more than " + std::to_string(kAnswerMaxBytes);
    else
        items = ReadConfigItems(body, &why);
    if (!items) {
        engine::log::Error(
            "--config answer is not a list of settings ({}); built-in defaults "
            "stay",
            why);
        return false;
    }
    // When the read is incomplete, the settings read before the bad value are already in force,
    // but the first loads are not started from here.
    if (!ProcessItemData(*items)) return false;
    engine::log::Info("the maker's configuration applied ({} settings)", items->size());
    // Must come after the settings are applied, so that the first loads already run with the
    // served priorities and periods.
    if (auto& loadAds = LoadAdsSlot()) loadAds();
    return true;
}

bool KestoConfigRequest::ProcessItemData(const std::vector<ConfigItem>& items) {
    const ServedRead read = ReadServedSettings(items);
    Apply(read.settings);
    return read.complete;
}

void KestoConfigRequest::Apply(const ServedSettings& served) {
    // A setting absent from the answer leaves the present value alone, here and in the checks
    // below.
    if (served.shutdown) Shutdown = *served.shutdown;
    if (served.marketId) MarketId = *served.marketId;
    Configuration::ApplyServed(served);
    Common::instance().ApplyServed(served);
    Consent::ApplyServed(served);
    AdRequestTimer::ApplyServed(served);
    // The competitor tiers own their load priorities; the facade hands them on.
    if (served.interLoadPriority) AdBridge::SetInterLoadPriority(*served.interLoadPriority);
    if (served.videoLoadPriority) AdBridge::SetVideoLoadPriority(*served.videoLoadPriority);
    // The slot gets no value: the setting only decides whether it runs. By now Configuration and
    // Common have taken their served values.
    if (served.addTimeStore)
        if (auto& addTimeStore = AddTimeStoreSlot()) addTimeStore();
}

}  // namespace VantorLib
