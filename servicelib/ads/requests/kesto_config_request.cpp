#include "servicelib/ads/requests/kesto_config_request.h"

#include <fmt/format.h>

#include "platform/core/log.h"
#include "platform/io/web_request.h"
#include "servicelib/ads/bridges/ad_bridge.h"
#include "servicelib/ads/requests/ad_request_timer.h"
#include "servicelib/ads/wire/answer_text.h"
#include "servicelib/ads/wire/config_server.h"
#include "servicelib/ads/wire/download_handler_json.h"
#include "servicelib/ads/wire/log_text.h"
#include "servicelib/ads/wire/number_text.h"
#include "servicelib/services/state/common.h"
#include "servicelib/services/state/configuration.h"
#include "servicelib/services/state/consent.h"
#include "servicelib/services/state/download_limits.h"

namespace VantorLib {

namespace {
std::function<void()>& LoadAdsSlot() {
    static std::function<void()> slot;
    return slot;
}
std::function<void()>& AddTimeStoreSlot() {
    static std::function<void()> slot;
    return slot;
}

bool InRange(const std::optional<int>& v, int lo, int hi) {
    return v && *v >= lo && *v <= hi;
}

void NotANumber(const ConfigItem& item) {
    engine::log::Error(
        "--config value {} of {} is not a number; the rest of the answer is not applied",
        TextForLog(item.conValue, 60), TextForLog(item.conKey, 60));
}

// The load priority keys: v in 1..4 gives the competitor tier 4 - v.
void ApplyPriority(const ConfigItem& item, void (*apply)(int)) {
    auto v = ParseIntText(item.conValue);
    if (!v) return;
    engine::log::Info("--{} {}", item.conKey, *v);
    if (InRange(v, 1, 4)) apply(4 - *v);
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
    if (!ProcessItemData(*items)) return false;
    engine::log::Info("the maker's configuration applied ({} settings)", items->size());
    if (auto& loadAds = LoadAdsSlot()) loadAds();
    return true;
}

bool KestoConfigRequest::ProcessItemData(const std::vector<ConfigItem>& items) {
    for (const ConfigItem& item : items) {
        const std::string& key = item.conKey;
        const std::string& value = item.conValue;
        if (key == "shutdown") {
            Shutdown = value;
        } else if (key == "marketid") {
            MarketId = value;
        } else if (key == "InterPeriod") {
            auto period = ParseFloatText(value);
            if (!period) {
                NotANumber(item);
                return false;
            }
            Configuration::InterShowPeriod = *period;
            engine::log::Info("--InterPeriod {}", *period);
        } else if (key == "AdExpiry") {
            auto seconds = ParseIntText(value);
            if (!seconds || *seconds <= 0) {
                NotANumber(item);
                return false;
            }
            Configuration::AdExpirySeconds = *seconds;
            engine::log::Info("--AdExpiry {}", *seconds);
        } else if (key == "ConsentPanel") {
            auto on = ParseIntText(value);
            if (!on) {
                NotANumber(item);
                return false;
            }
            Consent::SetPanelNeeded(*on != 0);
        } else if (key == "AdTest") {
            auto on = ParseIntText(value);
            if (!on) {
                NotANumber(item);
                return false;
            }
            Common::instance().adTestOpen = *on > 0;
            engine::log::Info("--AdTest {}", *on > 0 ? "True" : "False");
        } else if (key == "AdTimeStore") {
            auto on = ParseIntText(value);
            if (!on) {
                NotANumber(item);
                return false;
            }
            if (*on > 0) {
                engine::log::Info("--AdTimeStore true");
                if (auto& addTimeStore = AddTimeStoreSlot()) addTimeStore();
            }
        } else if (key == "Inter_Load_Priority") {
            ApplyPriority(item, &AdBridge::SetInterLoadPriority);
        } else if (key == "Video_Load_Priority") {
            ApplyPriority(item, &AdBridge::SetVideoLoadPriority);
        } else if (key == "AdTimer_P1" || key == "AdTimer_P2" || key == "AdTimer_P3" ||
                   key == "AdTimer_P4") {
            auto seconds = ParseIntText(value);
            if (!InRange(seconds, 30, 120)) continue;
            int* periods[] = {&AdRequestTimer::adP1CheckTime, &AdRequestTimer::adP2CheckTime,
                              &AdRequestTimer::adP3CheckTime, &AdRequestTimer::adP4CheckTime};
            *periods[key.back() - '1'] = *seconds;
        } else if (key == "TouTiao_Inter" || key == "TouTiao_Video") {
            auto v = ParseIntText(value);
            if (!InRange(v, 0, 4)) continue;
            (key == "TouTiao_Inter" ? Configuration::TouTiao_Inter : Configuration::TouTiao_Video) =
                *v;
        }
    }
    return true;
}

}  // namespace VantorLib
