// The board's templates: their parts as the board addresses them, and how a cell looks.
#include "game/board/templates.h"
#include "platform/core/hit_area.h"
#include "platform/render/sprite_view.h"
#include "platform/render/world_text.h"
#include "support/temp_path.h"
#include "tests/render/render_fixture.h"

using namespace engine;
using render_test::Near;
using render_test::RenderTest;

namespace {
// Builds the board's templates into a bare world and checks them in two ways: by structure,
// looking each part up by its child index, and by pixels, drawing one copy dressed as a cell and
// one dressed as a node. The second test depends on the order that the first one pins down. Both
// need the fixture to have registered the templates.
class BoardTemplatesTest : public RenderTest {
  protected:
    void SetUp() override {
        RenderTest::SetUp();
        paths::Configure(test_support::TempPath("strandix-render-test").string(),
                         (std::filesystem::path(STRANDIX_SOURCE_DIR) / "assets").string());
        Resources::ClearCache();
        CtrlManager::RegisterBoardTemplates();
    }
};
}  // namespace

TEST_F(BoardTemplatesTest, PointHasAColliderAndFourPartsByPosition) {
    SceneObject* point = Resources::LoadTemplate(world, CtrlManager::kPointTemplate);
    ASSERT_NE(point, nullptr);
    EXPECT_NE(point->Get<BoxHitArea>(), nullptr);
    ASSERT_EQ(point->ChildCount(), 4);
    // Children 0 to 2 must each carry a sprite with its image, and child 3 the text. Parts have no
    // other handle here, so reordering them would break code that asks for a part by number.
    for (int part = 0; part < 3; ++part) {
        auto* sprite = point->GetChild(part)->Get<SpriteView>();
        ASSERT_NE(sprite, nullptr) << "part " << part;
        EXPECT_NE(sprite->sprite, nullptr) << "part " << part;
    }
    EXPECT_NE(point->GetChild(3)->Get<WorldText>(), nullptr);
    for (const char* path : {CtrlManager::kSquareTemplate, CtrlManager::kFingerTemplate}) {
        SceneObject* t = Resources::LoadTemplate(world, path);
        ASSERT_NE(t, nullptr) << path;
        auto* sprite = t->Get<SpriteView>();
        ASSERT_NE(sprite, nullptr) << path;
        EXPECT_NE(sprite->sprite, nullptr) << path;
    }
}

TEST_F(BoardTemplatesTest, CellShowsItsFaceAndANodeItsDiscAndNumber) {
    // Red is 0 and blue is 1 in this colour, which is what lets the digit count below tell white
    // from the disc.
    const Color pack{0x00 / 255.0f, 0x99 / 255.0f, 0xFF / 255.0f, 1};
    SceneObject* point = Resources::LoadTemplate(world, CtrlManager::kPointTemplate);
    // A start cell of a 5-wide board at (-2, 3): face in the pack colour, disc hidden.
    SceneObject* cell = world.CopyObject(*point);
    cell->SetPositionInParent({-2, 3});
    cell->SetScaleInParent({0.8f, 0.8f, 1});
    cell->GetChild(0)->SetActiveFlag(false);
    cell->GetChild(1)->SetScaleInParent({1.2f, 1.2f, 1});
    cell->GetChild(1)->Get<SpriteView>()->color = pack;
    cell->GetChild(2)->SetActiveFlag(false);
    // A node at (2, -3) with its disc in the pack colour and a hint number.
    SceneObject* node = world.CopyObject(*point);
    node->SetPositionInParent({2, -3});
    node->SetScaleInParent({0.6f, 0.6f, 1});
    node->GetChild(0)->Get<SpriteView>()->color = pack;
    node->GetChild(1)->SetActiveFlag(false);
    node->GetChild(2)->SetActiveFlag(false);
    node->GetChild(3)->SetActiveFlag(true);
    node->GetChild(3)->Get<WorldText>()->text.assign(1, '2');  // GCC 12 misreads = "2"
    RgbaImage frame = Frame();
    EXPECT_TRUE(Near(frame.At(Px(-2), Py(3)), pack, 0.1f))
        << render_test::Describe(frame.At(Px(-2), Py(3)));
    // Samples either side of the tile's right edge: half of 1.5 is 0.75, so 0.6 from the centre is
    // still face and 0.9 is already white background.
    EXPECT_TRUE(Near(frame.At(Px(-2 + 0.6f), Py(3)), pack, 0.1f));  // the tile is about 1.5 wide
    EXPECT_TRUE(Near(frame.At(Px(-2 + 0.9f), Py(3)), render_test::kWhite));
    EXPECT_TRUE(Near(frame.At(Px(2.25f), Py(-3)), pack, 0.1f));  // the disc, beside the digit
    int digit = 0;
    // Rows grow downwards, so the world's upper bound, -2.8, gives the smaller row and starts the
    // loop. Blue is high on disc and digit alike; the red test is the one that picks out the
    // digit.
    for (int y = Py(-2.8f); y < Py(-3.2f); ++y)
        for (int x = Px(1.9f); x < Px(2.1f); ++x)
            if (frame.At(x, y).b > 0.9f && frame.At(x, y).r > 0.9f) ++digit;
    EXPECT_GT(digit, 10) << "a white digit on the disc";
    backend->Screenshot(test_support::TempPath("strandix-templates", ".png").string());
}
