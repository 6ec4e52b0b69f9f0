/*
 * Tests loading sprites and object templates by path from the test assets. Both are cached in
 * static state, which is why the fixture clears the cache around each test. Failed sprite loads
 * return null and leave a reason in LastError, while templates come from registered builder
 * functions and enter a scene by being copied.
 */
#include <gtest/gtest.h>

#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/io/paths.h"
#include "platform/io/resources.h"
#include "support/temp_path.h"

using namespace engine;

namespace {
class ResourcesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto data = test_support::TempPath("strandix-resources-test");
        // The first folder is for the program's own data, the second is the root that resource
        // paths are resolved against.
        paths::Configure(data.string(), std::string(STRANDIX_TEST_DATA_DIR) + "/assets");
        Resources::ClearCache();
    }
    void TearDown() override { Resources::ClearCache(); }
};
}  // namespace

TEST_F(ResourcesTest, SpriteSizeComesFromTheSvgSizeOrItsViewBox) {
    // Resource paths carry no file extension.
    auto box = Resources::LoadSprite("Sprites/icon/box");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->pixelWidth, 64);
    EXPECT_EQ(box->pixelHeight, 32);
    auto view = Resources::Load<Sprite>("Sprites/icon/boxview");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->pixelWidth, 96);
    EXPECT_EQ(view->pixelHeight, 48);
    // Comparing pointers, not sizes, proves that the second load came from the cache.
    EXPECT_EQ(Resources::LoadSprite("Sprites/icon/box"), box);  // loaded once
}

TEST_F(ResourcesTest, MissingOrEscapingPathsGiveNothingAndAReason) {
    // The second path leads back to an existing sprite, so it must be refused for climbing out,
    // not for being missing.
    for (const char* path :
         {"Sprites/icon/none", "../assets/Sprites/icon/box", "/etc/passwd", ""}) {
        EXPECT_EQ(Resources::LoadSprite(path), nullptr) << path;
        EXPECT_FALSE(Resources::LastError().empty()) << path;
    }
}

TEST_F(ResourcesTest, TemplatesAreBuiltOnceAndStayOutOfTheScene) {
    World world;
    int builds = 0;
    // The builder fills in the root it is handed; the counter reveals whether it runs again.
    Resources::RegisterTemplate("Test/Prefab/dot", [&](World& w, SceneObject& root) {
        ++builds;
        w.CreateObject("part", &root);
    });
    SceneObject* t = Resources::LoadTemplate(world, "Test/Prefab/dot");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(Resources::LoadTemplate(world, "Test/Prefab/dot"), t);
    EXPECT_EQ(builds, 1);
    // Even a search that includes inactive objects does not see inside a template.
    EXPECT_EQ(world.FindIncludingInactive("part"), nullptr);
    SceneObject* copy = world.CopyObject(*t);
    // The copy's child is found now, and it is the copy's own, not the template's.
    EXPECT_EQ(world.FindIncludingInactive("part"), copy->GetChild(0));
    EXPECT_EQ(Resources::LoadTemplate(world, "Test/Prefab/none"), nullptr);
}
