#pragma once
// One row of the more-games list, and the callback a download tells when it has finished.
#include <functional>
#include <memory>
#include <string>

#include "servicelib/promo/picture.h"

namespace VantorLib {

struct MoreGameCellInfo {
    std::string title;
    std::string subTitle;
    std::string appid;
    std::shared_ptr<Picture> tex;  // the icon
};

// The finished row (null for the list file's download).
using WebDownloadCallback = std::function<void(const std::shared_ptr<MoreGameCellInfo>&)>;

}  // namespace VantorLib
