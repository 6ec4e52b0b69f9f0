// The world's lists of enabled canvases and colliders: who is in them, and in which order, as
// objects are made, copied, switched off and on, and destroyed.
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/physics2d.h"
#include "platform/core/world.h"
#include "platform/ui/canvas.h"

using namespace engine;

namespace {
BoxCollider2D* AddBox(World& world, const char* name) {
    return world.CreateObject(name)->AddComponent<BoxCollider2D>();
}
}  // namespace

TEST(ComponentRegistry, OverlappingCollidersAnswerInCreationOrderWhateverTheyWentThrough) {
    World world;
    BoxCollider2D* first = AddBox(world, "first");
    BoxCollider2D* second = AddBox(world, "second");
    BoxCollider2D* third = AddBox(world, "third");
    EXPECT_EQ(Physics2D::OverlapPoint(world, {0, 0}), first);

    // Switched off, the next one answers; back on, the first is first again.
    first->SetEnabled(false);
    EXPECT_EQ(Physics2D::OverlapPoint(world, {0, 0}), second);
    second->gameObject()->SetActive(false);
    EXPECT_EQ(Physics2D::OverlapPoint(world, {0, 0}), third);
    first->SetEnabled(true);
    second->gameObject()->SetActive(true);
    EXPECT_EQ(world.Colliders().items(), (std::vector<BoxCollider2D*>{first, second, third}));

    // Marked for destruction, it no longer answers, and the sweep takes it out of the list.
    world.Destroy(first->gameObject());
    EXPECT_EQ(Physics2D::OverlapPoint(world, {0, 0}), second);
    world.Step();
    EXPECT_EQ(world.Colliders().items(), (std::vector<BoxCollider2D*>{second, third}));
}

TEST(ComponentRegistry, TemplatesStayOutAndTheirCopiesJoin) {
    World world;
    GameObject* prototype = world.CreateTemplate("prototype");
    GameObject* child = world.CreateObject("child", prototype);
    child->AddComponent<BoxCollider2D>();
    prototype->AddComponent<Canvas>();
    EXPECT_TRUE(world.Colliders().items().empty());
    EXPECT_TRUE(world.Canvases().items().empty());

    GameObject* copy = world.Instantiate(*prototype);
    ASSERT_EQ(world.Canvases().items().size(), 1u);
    EXPECT_EQ(world.Canvases().items()[0]->gameObject(), copy);
    ASSERT_EQ(world.Colliders().items().size(), 1u);
    EXPECT_EQ(world.Colliders().items()[0]->gameObject(), copy->GetChild(0));

    // A parent switched off takes its children's colliders out with it.
    copy->SetActive(false);
    EXPECT_TRUE(world.Colliders().items().empty());
    EXPECT_TRUE(world.Canvases().items().empty());
    copy->SetActive(true);
    EXPECT_EQ(world.Colliders().items().size(), 1u);
}

TEST(ComponentRegistry, ACollisionBoxAddedLaterToAnOlderObjectComesBeforeNewerObjects) {
    World world;
    GameObject* older = world.CreateObject("older");
    BoxCollider2D* newer = AddBox(world, "newer");
    BoxCollider2D* late = older->AddComponent<BoxCollider2D>();
    EXPECT_EQ(world.Colliders().items(), (std::vector<BoxCollider2D*>{late, newer}));
    EXPECT_EQ(Physics2D::OverlapPoint(world, {0, 0}), late);
}
