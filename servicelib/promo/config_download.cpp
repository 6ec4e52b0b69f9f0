/*
 * Builds the rows of the more-games list from a stored configuration file. MoreGameConfigCheck
 * makes one cell for each record and either lists it at once with a placeholder picture or hands
 * it, with AddMoreGameCell as callback, to a component that loads or downloads the icon. The done
 * flag and the shared cell list outlast the call, and Reset clears both.
 */
#include "servicelib/promo/config_download.h"

#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/io/file_io.h"
#include "servicelib/ads/wire/config_server.h"
#include "servicelib/ads/wire/log_text.h"
#include "servicelib/promo/more_game_data_source.h"
#include "servicelib/promo/more_game_image_download.h"
#include "servicelib/promo/more_game_image_loader.h"
#include "servicelib/promo/more_game_info.h"
#include "servicelib/promo/web_data_save.h"
#include "servicelib/services/state/common_utility.h"

namespace VantorLib {

bool ConfigDownload::IsChinese() {
    // When the isChineseLanguage function is set, its answer replaces the isChineseLanguge()
    // query.
    return isChineseLanguage ? isChineseLanguage() : isChineseLanguge() == 1;
}

std::string ConfigDownload::icoUrl() {
    return ConfigServer::Url("utilpro/more/");
}

std::optional<std::vector<MoreGameInfo>> ConfigDownload::GetConfigData(
    const std::string& fileName) {
    // Absent text gives nothing without a log line here; text that cannot be read as a list is
    // reported below.
    auto text = WebDataSave::LoadJson(fileName);
    if (!text) return std::nullopt;
    std::string why;
    auto infos = ReadMoreGameInfos(*text, &why);
    if (!infos) engine::log::Error("--{} is not a more-games list: {}", fileName, why);
    return infos;
}

// Also serves as the callback of both icon components; a null cell is ignored, so it adds no empty
// row.
void ConfigDownload::AddMoreGameCell(const std::shared_ptr<MoreGameCellInfo>& obj) {
    if (obj) MoreGameDataSource::instance().cellList.push_back(obj);
}

void ConfigDownload::MoreGameConfigCheck(engine::World& world) {
    // May be called repeatedly: it returns at once while the file is absent, and after one
    // readable file the flag keeps the rows from being added twice.
    if (isDone || !WebDataSave::IsFileExists(configFileName)) return;
    auto infos = GetConfigData(configFileName);
    // A broken file builds nothing and leaves the list to a later, readable one.
    if (!infos) return;
    // A readable list without records also counts as done, so the file is not read again until
    // Reset.
    isDone = true;
    const bool chinese = IsChinese();
    for (const MoreGameInfo& info : *infos) {
        auto cell = std::make_shared<MoreGameCellInfo>();
        cell->title = chinese ? info.titlecn : info.titleen;
        cell->subTitle = chinese ? info.subtitlecn : info.subtitleen;
        cell->appid = info.appid;
        cell->tex = Picture::Placeholder();
        // The icon's name comes from the server: it must stay a plain name in the icon folder.
        if (!IsIconName(info.imgcn)) {
            engine::log::Error("--icon name {} of {} refused; the row has no icon",
                               TextForLog(info.imgcn), TextForLog(info.appid));
            AddMoreGameCell(cell);
            continue;
        }
        // From here on the name goes into a file lookup, an object name and a URL, so this must
        // stay below the IsIconName test.
        const bool stored = WebDataSave::IsImageExists(info.imgcn);
        // Only an icon that is not stored needs the server; stored ones are loaded even when no
        // address was given.
        if (!stored && !ConfigServer::IsConfigured()) {
            // No server to ask: the row keeps its placeholder until a run that has one.
            engine::log::Info("{} not exist local; no server to download it from", info.imgcn);
            AddMoreGameCell(cell);
            continue;
        }
        engine::SceneObject* holder = world.CreateObject("MoreGameIcon " + info.imgcn);
        if (stored) {
            engine::log::Info("{} exist local", info.imgcn);
            holder->Attach<MoreGameImageLoader>()->StartDownload(info.imgcn, AddMoreGameCell, cell);
        } else {
            engine::log::Info("{} not exist local", info.imgcn);
            holder->Attach<MoreGameImageDownload>()->StartDownload(
                icoUrl() + info.imgcn, info.imgcn, AddMoreGameCell, cell);
        }
    }
}

// The flag and the list are cleared together: with the flag alone, the next check would append the
// same rows again.
void ConfigDownload::Reset() {
    isDone = false;
    isChineseLanguage = nullptr;
    MoreGameDataSource::instance().cellList.clear();
}

}  // namespace VantorLib
