#pragma once
// Plays an animated GIF on an interface image: loads it from a web address or from the
// shipped data folder, has it decoded away from the main thread into frame textures, and
// shows the frames with their own delays, as many loops as the GIF asks (0: for ever).
// Frames follow the scaled game clock, so a paused game time holds the animation.
//
// Only a GIF on screen holds its frames: the load checks the file (decoding it at a tiny size)
// and keeps its bytes; playing, or pausing, on a shown display decodes the frames at the size
// the display is drawn at; stopping, or the display being hidden, lets them go, all but the
// one frame the display keeps showing (it goes too when the display shows something else).
#include <cstdint>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/io/gif_decoder.h"
#include "platform/render/assets.h"
#include "platform/ui/image.h"
#include "servicelib/promo/gif_budget.h"

namespace VantorLib {

class GifImage : public engine::ComponentOf<GifImage> {
  public:
    enum class State { None = 0, Loading = 1, Ready = 2, Playing = 3, Pause = 4 };
    enum class FilterMode { Point, Bilinear, Trilinear };
    enum class WrapMode { Repeat, Clamp };

    struct GifTexture {
        std::shared_ptr<engine::Sprite> texture;
        float delay = 0.1f;  // seconds
    };

    engine::Handle<engine::Image> m_rawImage;
    // How frame textures are sampled; the renderer draws every picture the same way, so these
    // are kept for the scene data only.
    FilterMode m_filterMode = FilterMode::Point;
    WrapMode m_wrapMode = WrapMode::Clamp;
    bool m_outputDebugLog = false;
    GifBudget budget;  // what a GIF may cost before it is decoded
    // The size the frames are kept at where the display's drawn size is not known (not under a
    // canvas): scaled down to fit; 0: as the GIF has them.
    int fitWidth = 0;
    int fitHeight = 0;

    // The decoded frames of every GIF together stay within this; a GIF that would pass it is
    // refused with a log line and the others play on.
    static constexpr std::size_t kFramesBudgetBytes = 48u << 20;
    static std::size_t FramesBytesInUse() { return framesInUse_; }
    // This GIF's decoded frames (with the one its display keeps).
    std::size_t FramesBytesHeld() const { return framesHeld_; }

    std::vector<GifTexture> m_gifTextureList;
    float m_delayTime = 0;
    int m_gifTextureIndex = 0;
    int m_nowLoopCount = 0;

    State nowState() const { return nowState_; }
    int loopCount() const { return loopCount_; }
    int width() const { return width_; }
    int height() const { return height_; }

    // An address starting with "http", or a path inside the shipped data folder.
    void SetGifFromUrl(const std::string& url);
    void Play();
    void Stop();
    void Pause();
    void Resume();
    void Clear();

    void Update() override;
    void OnDestroy() override;

  private:
    void ReleaseFrames();
    static inline std::size_t framesInUse_ = 0;
    std::size_t framesHeld_ = 0;  // this GIF's share of the budget
    engine::Routine Load(std::string address);
    void OnDecoded(std::optional<engine::GifAnimation> animation);
    void Show(int index);

    bool OnScreen() const;
    // The size the frames are kept at: the display's drawn size, else fitWidth x fitHeight.
    void FitSize(int* width, int* height) const;
    void Hold(std::size_t bytes);
    // Frames for the display, decoded away from the main thread; shown as they come.
    void DecodeForShow();
    engine::Routine DecodeFrames(int serial, int fitW, int fitH);
    void TakeFrames(engine::GifAnimation animation);
    // Lets the frames go; the display keeps the frame it shows, if `keepShown`.
    void DropFrames(bool keepShown);

    std::shared_ptr<const std::vector<std::uint8_t>> source_;  // the checked file
    std::shared_ptr<engine::Sprite> kept_;                     // the frame left on the display
    std::size_t keptBytes_ = 0;
    int decodeSerial_ = 0;  // a decode whose serial has passed is no longer wanted
    bool decoding_ = false;

    State nowState_ = State::None;
    int loopCount_ = 0;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace VantorLib
