#pragma once
// Downloads the more-games list file into the private data folder, tells its callback, and
// removes its own scene object. An answer that is not a readable list keeps the stored file.
#include <memory>
#include <string>

#include "platform/core/component.h"
#include "platform/io/web_request.h"
#include "servicelib/promo/more_game_cell_info.h"

namespace engine {
class World;
}

namespace VantorLib {

class MoreGameConfigDownload : public engine::ComponentOf<MoreGameConfigDownload> {
  public:
    std::shared_ptr<engine::WebRequest> www;
    bool started = false;
    std::string filename;
    WebDownloadCallback downloadCallBack;

    // A download on a new scene object of its own.
    static MoreGameConfigDownload* Create(engine::World& world);

    void StartDownload(const std::string& url, const std::string& saveName, WebDownloadCallback cb);
    void Update() override;
};

}  // namespace VantorLib
