#pragma once
// Loads a more-games icon kept in the icon folder, gives the row its texture, tells the
// callback, and removes its own scene object. A stored file that is not a usable picture is
// removed (so that it is downloaded again next time) and the row keeps the placeholder.
#include <memory>
#include <string>

#include "platform/core/component.h"
#include "platform/io/web_request.h"
#include "servicelib/promo/more_game_cell_info.h"

namespace VantorLib {

class MoreGameImageLoader : public engine::ComponentOf<MoreGameImageLoader> {
  public:
    std::shared_ptr<engine::WebRequest> www;
    bool started = false;
    std::shared_ptr<MoreGameCellInfo> param;
    WebDownloadCallback downloadCallBack;

    // `filename`: the icon's name in the icon folder.
    void StartDownload(const std::string& filename, WebDownloadCallback cb,
                       std::shared_ptr<MoreGameCellInfo> obj);
    void Update() override;

  private:
    std::string filename_;
};

}  // namespace VantorLib
