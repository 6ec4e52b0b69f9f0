#pragma once
// Downloads one address into a file of the private data folder, runs the caller's callback
// with the caller's value, and removes its own scene object.
#include <any>
#include <functional>
#include <string>

#include "platform/core/component.h"

namespace VantorLib {

class DataDownload : public engine::ComponentOf<DataDownload> {
  public:
    using DownloadCallback = std::function<void(const std::any& info)>;

    void StartDownload(const std::string& url, const std::string& saveName, DownloadCallback cb,
                       std::any info);

  private:
    engine::Routine Download(std::string url, std::string saveName, DownloadCallback cb,
                             std::any info);
};

}  // namespace VantorLib
