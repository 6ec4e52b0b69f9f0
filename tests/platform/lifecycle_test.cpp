/*
 * Pins down when components get their lifecycle callbacks and what happens to objects as they are
 * activated, copied, destroyed or carried over a scene load. Recorder components write each
 * callback into a log shared through a global pointer, and the tests compare that log with the
 * exact expected order. Attaching and activating act at once, Start and the updates come from
 * World::Step, and destruction waits until the end of the step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/world.h"

using namespace engine;

namespace {
// Points at the running test's log and is null outside a test, when notes are dropped.
std::vector<std::string>* g_log = nullptr;

void Note(const std::string& line) {
    if (g_log) g_log->push_back(line);
}

// Logs each callback as "tag.Callback". The tag is a plain field, so a callback that runs before
// it is set logs an empty tag, as in ".Wake".
class Recorder : public ComponentOf<Recorder> {
  public:
    std::string tag;
    void Wake() override { Note(tag + ".Wake"); }
    void OnEnable() override { Note(tag + ".OnEnable"); }
    void Start() override { Note(tag + ".Start"); }
    void Update() override { Note(tag + ".Update"); }
    void AfterUpdate() override { Note(tag + ".AfterUpdate"); }
    void OnDisable() override { Note(tag + ".OnDisable"); }
    void OnDestroy() override { Note(tag + ".OnDestroy"); }
};

class LifecycleTest : public ::testing::Test {
  protected:
    void SetUp() override {
        g_log = &log;
        world.clock().SetFixedStep(1.0f / 60.0f);
    }
    // Runs before the fixture's members are destroyed, so a callback made while the world is torn
    // down finds no log to write to.
    void TearDown() override { g_log = nullptr; }
    // Returns a recorder with a clean log, so tests see just what follows its creation.
    Recorder* Make(const std::string& tag, SceneObject* parent = nullptr) {
        auto* o = world.CreateObject(tag, parent);
        auto* r = o->Attach<Recorder>();
        r->tag = tag;
        // Wake and OnEnable ran inside Attach, before the tag was set.
        log.clear();
        return r;
    }
    std::vector<std::string> log;
    World world;
};
}  // namespace

TEST_F(LifecycleTest, WakeAndEnableRunOnAddStartBeforeFirstUpdate) {
    auto* o = world.CreateObject("a");
    log.clear();
    auto* r = o->Attach<Recorder>();
    EXPECT_EQ(log, (std::vector<std::string>{".Wake", ".OnEnable"}));
    r->tag = "a";
    log.clear();
    world.Step();
    world.Step();
    // Two steps show that Start runs once, ahead of the first Update, and that AfterUpdate closes
    // each frame.
    EXPECT_EQ(log, (std::vector<std::string>{"a.Start", "a.Update", "a.AfterUpdate", "a.Update",
                                             "a.AfterUpdate"}));
}

TEST_F(LifecycleTest, InactiveParentDefersWakeUntilActivation) {
    auto* parent = world.CreateObject("p");
    // The parent must be inactive before the component is attached, or Wake would run straight
    // away.
    parent->SetActiveFlag(false);
    auto* child = world.CreateObject("c", parent);
    log.clear();
    auto* r = child->Attach<Recorder>();
    r->tag = "c";
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(child->activeWithParents());
    world.Step();
    EXPECT_TRUE(log.empty());
    // Activation delivers the postponed Wake and OnEnable immediately, without waiting for a step.
    parent->SetActiveFlag(true);
    EXPECT_EQ(log, (std::vector<std::string>{"c.Wake", "c.OnEnable"}));
    log.clear();
    parent->SetActiveFlag(false);
    EXPECT_EQ(log, (std::vector<std::string>{"c.OnDisable"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrame) {
    auto* a = Make("a");
    // A handle, unlike a raw pointer, can be asked whether its object still exists.
    auto h = a->sceneObject()->GetHandle();
    world.Step();
    log.clear();
    world.Destroy(a->sceneObject());
    EXPECT_TRUE(h);  // still there until the frame ends
    world.Step();
    EXPECT_FALSE(h);
    EXPECT_EQ(h.Get(), nullptr);
    // There is no Update in the log: an object marked for destruction is not updated in its last
    // frame.
    EXPECT_EQ(log, (std::vector<std::string>{"a.OnDisable", "a.OnDestroy"}));
}

namespace {
// Destroys its parent, and thereby itself, from inside its own Update. This works because removal
// is deferred, so the component still exists when Update returns.
class KillsParent : public ComponentOf<KillsParent> {
  public:
    int updates = 0;
    void Update() override {
        ++updates;
        world().Destroy(sceneObject()->parent());
    }
};
class Spawner : public ComponentOf<Spawner> {
  public:
    void Update() override {
        // The count is 1 during the first step, so exactly one object is spawned however many
        // steps follow.
        if (world().clock().frameCount() == 1) {
            auto* r = world().CreateObject("spawned")->Attach<Recorder>();
            r->tag = "spawned";
        }
    }
};
}  // namespace

TEST_F(LifecycleTest, ComponentMayDestroyItsOwnParentInsideUpdate) {
    auto* parent = world.CreateObject("parent");
    auto* child = world.CreateObject("child", parent);
    auto* killer = child->Attach<KillsParent>();
    auto handle = killer->HandleOf<KillsParent>();
    world.Step();
    EXPECT_FALSE(handle);
    EXPECT_EQ(world.Find("parent"), nullptr);
    // The child was not destroyed by name, but it goes with its parent, which leaves the world
    // empty.
    EXPECT_EQ(world.ObjectCount(), 0u);
}

TEST_F(LifecycleTest, ObjectCreatedDuringUpdateStartsNextFrame) {
    world.CreateObject("spawner")->Attach<Spawner>();
    world.Step();
    // Wake and OnEnable run inside Attach, even in the middle of an update, and before the tag is
    // assigned. Start waits for the next step.
    EXPECT_EQ(log, (std::vector<std::string>{".Wake", ".OnEnable"}));
    log.clear();
    world.Step();
    EXPECT_EQ(log,
              (std::vector<std::string>{"spawned.Start", "spawned.Update", "spawned.AfterUpdate"}));
}

TEST_F(LifecycleTest, CopyObjectDeepCopiesChildrenAndComponents) {
    auto* tmpl = world.CreateTemplate("point");
    auto* part = world.CreateObject("part0", tmpl);
    part->SetPositionInParent({1, 2, 0});
    auto* r = part->Attach<Recorder>();
    r->tag = "part";
    EXPECT_TRUE(log.empty());  // templates never wake
    EXPECT_EQ(world.FindFirstComponent<Recorder>(), nullptr);

    auto* copy = world.CopyObject(*tmpl);
    ASSERT_EQ(copy->ChildCount(), 1);
    EXPECT_EQ(copy->GetChild(0)->name, "part0");
    EXPECT_EQ(copy->GetChild(0)->positionInParent(), (Vec3{1, 2, 0}));
    auto* copied = copy->GetChild(0)->Get<Recorder>();
    ASSERT_NE(copied, nullptr);
    // The copy must be a component of its own, attached to the copied child and not to the
    // template's.
    EXPECT_NE(copied, r);
    EXPECT_EQ(copied->sceneObject(), copy->GetChild(0));
    // The tag is already there in Wake, so field values are copied before the callbacks run.
    EXPECT_EQ(log, (std::vector<std::string>{"part.Wake", "part.OnEnable"}));
    EXPECT_EQ(world.FindFirstComponent<Recorder>(), copied);
}

TEST_F(LifecycleTest, FindFirstComponentIncludesInactiveFindByNameDoesNot) {
    auto* r = Make("hidden");
    r->sceneObject()->SetActiveFlag(false);
    EXPECT_EQ(world.FindFirstComponent<Recorder>(), r);
    // Passing false leaves out inactive objects, which the component search otherwise includes.
    EXPECT_EQ(world.FindFirstComponent<Recorder>(false), nullptr);
    EXPECT_EQ(world.Find("hidden"), nullptr);
    EXPECT_EQ(world.FindIncludingInactive("hidden"), r->sceneObject());
}

namespace {
// A singleton that survives scene loads. The first to wake registers itself and asks to be kept; a
// later one finds the slot taken and destroys its own object.
class Keeper : public ComponentOf<Keeper> {
  public:
    static Keeper* instance;
    void Wake() override {
        if (instance && instance != this) {
            world().Destroy(sceneObject());
            return;
        }
        instance = this;
        world().KeepAcrossSceneLoads(sceneObject());
    }
    void OnDestroy() override {
        // The check matters for duplicates: without it, destroying one would clear the pointer to
        // the survivor.
        if (instance == this) instance = nullptr;
    }
};
Keeper* Keeper::instance = nullptr;
}  // namespace

TEST_F(LifecycleTest, PersistentObjectsSurviveSceneLoadAndDuplicatesDestroyThemselves) {
    auto scene = [](World& w) {
        w.CreateObject("keeper")->Attach<Keeper>();
        w.CreateObject("board");
    };
    world.LoadScene(scene);
    world.Step();
    Keeper* first = Keeper::instance;
    ASSERT_NE(first, nullptr);
    world.LoadScene(scene);
    // The duplicate made by the second load is removed at the end of a frame, so a step is needed
    // before counting.
    world.Step();
    EXPECT_EQ(Keeper::instance, first);
    int keepers = 0, boards = 0;
    for (auto* k : world.FindAllComponents<Keeper>(true)) keepers += k != nullptr;
    EXPECT_EQ(keepers, 1);
    boards += world.Find("board") != nullptr;
    EXPECT_EQ(boards, 1);
}

TEST_F(LifecycleTest, WorldPositionFollowsParentScaleAndRotation) {
    auto* parent = world.CreateObject("p");
    parent->SetPositionInParent({1, 1, 0});
    parent->SetScaleInParent({2, 2, 1});
    parent->SetRotationInParent(90);
    auto* child = world.CreateObject("c", parent);
    child->SetPositionInParent({1, 0, 0});
    Vec3 p = child->position();
    EXPECT_NEAR(p.x, 1, 1e-5);
    // Scale comes first, then rotation, then translation: (1, 0) becomes (2, 0), turns into (0, 2)
    // and lands on (1, 3).
    EXPECT_NEAR(p.y, 3, 1e-5);
    child->SetPosition({5, 1, 0});
    EXPECT_NEAR(child->positionInParent().x, 0, 1e-5);
    // Setting a world position applies the inverse: (5, 1) minus (1, 1) is (4, 0), turned back by
    // 90 degrees (0, -4), halved (0, -2).
    EXPECT_NEAR(child->positionInParent().y, -2, 1e-5);
}
