/*
 * Checks the easing curves as plain functions of time, with no world or tween involved. One test
 * runs through the whole enumeration for the end points and the clamping, the next compares chosen
 * points with values worked out by hand, and the last two look at overshoot and the default curve.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/tween/ease.h"

using engine::Ease;
using engine::Evaluate;

TEST(TweenEase, EveryCurveStartsAtZeroAndEndsAtOne) {
    // The bound is the last curve by number: one added after InOutBounce is not covered until this
    // changes.
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        auto e = static_cast<Ease>(i);
        SCOPED_TRACE("ease " + std::to_string(i));
        EXPECT_NEAR(Evaluate(e, 0), 0, 1e-3);
        EXPECT_NEAR(Evaluate(e, 1), 1, 1e-3);
        // Outside [0, 1] the time is clamped.
        EXPECT_NEAR(Evaluate(e, -1), 0, 1e-3);
        EXPECT_NEAR(Evaluate(e, 2), 1, 1e-3);
    }
}

TEST(TweenEase, CurvesHaveTheirShape) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // The values follow from the usual formulas. OutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75,
    // InOutQuart at 0.75 is 1 - 8 * 0.25^4 = 0.96875, and InCirc at 0.6 is 1 - sqrt(1 - 0.36) =
    // 0.2.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},          {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.5f, 0.5f},       {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},      {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::InOutQuart, 0.75f, 0.96875f}, {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::InSine, 0.5f, 0.29289f},      {Ease::OutSine, 0.5f, 0.70711f},
        {Ease::InOutSine, 0.5f, 0.5f},       {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},     {Ease::InCirc, 0.6f, 0.2f},
        {Ease::OutCirc, 0.4f, 0.8f},         {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},   {Ease::InOutBounce, 0.5f, 0.5f},
        {Ease::InOutElastic, 0.5f, 0.5f},    {Ease::InOutBack, 0.5f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("ease " + std::to_string(static_cast<int>(c.ease)) + " at " +
                     std::to_string(c.t));
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-4);
    }
}

TEST(TweenEase, BackAndElasticOvershoot) {
    // These times lie where each curve is outside [0, 1], so callers must accept eased values
    // below 0 and above 1.
    EXPECT_LT(Evaluate(Ease::InBack, 0.2f), 0);
    EXPECT_GT(Evaluate(Ease::OutBack, 0.8f), 1);
    EXPECT_LT(Evaluate(Ease::InOutBack, 0.1f), 0);
    EXPECT_GT(Evaluate(Ease::OutElastic, 0.1f), 1);
    EXPECT_LT(Evaluate(Ease::InElastic, 0.9f), 0);
}

TEST(TweenEase, DefaultIsOutQuad) {
    EXPECT_EQ(engine::kDefaultEase, Ease::OutQuad);
}
