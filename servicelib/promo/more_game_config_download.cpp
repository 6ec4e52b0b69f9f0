/*
 * Fetches the list file and replaces the stored copy only with an answer that reads as a list.
 * StartDownload sends the request, Update polls it and handles the answer once, and whatever the
 * outcome the request is released and the scene object destroyed.
 */
#include "servicelib/promo/more_game_config_download.h"

#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "servicelib/promo/more_game_info.h"
#include "servicelib/promo/web_answer.h"
#include "servicelib/promo/web_data_save.h"
#include "servicelib/services/state/download_limits.h"

namespace VantorLib {

MoreGameConfigDownload* MoreGameConfigDownload::Create(engine::World& world) {
    return world.CreateObject("MoreGameConfigDownload")->Attach<MoreGameConfigDownload>();
}

void MoreGameConfigDownload::StartDownload(const std::string& url, const std::string& saveName,
                                           WebDownloadCallback cb) {
    filename = saveName;
    downloadCallBack = std::move(cb);
    www = BoundedGet(DownloadKind::MoreGamesList, url);
    www->Send();
    started = true;
}

void MoreGameConfigDownload::Update() {
    // The flag is tested first because www stays null until StartDownload has run.
    if (!started || !www->isDone()) return;
    started = false;
    if (auto problem = AnswerProblem(*www)) {
        engine::log::Error("--download {} failed: {}", filename, *problem);
    } else if (!www->data().empty()) {
        const std::string text = www->text();
        std::string why;
        // Only the verdict matters here: the parsed entries are dropped and the raw text is saved.
        if (!ReadMoreGameInfos(text, &why)) {
            engine::log::Error(
                "--{} from the server is not a more-games list ({}); kept the "
                "stored one",
                filename, why);
        } else if (WebDataSave::SaveJsonToLocal(filename, text)) {
            engine::log::Info("--download {} completed!", filename);
            // Told only after a successful save; a failure is not passed on.
            if (downloadCallBack) downloadCallBack(nullptr);
        }
    }
    www.reset();
    world().Destroy(sceneObject());
}

}  // namespace VantorLib
