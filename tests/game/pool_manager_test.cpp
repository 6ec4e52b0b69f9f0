// The pool of effect copies: order, names, reuse, growth and deletion.
#include "game/board/pool_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/world.h"
#include "tests/game/stand_in_template.h"

using engine::SceneObject;
using Tool::PoolManager;

namespace {
class PoolManagerTest : public ::testing::Test {
  protected:
    void SetUp() override { world.clock().SetFixedStep(1.0f / 60.0f); }
    engine::World world;
    // Made in the world declared just above, so the two members must keep this order.
    SceneObject* point = test_support::MakeStandInPoint(world);
};
}  // namespace

TEST_F(PoolManagerTest, MakesItsIdleCopiesUnderANamedParent) {
    PoolManager pool(point, 5, "PoolManager");
    SceneObject* parent = world.Find("PoolManager");
    ASSERT_NE(parent, nullptr);
    EXPECT_EQ(pool.ParentObject(), parent);
    EXPECT_EQ(pool.PoolObject(), point);
    EXPECT_EQ(pool.ParentName(), "PoolManager");
    EXPECT_EQ(pool.PoolCapacity(), 0) << "the constructor leaves the capacity field alone";
    ASSERT_EQ(parent->ChildCount(), 5);
    ASSERT_EQ(pool.PoolQueue().size(), 5u);
    for (int i = 0; i < 5; ++i) {
        SceneObject* copy = parent->GetChild(i);
        EXPECT_EQ(copy->name, "PoolManager[" + std::to_string(i) + "]");
        EXPECT_FALSE(copy->activeFlag());
        EXPECT_EQ(copy->ChildCount(), 4) << "a whole copy of the template";
        // Queue order and child order agree at the start, which is why copies are later handed out
        // as [0], [1] and so on.
        EXPECT_EQ(pool.PoolQueue()[static_cast<std::size_t>(i)].Get(), copy);
    }
}

TEST_F(PoolManagerTest, HandsOutIdleCopiesInOrderThenNewOnes) {
    PoolManager pool(point, 5, "PoolManager");
    std::vector<std::string> names;
    // Seven requests against five idle copies: the first five empty the queue and the last two
    // have to be made on the spot.
    for (int i = 0; i < 7; ++i) {
        SceneObject* copy = pool.UseInstance({static_cast<float>(i), 1, 0});
        ASSERT_NE(copy, nullptr);
        EXPECT_TRUE(copy->activeWithParents());
        EXPECT_EQ(copy->position(), (engine::Vec3{static_cast<float>(i), 1, 0}));
        EXPECT_EQ(copy->parent(), pool.ParentObject());
        names.push_back(copy->name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"PoolManager[0]", "PoolManager[1]", "PoolManager[2]",
                                               "PoolManager[3]", "PoolManager[4]", "PoolManager[0]",
                                               "PoolManager[0]"}))
        << "copies beyond the first are named after the capacity field, 0 unless set";
    EXPECT_EQ(pool.ParentObject()->ChildCount(), 7);
    EXPECT_TRUE(pool.PoolQueue().empty()) << "new copies are not kept in the queue";
    // Setting the field makes no copies here; it shows up as the number in the next new copy's
    // name.
    pool.PoolCapacity(5);
    EXPECT_EQ(pool.UseInstance({})->name, "PoolManager[5]");
}

TEST_F(PoolManagerTest, ARecycledCopyComesBackNext) {
    // With no idle copies the first request has to make one, so the recycled copy is then the sole
    // entry in the queue.
    PoolManager pool(point, 0, "PoolManager");
    SceneObject* first = pool.UseInstance({1, 2, 0});
    pool.RecycleObject(first);
    EXPECT_FALSE(first->activeFlag());
    ASSERT_EQ(pool.PoolQueue().size(), 1u);
    EXPECT_EQ(pool.UseInstance({3, 4, 0}), first);
    EXPECT_EQ(first->position(), (engine::Vec3{3, 4, 0}));
    // Still one child, which shows that the second request reused the copy and made no other.
    EXPECT_EQ(pool.ParentObject()->ChildCount(), 1);
}

TEST_F(PoolManagerTest, RecyclingQueuesAtTheTail) {
    PoolManager pool(point, 2, "PoolManager");
    SceneObject* a = pool.UseInstance({});
    // Copy [1] is already waiting, so [0] queues behind it and comes out second.
    pool.RecycleObject(a);
    EXPECT_EQ(pool.UseInstance({})->name, "PoolManager[1]");
    EXPECT_EQ(pool.UseInstance({}), a);
}

TEST_F(PoolManagerTest, DeletePoolDestroysCopiesInUseToo) {
    PoolManager pool(point, 3, "PoolManager");
    // Handles are taken before the deletion because plain pointers could not be tested once the
    // objects are gone. This copy has already left the queue, so emptying the queue alone would
    // not destroy it.
    engine::Handle<SceneObject> inUse = pool.UseInstance({})->GetHandle();
    engine::Handle<SceneObject> idle = pool.PoolQueue().front();
    engine::Handle<SceneObject> parent = pool.ParentObject()->GetHandle();
    pool.DeletePool();
    world.Step();
    EXPECT_TRUE(inUse.Empty());
    EXPECT_TRUE(idle.Empty());
    EXPECT_TRUE(parent.Empty());
    EXPECT_TRUE(pool.PoolQueue().empty());
    EXPECT_EQ(pool.UseInstance({}), nullptr) << "a deleted pool makes nothing more";
    EXPECT_NE(point->ChildCount(), 0) << "the template stays";
}

TEST_F(PoolManagerTest, ACopyDestroyedElsewhereIsNotHandedOut) {
    PoolManager pool(point, 2, "PoolManager");
    // Destroys copy [0] behind the pool's back while its handle is still at the front of the
    // queue. The next request has to pass over that empty handle and give out [1].
    world.Destroy(pool.ParentObject()->GetChild(0));
    world.Step();
    SceneObject* copy = pool.UseInstance({});
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name, "PoolManager[1]");
}
