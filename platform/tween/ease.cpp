/*
 * Turns a curve and a time into a progress value, keeping no state between calls. Evaluate clamps
 * the time, splits the enumerator into a family and a shape, and computes only the family's
 * ease-in. Out runs that ease-in backwards and upside down; in-out joins a half-size copy of each.
 * Linear and in-out back are handled before that step.
 */
#include "platform/tween/ease.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979323846f;
// With this constant the ease-in dips to about -0.1 near t = 0.42 before it climbs to 1.
constexpr float kBackOvershoot = 1.70158f;
constexpr float kBackOvershootInOut = kBackOvershoot * 1.525f;

// Every curve family is written once as its ease-in; out and in-out are derived from it.
float In(Ease family, float t) {
    switch (family) {
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::InQuad:
            return t * t;
        case Ease::InCubic:
            return t * t * t;
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::InQuint:
            return t * t * t * t * t;
        case Ease::InExpo:
            // The power alone would give 2^-10, about 0.001, at t = 0, so the start is forced to
            // an exact 0.
            return t <= 0 ? 0 : std::pow(2.0f, 10 * (t - 1));
        case Ease::InCirc:
            return 1 - std::sqrt(std::max(0.0f, 1 - t * t));
        case Ease::InBack:
            return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot);
        case Ease::InElastic: {
            if (t <= 0 || t >= 1) return t;
            constexpr float period = 0.3f;
            return -std::pow(2.0f, 10 * (t - 1)) *
                   std::sin((t - 1 - period / 4) * (2 * kPi) / period);
        }
        // For t = 0, u is 1 and the last arc gives 0.015625 + 0.984375 = 1, so the result is 0.
        case Ease::InBounce: {
            // The bounce is naturally an ease-out; its ease-in is the mirror.
            float u = 1 - t;
            float out;
            if (u < 1 / 2.75f) {
                out = 7.5625f * u * u;
            } else if (u < 2 / 2.75f) {
                u -= 1.5f / 2.75f;
                out = 7.5625f * u * u + 0.75f;
            } else if (u < 2.5f / 2.75f) {
                u -= 2.25f / 2.75f;
                out = 7.5625f * u * u + 0.9375f;
            } else {
                u -= 2.625f / 2.75f;
                out = 7.5625f * u * u + 0.984375f;
            }
            return 1 - out;
        }
        default:
            return t;
    }
}

enum class Shape { In, Out, InOut };

struct Split {
    Ease family;  // the ease-in member of the curve's family
    Shape shape;
};

// Relies on the enum order: OutQuad is 5, so family is 4 / 3 = 1 and shape is 4 % 3 = 1, giving
// InQuad (1 + 3) and Out. A new family must add its three curves together.
Split SplitOf(Ease e) {
    int i = static_cast<int>(e);
    if (i == 0) return {Ease::Linear, Shape::In};
    int family = (i - 1) / 3;
    int shape = (i - 1) % 3;
    return {static_cast<Ease>(1 + family * 3), static_cast<Shape>(shape)};
}

}  // namespace

float Evaluate(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    Split s = SplitOf(ease);
    if (s.family == Ease::Linear) return t;
    if (s.family == Ease::InBack && s.shape == Shape::InOut) {
        // In-out back overshoots by a larger constant so that each half looks like the whole.
        float u = t * 2;
        // Both halves meet at 0.5 when t = 0.5.
        if (u < 1) return 0.5f * (u * u * ((kBackOvershootInOut + 1) * u - kBackOvershootInOut));
        u -= 2;
        return 0.5f * (u * u * ((kBackOvershootInOut + 1) * u + kBackOvershootInOut) + 2);
    }
    switch (s.shape) {
        case Shape::In:
            return In(s.family, t);
        case Shape::Out:
            return 1 - In(s.family, 1 - t);
        case Shape::InOut:
            // For InOutQuad at t = 0.75 the second branch gives 1 - 0.25 / 2 = 0.875.
            return t < 0.5f ? In(s.family, t * 2) / 2 : 1 - In(s.family, (1 - t) * 2) / 2;
    }
    return t;
}

}  // namespace engine
