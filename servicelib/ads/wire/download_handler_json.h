#pragma once
// The text sink of the library's server requests: collects the body into a growing buffer and
// hands it out as UTF-8 text once the transfer is complete.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class WebRequest;
}

namespace VantorLib {

class DownloadHandlerJson {
  public:
    void ReceiveContentLength(int contentLength);
    // False for a missing or empty block: the transfer stops.
    bool ReceiveData(const std::uint8_t* data, int dataLength);
    void CompleteContent();

    const std::string& GetText() const { return json; }
    // Raw bytes are not kept; asking for them is a programming error.
    [[noreturn]] std::vector<std::uint8_t> GetData() const;

    // Runs a finished request's body through a new sink and returns the text.
    static std::string GetContent(const engine::WebRequest& request);

    std::string json;

  private:
    std::unique_ptr<std::vector<std::uint8_t>> buffer_;
};

}  // namespace VantorLib
