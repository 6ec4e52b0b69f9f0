/*
 * Fetches one address in a coroutine: it sends the request, waits until it is done, hands the
 * bytes of a 2xx answer to DataSave and then runs the caller's callback. Success or failure, the
 * scene object is destroyed at the end, so one object serves one download.
 */
#include "servicelib/ads/requests/data_download.h"

#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/io/web_request.h"
#include "servicelib/ads/requests/data_save.h"
#include "servicelib/services/state/download_limits.h"

namespace VantorLib {

void DataDownload::StartDownload(const std::string& url, const std::string& saveName,
                                 DownloadCallback cb, std::any info) {
    StartRoutine(Download(url, saveName, std::move(cb), std::move(info)));
}

// The parameters are taken by value because the coroutine goes on after StartDownload has
// returned, when references to the caller's strings could dangle.
engine::Routine DataDownload::Download(std::string url, std::string saveName, DownloadCallback cb,
                                       std::any info) {
    auto request = BoundedGet(DownloadKind::Data, url);
    request->Send();
    // A named awaitable: a temporary one in the co_await expression is destroyed twice by
    // some compilers.
    const engine::WaitFor done{[request] { return request->isDone(); }};
    co_await done;
    // A transfer can succeed and still bring an error page, so the status counts too: a 404 with
    // no transfer error is logged as "HTTP status 404".
    const bool ok =
        request->error().empty() && request->httpStatus() >= 200 && request->httpStatus() <= 299;
    if (!ok) {
        engine::log::Error("--download {} failed: {}", saveName,
                           request->error().empty()
                               ? "HTTP status " + std::to_string(request->httpStatus())
                               : request->error());
    } else {
        engine::log::Info("--download {} completed!", saveName);
        const auto& bytes = request->data();
        const std::string_view view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        // The callback runs only once the file is written; a refused name or a failed write skips
        // it.
        if (DataSave::instance().SaveDataToLocal(saveName, view) && cb) cb(info);
    }
    world().Destroy(sceneObject());
}

}  // namespace VantorLib
