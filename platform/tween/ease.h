#pragma once
// Easing curves: each maps normalised time t in [0, 1] to progress (0 at t = 0, 1 at t = 1).
// Back and elastic curves overshoot, so progress may leave [0, 1] between the ends.
namespace engine {

// Each family lists its in, out and in-out curves in that order (ease.cpp relies on it).
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// The easing of every tween that names none: out-quad (fast start, gentle stop).
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// Progress along the curve at t; t is clamped to [0, 1] first.
float Evaluate(Ease ease, float t);

}  // namespace engine
