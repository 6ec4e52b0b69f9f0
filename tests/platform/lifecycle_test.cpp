#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/world.h"

using namespace engine;

namespace {
std::vector<std::string>* g_log = nullptr;

void Note(const std::string& line) {
    if (g_log) g_log->push_back(line);
}

class Recorder : public ComponentOf<Recorder> {
  public:
    std::string tag;
    void Awake() override { Note(tag + ".Awake"); }
    void OnEnable() override { Note(tag + ".OnEnable"); }
    void Start() override { Note(tag + ".Start"); }
    void Update() override { Note(tag + ".Update"); }
    void LateUpdate() override { Note(tag + ".LateUpdate"); }
    void OnDisable() override { Note(tag + ".OnDisable"); }
    void OnDestroy() override { Note(tag + ".OnDestroy"); }
};

class LifecycleTest : public ::testing::Test {
  protected:
    void SetUp() override {
        g_log = &log;
        world.clock().SetFixedStep(1.0f / 60.0f);
    }
    void TearDown() override { g_log = nullptr; }
    Recorder* Make(const std::string& tag, GameObject* parent = nullptr) {
        auto* o = world.CreateObject(tag, parent);
        auto* r = o->AddComponent<Recorder>();
        r->tag = tag;
        // Awake and OnEnable ran inside AddComponent, before the tag was set.
        log.clear();
        return r;
    }
    std::vector<std::string> log;
    World world;
};
}  // namespace

TEST_F(LifecycleTest, AwakeAndEnableRunOnAddStartBeforeFirstUpdate) {
    auto* o = world.CreateObject("a");
    log.clear();
    auto* r = o->AddComponent<Recorder>();
    EXPECT_EQ(log, (std::vector<std::string>{".Awake", ".OnEnable"}));
    r->tag = "a";
    log.clear();
    world.Step();
    world.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"a.Start", "a.Update", "a.LateUpdate", "a.Update",
                                             "a.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveParentDefersAwakeUntilActivation) {
    auto* parent = world.CreateObject("p");
    parent->SetActive(false);
    auto* child = world.CreateObject("c", parent);
    log.clear();
    auto* r = child->AddComponent<Recorder>();
    r->tag = "c";
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(child->activeWithParents());
    world.Step();
    EXPECT_TRUE(log.empty());
    parent->SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    log.clear();
    parent->SetActive(false);
    EXPECT_EQ(log, (std::vector<std::string>{"c.OnDisable"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrame) {
    auto* a = Make("a");
    auto h = a->gameObject()->GetHandle();
    world.Step();
    log.clear();
    world.Destroy(a->gameObject());
    EXPECT_TRUE(h);  // still there until the frame ends
    world.Step();
    EXPECT_FALSE(h);
    EXPECT_EQ(h.Get(), nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"a.OnDisable", "a.OnDestroy"}));
}

namespace {
class KillsParent : public ComponentOf<KillsParent> {
  public:
    int updates = 0;
    void Update() override {
        ++updates;
        world().Destroy(gameObject()->parent());
    }
};
class Spawner : public ComponentOf<Spawner> {
  public:
    void Update() override {
        if (world().clock().frameCount() == 1) {
            auto* r = world().CreateObject("spawned")->AddComponent<Recorder>();
            r->tag = "spawned";
        }
    }
};
}  // namespace

TEST_F(LifecycleTest, ComponentMayDestroyItsOwnParentInsideUpdate) {
    auto* parent = world.CreateObject("parent");
    auto* child = world.CreateObject("child", parent);
    auto* killer = child->AddComponent<KillsParent>();
    auto handle = killer->HandleOf<KillsParent>();
    world.Step();
    EXPECT_FALSE(handle);
    EXPECT_EQ(world.Find("parent"), nullptr);
    EXPECT_EQ(world.ObjectCount(), 0u);
}

TEST_F(LifecycleTest, ObjectCreatedDuringUpdateStartsNextFrame) {
    world.CreateObject("spawner")->AddComponent<Spawner>();
    world.Step();
    EXPECT_EQ(log, (std::vector<std::string>{".Awake", ".OnEnable"}));
    log.clear();
    world.Step();
    EXPECT_EQ(log,
              (std::vector<std::string>{"spawned.Start", "spawned.Update", "spawned.LateUpdate"}));
}

TEST_F(LifecycleTest, InstantiateDeepCopiesChildrenAndComponents) {
    auto* tmpl = world.CreateTemplate("point");
    auto* part = world.CreateObject("part0", tmpl);
    part->SetLocalPosition({1, 2, 0});
    auto* r = part->AddComponent<Recorder>();
    r->tag = "part";
    EXPECT_TRUE(log.empty());  // templates never wake
    EXPECT_EQ(world.FindFirstComponent<Recorder>(), nullptr);

    auto* copy = world.Instantiate(*tmpl);
    ASSERT_EQ(copy->ChildCount(), 1);
    EXPECT_EQ(copy->GetChild(0)->name, "part0");
    EXPECT_EQ(copy->GetChild(0)->localPosition(), (Vec3{1, 2, 0}));
    auto* copied = copy->GetChild(0)->GetComponent<Recorder>();
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied, r);
    EXPECT_EQ(copied->gameObject(), copy->GetChild(0));
    EXPECT_EQ(log, (std::vector<std::string>{"part.Awake", "part.OnEnable"}));
    EXPECT_EQ(world.FindFirstComponent<Recorder>(), copied);
}

TEST_F(LifecycleTest, FindFirstComponentIncludesInactiveFindByNameDoesNot) {
    auto* r = Make("hidden");
    r->gameObject()->SetActive(false);
    EXPECT_EQ(world.FindFirstComponent<Recorder>(), r);
    EXPECT_EQ(world.FindFirstComponent<Recorder>(false), nullptr);
    EXPECT_EQ(world.Find("hidden"), nullptr);
    EXPECT_EQ(world.FindIncludingInactive("hidden"), r->gameObject());
}

namespace {
class Keeper : public ComponentOf<Keeper> {
  public:
    static Keeper* instance;
    void Awake() override {
        if (instance && instance != this) {
            world().Destroy(gameObject());
            return;
        }
        instance = this;
        world().KeepAcrossSceneLoads(gameObject());
    }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};
Keeper* Keeper::instance = nullptr;
}  // namespace

TEST_F(LifecycleTest, PersistentObjectsSurviveSceneLoadAndDuplicatesDestroyThemselves) {
    auto scene = [](World& w) {
        w.CreateObject("keeper")->AddComponent<Keeper>();
        w.CreateObject("board");
    };
    world.LoadScene(scene);
    world.Step();
    Keeper* first = Keeper::instance;
    ASSERT_NE(first, nullptr);
    world.LoadScene(scene);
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
    parent->SetLocalPosition({1, 1, 0});
    parent->SetLocalScale({2, 2, 1});
    parent->SetLocalRotation(90);
    auto* child = world.CreateObject("c", parent);
    child->SetLocalPosition({1, 0, 0});
    Vec3 p = child->position();
    EXPECT_NEAR(p.x, 1, 1e-5);
    EXPECT_NEAR(p.y, 3, 1e-5);
    child->SetPosition({5, 1, 0});
    EXPECT_NEAR(child->localPosition().x, 0, 1e-5);
    EXPECT_NEAR(child->localPosition().y, -2, 1e-5);
}
