// The world's lists of enabled canvases and colliders: who is in them, and in which order, as
// objects are made, copied, switched off and on, and destroyed.
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/hit_area.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/ui/canvas.h"

using namespace engine;

namespace {
BoxHitArea* AddBox(World& world, const char* name) {
    return world.CreateObject(name)->Attach<BoxHitArea>();
}
}  // namespace

TEST(ComponentRegistry, OverlappingCollidersAnswerInCreationOrderWhateverTheyWentThrough) {
    World world;
    BoxHitArea* first = AddBox(world, "first");
    BoxHitArea* second = AddBox(world, "second");
    BoxHitArea* third = AddBox(world, "third");
    EXPECT_EQ(hit_test::AreaAt(world, {0, 0}), first);

    // Switched off, the next one answers; back on, the first is first again.
    first->SetEnabled(false);
    EXPECT_EQ(hit_test::AreaAt(world, {0, 0}), second);
    second->sceneObject()->SetActiveFlag(false);
    EXPECT_EQ(hit_test::AreaAt(world, {0, 0}), third);
    first->SetEnabled(true);
    second->sceneObject()->SetActiveFlag(true);
    EXPECT_EQ(world.HitAreas().items(), (std::vector<BoxHitArea*>{first, second, third}));

    // Marked for destruction, it no longer answers, and the sweep takes it out of the list.
    world.Destroy(first->sceneObject());
    EXPECT_EQ(hit_test::AreaAt(world, {0, 0}), second);
    world.Step();
    EXPECT_EQ(world.HitAreas().items(), (std::vector<BoxHitArea*>{second, third}));
}

TEST(ComponentRegistry, TemplatesStayOutAndTheirCopiesJoin) {
    World world;
    SceneObject* prototype = world.CreateTemplate("prototype");
    SceneObject* child = world.CreateObject("child", prototype);
    child->Attach<BoxHitArea>();
    prototype->Attach<Canvas>();
    EXPECT_TRUE(world.HitAreas().items().empty());
    EXPECT_TRUE(world.Canvases().items().empty());

    SceneObject* copy = world.CopyObject(*prototype);
    ASSERT_EQ(world.Canvases().items().size(), 1u);
    EXPECT_EQ(world.Canvases().items()[0]->sceneObject(), copy);
    ASSERT_EQ(world.HitAreas().items().size(), 1u);
    EXPECT_EQ(world.HitAreas().items()[0]->sceneObject(), copy->GetChild(0));

    // A parent switched off takes its children's colliders out with it.
    copy->SetActiveFlag(false);
    EXPECT_TRUE(world.HitAreas().items().empty());
    EXPECT_TRUE(world.Canvases().items().empty());
    copy->SetActiveFlag(true);
    EXPECT_EQ(world.HitAreas().items().size(), 1u);
}

TEST(ComponentRegistry, ACollisionBoxAddedLaterToAnOlderObjectComesBeforeNewerObjects) {
    World world;
    SceneObject* older = world.CreateObject("older");
    BoxHitArea* newer = AddBox(world, "newer");
    BoxHitArea* late = older->Attach<BoxHitArea>();
    EXPECT_EQ(world.HitAreas().items(), (std::vector<BoxHitArea*>{late, newer}));
    EXPECT_EQ(hit_test::AreaAt(world, {0, 0}), late);
}
