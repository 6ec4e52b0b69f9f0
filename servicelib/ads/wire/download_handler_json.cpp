/*
 * Collects a response body block by block and turns it into text at the end. The calls run in the
 * order length, data blocks, completion; CompleteContent fills the text and frees the byte buffer.
 * GetContent drives the same sequence for a request that already holds its whole body.
 */
#include "servicelib/ads/wire/download_handler_json.h"

#include <stdexcept>

#include "platform/core/log.h"
#include "platform/io/web_request.h"

namespace VantorLib {

void DownloadHandlerJson::ReceiveContentLength(int contentLength) {
    engine::log::Debug("DownloadHandlerJson :: ReceiveContentLength - length {}", contentLength);
    // A new length starts over and drops bytes collected before it. It only reserves room, so a
    // length that is too small or negative loses no data.
    buffer_ = std::make_unique<std::vector<std::uint8_t>>();
    buffer_->reserve(static_cast<std::size_t>(contentLength > 0 ? contentLength : 0));
}

bool DownloadHandlerJson::ReceiveData(const std::uint8_t* data, int dataLength) {
    if (!data || dataLength < 1) {
        engine::log::Debug("DownloadHandlerJson :: ReceiveData - received a null/empty buffer");
        return false;
    }
    engine::log::Debug("DownloadHandlerJson :: ReceiveData - received {} bytes", dataLength);
    // Data may come without an announced length; the first block then creates the buffer.
    if (!buffer_) {
        buffer_ = std::make_unique<std::vector<std::uint8_t>>();
        buffer_->reserve(static_cast<std::size_t>(dataLength));
    }
    buffer_->insert(buffer_->end(), data, data + dataLength);
    return true;
}

void DownloadHandlerJson::CompleteContent() {
    engine::log::Debug("DownloadHandlerJson :: CompleteContent - DOWNLOAD COMPLETE!");
    // An empty body leaves no buffer: the text is then empty.
    json = buffer_ ? std::string(buffer_->begin(), buffer_->end()) : std::string();
    buffer_.reset();
}

std::vector<std::uint8_t> DownloadHandlerJson::GetData() const {
    throw std::logic_error("Raw data access is not supported for json object");
}

std::string DownloadHandlerJson::GetContent(const engine::WebRequest& request) {
    DownloadHandlerJson sink;
    const auto& bytes = request.data();
    sink.ReceiveContentLength(static_cast<int>(bytes.size()));
    // ReceiveData refuses an empty block, so an empty body goes straight to completion and gives
    // empty text.
    if (!bytes.empty()) sink.ReceiveData(bytes.data(), static_cast<int>(bytes.size()));
    sink.CompleteContent();
    return sink.GetText();
}

}  // namespace VantorLib
