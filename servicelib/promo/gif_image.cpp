/*
 * Fetches and checks one GIF, then holds decoded frames while its display is active.
 * SetGifFromUrl() starts Load(), which ends in OnDecoded() with the file's bytes in source_ and
 * the state Ready. Play() and Update() then go through DecodeForShow(), DecodeFrames() and
 * TakeFrames() to fill m_gifTextureList, and Show() puts one entry on the display and sets when
 * the next is due. Dropping frames advances decodeSerial_, so a decode still running is ignored
 * when it ends. The static framesInUse_ adds up the shares of all instances, and Hold() alone
 * changes it.
 */
#include "servicelib/promo/gif_image.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <mutex>

#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/io/gif_layout.h"
#include "platform/io/paths.h"
#include "platform/io/web_request.h"
#include "platform/ui/ui_layout.h"
#include "servicelib/promo/web_answer.h"
#include "servicelib/services/state/download_limits.h"

namespace VantorLib {

namespace {
// The shipped file's address, or nothing for a path that leaves the shipped data folder.
std::optional<std::string> ShippedFileUrl(const std::string& relative) {
    namespace fs = std::filesystem;
    const fs::path root = engine::paths::ShippedDataPath().lexically_normal();
    // Normalising first lets one look at the leading part decide: "a/../../b" becomes "../b" and
    // is refused, while "a/../b" becomes "b" and is accepted.
    const fs::path rel = fs::path(relative).lexically_normal();
    if (rel.is_absolute() || rel.empty() || *rel.begin() == "..") return std::nullopt;
    return engine::FileUrl((root / rel).string());
}

std::optional<engine::GifAnimation> Decode(std::shared_ptr<const std::vector<std::uint8_t>> bytes,
                                           GifBudget budget, int fitWidth, int fitHeight) {
    std::string why;
    if (!GifFitsBudget(*bytes, budget, &why)) {
        engine::log::Warn("--GIF refused: {}", why);
        return std::nullopt;
    }
    // One decode at a time: each holds its GIF's rasters and a full-size picture while it runs.
    static std::mutex oneAtATime;
    // Taken after the budget check, so a refused GIF never waits for another one's decode.
    const std::lock_guard<std::mutex> hold(oneAtATime);
    auto animation = engine::DecodeGif(*bytes, &why, fitWidth, fitHeight);
    if (!animation) engine::log::Warn("--GIF not decoded: {}", why);
    return animation;
}

// The load checks the whole file by decoding it at this size: every frame is read, and the
// frames it makes are tiny.
constexpr int kCheckSide = 4;

// Four bytes per RGBA pixel: 10 frames of 100 x 50 take 200,000 bytes. The casts make the product
// std::size_t, since int could overflow.
std::size_t FramesBytes(std::size_t frames, int width, int height) {
    return frames * static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
}

std::size_t SpriteBytes(const engine::Sprite& sprite) {
    return sprite.pixels ? sprite.pixels->rgba.size() : 0;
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
    // With position 0, rfind is a prefix test: "http" further along the string still counts as a
    // shipped path.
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
    // The previous GIF stays until the new answer has proved good. Clear() leaves the state at
    // None, so Loading has to be set again or a second SetGifFromUrl() could start beside this
    // one.
    Clear();
    nowState_ = State::Loading;
    auto bytes = std::make_shared<const std::vector<std::uint8_t>>(request->data());
    request.reset();
    // A GIF whose frames alone would take more than the promotions' budget at the size they
    // are kept at can never play.
    if (const auto layout = engine::ReadGifLayout(bytes->data(), bytes->size())) {
        int fitW = 0, fitH = 0, w = 0, h = 0;
        FitSize(&fitW, &fitH);
        engine::FitGifSize(layout->screenWidth, layout->screenHeight, fitW, fitH, &w, &h);
        const std::size_t need = FramesBytes(layout->frames.size(), w, h);
        // The limit is 50,331,648 bytes. At 400 x 300 a frame takes 480,000, so 104 frames
        // (49,920,000) pass and 105 (50,400,000) are refused.
        if (need > kFramesBudgetBytes) {
            engine::log::Warn(
                "--GIF {} refused: its frames take {} bytes, more than the promotions' {}",
                address.substr(0, 200), need, kFramesBudgetBytes);
            nowState_ = State::None;
            co_return;
        }
        width_ = w;
        height_ = h;
    }
    // Bytes with no readable layout get this far too; Decode() refuses them and OnDecoded() then
    // sets the state back to None.
    if (m_outputDebugLog) engine::log::Debug("--checking {} ({} bytes)", address, bytes->size());
#ifdef __EMSCRIPTEN__
    // The page has no worker threads: the GIF is decoded within the frame.
    auto checked = Decode(bytes, budget, kCheckSide, kCheckSide);
#else
    // Decoding a large GIF takes a while: it runs on a worker thread, the frames wait.
    auto decoding = std::make_shared<std::future<std::optional<engine::GifAnimation>>>(
        std::async(std::launch::async, Decode, bytes, budget, kCheckSide, kCheckSide));
    // The zero timeout only asks whether the result is there, so the main thread does not block. A
    // std::future cannot be copied, hence the shared pointer held by both the predicate and the
    // routine.
    const engine::WaitFor decoded{[decoding] {
        return decoding->wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }};
    co_await decoded;
    auto checked = decoding->get();
#endif
    // Must come before the next line, which moves `checked` away. source_ is set only for a file
    // that gave at least one frame.
    if (checked && !checked->frames.empty()) source_ = std::move(bytes);
    OnDecoded(std::move(checked));
}

// Ends a load. The tiny check frames are thrown away with `animation`; only the loop count is
// kept, and playing waits for Play().
void GifImage::OnDecoded(std::optional<engine::GifAnimation> animation) {
    if (!animation || animation->frames.empty()) {
        engine::log::Error("--Gif texture get error.");
        ReleaseFrames();
        nowState_ = State::None;
        return;
    }
    // The frames come when the GIF is shown.
    loopCount_ = animation->loopCount;
    nowState_ = State::Ready;
}

bool GifImage::OnScreen() const {
    const engine::Image* image = m_rawImage.Get();
    return image && image->sceneObject()->activeWithParents();
}

void GifImage::FitSize(int* width, int* height) const {
    *width = fitWidth;
    *height = fitHeight;
    // The fallback size stands when there is no display, its frame cannot be computed, or it is
    // drawn less than one unit wide or high. Otherwise sizes round up: 200.2 gives 201.
    const engine::Image* image = m_rawImage.Get();
    engine::UiFrame frame;
    if (!image || !engine::ComputeUiFrame(*image->sceneObject(), frame)) return;
    const engine::Rect drawn = frame.Bounds();
    if (drawn.width < 1 || drawn.height < 1) return;
    *width = static_cast<int>(std::ceil(drawn.width));
    *height = static_cast<int>(std::ceil(drawn.height));
}

// Replaces this GIF's share rather than adding to it: with 1000 in use and 300 held, Hold(100)
// leaves 800 in use. The min keeps the unsigned total from wrapping below zero. There is no lock,
// so worker threads must not call this.
void GifImage::Hold(std::size_t bytes) {
    framesInUse_ -= std::min(framesHeld_, framesInUse_);
    framesHeld_ = bytes;
    framesInUse_ += bytes;
}

void GifImage::DecodeForShow() {
    // Update() calls this on every frame while the list is empty, so a decode already under way
    // must not be started again.
    if (decoding_ || !source_) return;
    const auto layout = engine::ReadGifLayout(source_->data(), source_->size());
    if (!layout) return;
    int fitW = 0, fitH = 0, w = 0, h = 0;
    FitSize(&fitW, &fitH);
    engine::FitGifSize(layout->screenWidth, layout->screenHeight, fitW, fitH, &w, &h);
    // The frames' share of the budget is taken before the decode.
    const std::size_t need = FramesBytes(layout->frames.size(), w, h);
    // Leaves out this GIF's old share but counts its kept frame, which stays in memory until
    // TakeFrames(). With 30 MiB in use, 2 of them this GIF's kept frame, 18 of the 48 MiB are
    // left.
    const std::size_t used = framesInUse_ - framesHeld_ + keptBytes_;
    const std::size_t left = used < kFramesBudgetBytes ? kFramesBudgetBytes - used : 0;
    if (need > left) {
        engine::log::Warn(
            "--GIF refused: its frames take {} bytes, the promotions have {} of {} left", need,
            left, kFramesBudgetBytes);
        // Clearing also lets source_ go and sets None; otherwise Update() would repeat the refusal
        // on every frame.
        Clear();
        return;
    }
    Hold(keptBytes_ + need);
    decoding_ = true;
    StartRoutine(DecodeFrames(++decodeSerial_, fitW, fitH));
}

engine::Routine GifImage::DecodeFrames(int serial, int fitW, int fitH) {
#ifdef __EMSCRIPTEN__
    auto animation = Decode(source_, budget, fitW, fitH);
#else
    // The worker gets its own copy of the source_ pointer, so Clear() may reset the member while
    // the decode runs.
    auto decoding = std::make_shared<std::future<std::optional<engine::GifAnimation>>>(
        std::async(std::launch::async, Decode, source_, budget, fitW, fitH));
    const engine::WaitFor decoded{[decoding] {
        return decoding->wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }};
    co_await decoded;
    auto animation = decoding->get();
#endif
    if (serial != decodeSerial_) co_return;  // stopped, hidden or cleared meanwhile
    // Reset only once the serial matches: the flag may by now belong to a newer decode, and
    // clearing it would let Update() start another beside that one.
    decoding_ = false;
    if (!animation || animation->frames.empty()) {
        engine::log::Error("--Gif texture get error.");
        // Gives back the share DecodeForShow() reserved, along with the source.
        Clear();
        co_return;
    }
    TakeFrames(std::move(*animation));
}

void GifImage::TakeFrames(engine::GifAnimation animation) {
    m_gifTextureList.clear();
    std::size_t bytes = 0;
    for (engine::GifFrame& frame : animation.frames) {
        auto pixels = std::make_shared<engine::PixelData>();
        pixels->width = animation.width;
        pixels->height = animation.height;
        pixels->rgba = std::move(frame.rgba);
        bytes += pixels->rgba.size();
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->path = "GifFrame";
        sprite->pixelWidth = animation.width;
        sprite->pixelHeight = animation.height;
        sprite->pixels = std::move(pixels);
        m_gifTextureList.push_back({std::move(sprite), frame.delay});
    }
    loopCount_ = animation.loopCount;
    width_ = animation.width;
    height_ = animation.height;
    kept_.reset();
    keptBytes_ = 0;
    // The real size takes the place of the reservation, which had also covered the kept frame
    // released just above.
    Hold(bytes);
    if (m_gifTextureIndex >= static_cast<int>(m_gifTextureList.size())) m_gifTextureIndex = 0;
    // Playing from where it was; a paused GIF shows its frame and keeps its due time.
    const float due = m_delayTime;
    Show(m_gifTextureIndex);
    if (nowState_ == State::Pause) m_delayTime = due;
    world().MarkPictureChanged();
}

void GifImage::DropFrames(bool keepShown) {
    // Makes any running decode stale, so its frames cannot arrive after this drop.
    ++decodeSerial_;
    decoding_ = false;
    engine::Image* image = m_rawImage.Get();
    std::shared_ptr<engine::Sprite> shown = image ? image->sprite : nullptr;
    // The display may by now show a sprite set by other code; that one is neither kept nor
    // removed.
    const bool ours =
        shown &&
        (shown == kept_ || std::any_of(m_gifTextureList.begin(), m_gifTextureList.end(),
                                       [&](const GifTexture& t) { return t.texture == shown; }));
    m_gifTextureList.clear();
    m_gifTextureList.shrink_to_fit();
    if (ours && keepShown) {
        kept_ = shown;
        keptBytes_ = SpriteBytes(*shown);
    } else {
        if (ours && image) image->sprite = nullptr;
        kept_.reset();
        keptBytes_ = 0;
    }
    Hold(keptBytes_);
}

// `index` must lie within a non-empty list. The due time counts from now, not from the previous
// due time, so a late frame is not followed by a rush to catch up.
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
    if (!m_rawImage.Get() || (m_gifTextureList.empty() && !source_)) {
        engine::log::Error("Raw Image or GIF Texture is nothing.");
        return;
    }
    // Set even when the display is hidden: Update() then decodes once it is shown.
    nowState_ = State::Playing;
    m_gifTextureIndex = 0;
    m_nowLoopCount = 0;
    // Frame 0 shows as soon as the frames are decoded (at once when they are held).
    if (!m_gifTextureList.empty())
        Show(0);
    else if (OnScreen())
        DecodeForShow();
}

void GifImage::Update() {
    // The frame a stopped or hidden GIF left on its display goes once the display shows another.
    if (kept_) {
        const engine::Image* image = m_rawImage.Get();
        if (!image || image->sprite != kept_) DropFrames(false);
    }
    if (nowState_ == State::Playing || nowState_ == State::Pause) {
        if (!OnScreen()) {
            // State and frame index are left alone, so the animation goes on from the same frame
            // when the display returns.
            if (!m_gifTextureList.empty() || decoding_) DropFrames(true);
            return;
        }
        if (m_gifTextureList.empty()) {
            DecodeForShow();
            return;
        }
    }
    if (nowState_ != State::Playing || !m_rawImage.Get() || m_gifTextureList.empty()) return;
    if (world().clock().time() < m_delayTime) return;
    ++m_gifTextureIndex;
    if (m_gifTextureIndex >= static_cast<int>(m_gifTextureList.size())) {
        m_gifTextureIndex = 0;
        // A loop count of 2 stops at the second wrap, after two full passes; 0 skips the counting
        // altogether.
        if (loopCount_ > 0 && ++m_nowLoopCount >= loopCount_) {
            Stop();  // the last frame stays on the display
            return;
        }
    }
    Show(m_gifTextureIndex);
    world().MarkPictureChanged();  // the next picture of the animation
}

// source_ stays, so Play() can start again from frame 0 without a new download.
void GifImage::Stop() {
    if (nowState_ != State::Playing && nowState_ != State::Pause) {
        engine::log::Warn("State is not Playing and Pause.");
        return;
    }
    nowState_ = State::Ready;
    // The display keeps the frame it shows; the others go.
    DropFrames(true);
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
    // The due time is not shifted: if it passed during the pause, the next Update() moves on,
    // provided the frames are still held.
    nowState_ = State::Playing;
}

void GifImage::Clear() {
    // Blanks the display whatever it shows, unlike DropFrames().
    if (auto* image = m_rawImage.Get()) image->sprite = nullptr;
    ReleaseFrames();
    source_.reset();
    nowState_ = State::None;
}

void GifImage::ReleaseFrames() {
    ++decodeSerial_;
    decoding_ = false;
    m_gifTextureList.clear();
    m_gifTextureList.shrink_to_fit();
    kept_.reset();
    keptBytes_ = 0;
    Hold(0);
}

void GifImage::OnDestroy() {
    // The static total outlives this component, so its share must be returned or the other GIFs
    // would have less to use.
    ReleaseFrames();
}

}  // namespace VantorLib
