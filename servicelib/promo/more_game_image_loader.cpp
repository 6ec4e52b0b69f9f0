/*
 * Reads an icon back from disk through the same kind of request as a download, but with a file
 * URL. StartDownload sends it; Update waits for the answer, gives the row its texture or the
 * placeholder, then calls back and destroys the scene object.
 */
#include "servicelib/promo/more_game_image_loader.h"

#include <string_view>
#include <system_error>

#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "servicelib/promo/icon_texture.h"
#include "servicelib/promo/web_answer.h"
#include "servicelib/promo/web_data_save.h"
#include "servicelib/services/state/download_limits.h"

namespace VantorLib {

void MoreGameImageLoader::StartDownload(const std::string& filename, WebDownloadCallback cb,
                                        std::shared_ptr<MoreGameCellInfo> obj) {
    filename_ = filename;
    downloadCallBack = std::move(cb);
    param = std::move(obj);
    auto path = WebDataSave::ImagePath(filename);
    // The name was checked before the loader was made; a refused one reads as a missing file.
    www = BoundedGet(DownloadKind::Icon, engine::FileUrl(path ? path->string() : std::string()));
    www->Send();
    started = true;
}

void MoreGameImageLoader::Update() {
    if (!started || !www->isDone()) return;
    started = false;
    const auto& data = www->data();
    const std::string_view bytes(reinterpret_cast<const char*>(data.data()), data.size());
    auto path = WebDataSave::ImagePath(filename_);
    std::string why;
    if (auto problem = AnswerProblem(*www)) {
        // A read error leaves the file where it is; only content that fails the icon check is
        // deleted.
        engine::log::Error("--stored icon {} can't be read: {}", filename_, *problem);
        param->tex = Picture::Placeholder();
    } else if (!path || !IsUsableIcon(bytes, &why)) {
        engine::log::Error("--stored icon {} is not usable ({}); removed", filename_, why);
        std::error_code ec;
        // The error_code overload reports a failed removal without throwing, so the row still gets
        // its placeholder.
        if (path) std::filesystem::remove(*path, ec);
        param->tex = Picture::Placeholder();
    } else {
        param->tex = IconTexture(bytes, *path, filename_);
    }
    www.reset();
    // Each branch above has set tex by now, so the callback runs for failed icons too.
    if (downloadCallBack) downloadCallBack(param);
    world().Destroy(sceneObject());
}

}  // namespace VantorLib
