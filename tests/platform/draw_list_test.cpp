/*
 * Puts three two-point lines in one world and collects its draw items. The two whose ends share x
 * and y give none, even when their depths differ, so only the stroke from (0,0) to (1,0) is left.
 */
#include <gtest/gtest.h>

#include "platform/core/world.h"
#include "platform/render/draw_list.h"
#include "platform/render/line_view.h"

using namespace engine;

TEST(DrawList, ALineCollapsedOntoOnePointDrawsNothing) {
    World world;
    auto* resting = world.CreateObject("zevAziz")->Attach<LineView>();
    resting->SetPosition(0, {0, 0, 0});
    resting->SetPosition(1, {0, 0, 0});
    auto* deep = world.CreateObject("drawn")->Attach<LineView>();
    deep->SetPosition(0, {1, 1, 0});
    deep->SetPosition(1, {1, 1, 10});  // same place on screen, only deeper
    auto* stroke = world.CreateObject("stroke")->Attach<LineView>();
    stroke->SetPosition(0, {0, 0, 0});
    stroke->SetPosition(1, {1, 0, 0});
    auto items = CollectDrawItems(world);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].component, stroke);
}
