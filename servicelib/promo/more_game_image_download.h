#pragma once
// Downloads one more-games icon, keeps it in the icon folder for the next time, gives the row
// its texture, tells the callback, and removes its own scene object. A failed download or an
// answer that is not a usable picture still finishes the row (with the placeholder) but
// stores nothing, so that the next start tries again.
#include <memory>
#include <string>

#include "platform/core/component.h"
#include "platform/io/web_request.h"
#include "servicelib/promo/more_game_cell_info.h"

namespace VantorLib {

class MoreGameImageDownload : public engine::ComponentOf<MoreGameImageDownload> {
  public:
    std::shared_ptr<engine::WebRequest> www;
    bool started = false;
    std::string filename;
    WebDownloadCallback downloadCallBack;

    void StartDownload(const std::string& url, const std::string& saveName, WebDownloadCallback cb,
                       std::shared_ptr<MoreGameCellInfo> cellInfo);
    void Update() override;
    void OnDestroy() override;

    // Icon downloads that run at once; the others wait their turn.
    static constexpr int kAtOnce = 4;
    static int Running() { return running_; }

  private:
    void Finish();
    static inline int running_ = 0;
    std::string url_;
    bool waiting_ = false;
    bool counted_ = false;
    std::shared_ptr<MoreGameCellInfo> _cellInfo;
};

}  // namespace VantorLib
