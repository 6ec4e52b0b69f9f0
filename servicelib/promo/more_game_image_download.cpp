/*
 * Fetches one icon and completes its row, while a count shared by all instances limits the
 * simultaneous requests. StartDownload stores the job, Update takes a slot and sends the request,
 * and later calls poll it. The finished answer is checked, stored and made into a texture before
 * the callback gets the row.
 */
#include "servicelib/promo/more_game_image_download.h"

#include <string_view>

#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "servicelib/promo/icon_texture.h"
#include "servicelib/promo/web_answer.h"
#include "servicelib/promo/web_data_save.h"
#include "servicelib/services/state/download_limits.h"

namespace VantorLib {

void MoreGameImageDownload::StartDownload(const std::string& url, const std::string& saveName,
                                          WebDownloadCallback cb,
                                          std::shared_ptr<MoreGameCellInfo> cellInfo) {
    filename = saveName;
    downloadCallBack = std::move(cb);
    _cellInfo = std::move(cellInfo);
    url_ = url;
    waiting_ = true;
    // Tries for a slot at once, so with fewer than four running the request goes out within this
    // call.
    Update();
}

void MoreGameImageDownload::Update() {
    // A few icons at a time: forty rows must not hold forty answers in memory at once.
    if (waiting_) {
        if (running_ >= kAtOnce) return;
        waiting_ = false;
        ++running_;
        counted_ = true;
        www = BoundedGet(DownloadKind::Icon, url_);
        www->Send();
        started = true;
    }
    if (!started || !www->isDone()) return;
    started = false;
    // The slot is free before the callback runs, so a download started from there can take it.
    Finish();
    const auto& data = www->data();
    const std::string_view bytes(reinterpret_cast<const char*>(data.data()), data.size());
    std::string why;
    if (auto problem = AnswerProblem(*www)) {
        engine::log::Error("--download {} failed: {}", filename, *problem);
        _cellInfo->tex = Picture::Placeholder();
    } else if (!IsUsableIcon(bytes, &why)) {
        engine::log::Error("--icon {} from the server is not usable ({}); not stored", filename,
                           why);
        _cellInfo->tex = Picture::Placeholder();
    } else {
        auto path = WebDataSave::ImagePath(filename);
        if (path && WebDataSave::SaveImageToLocal(filename, bytes)) {
            engine::log::Info("--download {} completed!", filename);
            _cellInfo->tex = IconTexture(bytes, *path, filename);
        } else {
            _cellInfo->tex = Picture::Placeholder();
        }
    }
    www.reset();
    if (downloadCallBack) downloadCallBack(_cellInfo);
    world().Destroy(sceneObject());
}

void MoreGameImageDownload::Finish() {
    // counted_ lets a download give its slot back once, although both Update and OnDestroy come
    // here; one still waiting never took a slot.
    if (counted_) --running_;
    counted_ = false;
}

// Returns the slot of a download destroyed halfway; four such losses would leave the rest waiting
// for good.
void MoreGameImageDownload::OnDestroy() {
    Finish();
}

}  // namespace VantorLib
