#include "servicelib/promo/gif_image.h"

#include <filesystem>
#include <mutex>

#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/io/gif_layout.h"
#include "platform/io/paths.h"
#include "platform/io/web_request.h"
#include "servicelib/promo/web_answer.h"
#include "servicelib/services/state/download_limits.h"

namespace VantorLib {

namespace {
// The shipped file's address, or nothing for a path that leaves the shipped data folder.
std::optional<std::string> ShippedFileUrl(const std::string& relative) {
    namespace fs = std::filesystem;
    const fs::path root = engine::paths::ShippedDataPath().lexically_normal();
    const fs::path rel = fs::path(relative).lexically_normal();
    if (rel.is_absolute() || rel.empty() || *rel.begin() == "..") return std::nullopt;
    return engine::FileUrl((root / rel).string());
}

std::optional<engine::GifAnimation> Decode(std::vector<std::uint8_t> bytes, GifBudget budget,
                                           int fitWidth, int fitHeight) {
    std::string why;
    if (!GifFitsBudget(bytes, budget, &why)) {
        engine::log::Warn("--GIF refused: {}", why);
        return std::nullopt;
    }
    // One decode at a time: each holds its GIF's rasters and a full-size picture while it runs.
    static std::mutex oneAtATime;
    const std::lock_guard<std::mutex> hold(oneAtATime);
    auto animation = engine::DecodeGif(bytes, &why, fitWidth, fitHeight);
    if (!animation) engine::log::Warn("--GIF not decoded: {}", why);
    return animation;
}
}  // namespace

void GifImage::SetGifFromUrl(const std::string& url) {
    if (url.empty()) {
        engine::log::Error("--URL is nothing.");
        return;
    }
    if (nowState_ == State::Loading) {
        engine::log::Warn("--Already loading.");
        return;
    }
    nowState_ = State::Loading;
    std::optional<std::string> address = url;
    if (url.rfind("http", 0) != 0) address = ShippedFileUrl(url);
    if (!address) {
        engine::log::Error("--File load error.\n{} is outside the shipped data folder", url);
        nowState_ = State::None;
        return;
    }
    StartRoutine(Load(*address));
}

engine::Routine GifImage::Load(std::string address) {
    auto request = BoundedGet(DownloadKind::Gif, address);
    request->Send();
    const engine::WaitFor loaded{[request] { return request->isDone(); }};
    co_await loaded;
    if (auto problem = AnswerProblem(*request)) {
        engine::log::Error("--File load error.\n{}", *problem);
        nowState_ = State::None;
        co_return;
    }
    Clear();
    nowState_ = State::Loading;
    // The frames' share of the promotions' budget is taken before the decode, from the layout.
    const auto layout = engine::ReadGifLayout(request->data().data(), request->data().size());
    if (layout) {
        int w = 0, h = 0;
        engine::FitGifSize(layout->screenWidth, layout->screenHeight, fitWidth, fitHeight, &w, &h);
        const std::size_t need =
            layout->frames.size() * static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
        if (need > kFramesBudgetBytes - framesInUse_) {
            engine::log::Warn(
                "--GIF {} refused: its frames take {} bytes, the promotions have {} of {} left",
                address.substr(0, 200), need, kFramesBudgetBytes - framesInUse_,
                kFramesBudgetBytes);
            nowState_ = State::None;
            co_return;
        }
        framesHeld_ = need;
        framesInUse_ += need;
    }
    if (m_outputDebugLog)
        engine::log::Debug("--decoding {} ({} bytes)", address, request->data().size());
#ifdef __EMSCRIPTEN__
    // The page has no worker threads: the GIF is decoded within the frame.
    OnDecoded(Decode(request->data(), budget, fitWidth, fitHeight));
    co_return;
#endif
    // Decoding a large GIF takes a while: it runs on a worker thread, the frames wait.
    auto decoding = std::make_shared<std::future<std::optional<engine::GifAnimation>>>(
        std::async(std::launch::async, Decode, request->data(), budget, fitWidth, fitHeight));
    request.reset();
    const engine::WaitFor decoded{[decoding] {
        return decoding->wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }};
    co_await decoded;
    OnDecoded(decoding->get());
}

void GifImage::OnDecoded(std::optional<engine::GifAnimation> animation) {
    if (!animation || animation->frames.empty()) {
        engine::log::Error("--Gif texture get error.");
        ReleaseFrames();
        nowState_ = State::None;
        return;
    }
    m_gifTextureList.clear();
    for (engine::GifFrame& frame : animation->frames) {
        auto pixels = std::make_shared<engine::PixelData>();
        pixels->width = animation->width;
        pixels->height = animation->height;
        pixels->rgba = std::move(frame.rgba);
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->path = "GifFrame";
        sprite->pixelWidth = animation->width;
        sprite->pixelHeight = animation->height;
        sprite->pixels = std::move(pixels);
        m_gifTextureList.push_back({std::move(sprite), frame.delay});
    }
    loopCount_ = animation->loopCount;
    width_ = animation->width;
    height_ = animation->height;
    nowState_ = State::Ready;
}

void GifImage::Show(int index) {
    if (auto* image = m_rawImage.Get())
        image->sprite = m_gifTextureList[static_cast<std::size_t>(index)].texture;
    m_delayTime = world().clock().time() + m_gifTextureList[static_cast<std::size_t>(index)].delay;
}

void GifImage::Play() {
    if (nowState_ != State::Ready) {
        engine::log::Warn("State is not READY.");
        return;
    }
    if (!m_rawImage.Get() || m_gifTextureList.empty()) {
        engine::log::Error("Raw Image or GIF Texture is nothing.");
        return;
    }
    nowState_ = State::Playing;
    m_gifTextureIndex = 0;
    m_nowLoopCount = 0;
    Show(0);
}

void GifImage::Update() {
    if (nowState_ != State::Playing || !m_rawImage.Get() || m_gifTextureList.empty()) return;
    if (world().clock().time() < m_delayTime) return;
    ++m_gifTextureIndex;
    if (m_gifTextureIndex >= static_cast<int>(m_gifTextureList.size())) {
        m_gifTextureIndex = 0;
        if (loopCount_ > 0 && ++m_nowLoopCount >= loopCount_) {
            Stop();  // the last frame stays on the display
            return;
        }
    }
    Show(m_gifTextureIndex);
    world().MarkPictureChanged();  // the next picture of the animation
}

void GifImage::Stop() {
    if (nowState_ != State::Playing && nowState_ != State::Pause) {
        engine::log::Warn("State is not Playing and Pause.");
        return;
    }
    nowState_ = State::Ready;
}

void GifImage::Pause() {
    if (nowState_ != State::Playing) {
        engine::log::Warn("State is not Playing.");
        return;
    }
    nowState_ = State::Pause;
}

void GifImage::Resume() {
    if (nowState_ != State::Pause) {
        engine::log::Warn("State is not Pause.");
        return;
    }
    nowState_ = State::Playing;
}

void GifImage::Clear() {
    if (auto* image = m_rawImage.Get()) image->sprite = nullptr;
    m_gifTextureList.clear();
    m_gifTextureList.shrink_to_fit();
    ReleaseFrames();
    nowState_ = State::None;
}

void GifImage::ReleaseFrames() {
    framesInUse_ -= std::min(framesHeld_, framesInUse_);
    framesHeld_ = 0;
}

void GifImage::OnDestroy() {
    ReleaseFrames();
}

}  // namespace VantorLib
