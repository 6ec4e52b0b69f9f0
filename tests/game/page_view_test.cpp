// The snapping pager: where a drag's momentum carries the view, which page it snaps to, and the
// quarter-second glide that ends with the page-change event.
#include "game/screens/page_view.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/world.h"

namespace {

using CtrlManager::PageView;

class FakeScroll : public engine::ComponentOf<FakeScroll>,
                   public CtrlManager::HorizontalScrollView {
  public:
    float position = 0;
    float horizontalNormalizedPosition() const override { return position; }
    void SetHorizontalNormalizedPosition(float p) override { position = p; }
};

class PageViewTest : public ::testing::Test {
  protected:
    PageViewTest() {
        world.clock().SetFixedStep(1.0f / 60.0f);
        engine::SceneObject* o = world.CreateObject("Pages");
        scroll = o->Attach<FakeScroll>();
        pager = o->Attach<PageView>();
        pager->PageChanged.Subscribe([this](int page) { changes.push_back(page); });
        world.Step();
    }
    // A finger drags the view from one position to another and lets go.
    void Drag(float from, float to) {
        scroll->position = from;
        pager->OnDragStart({});
        scroll->position = to;
        pager->OnDragEnd({});
    }

    engine::World world;
    FakeScroll* scroll = nullptr;
    PageView* pager = nullptr;
    std::vector<int> changes;
};

TEST_F(PageViewTest, ADragIsCarriedOnByItsMomentumToTheNearestPage) {
    struct Case {
        float from, to;
        int page;
    };
    const Case cases[] = {
        {0.25f, 0.3f, 2},     // 0.3 + 0.05 x 2 = 0.4, nearer 0.5 than 0.25
        {0.9f, 1.0f, 4},      // past the end: clamped to 1
        {0.3f, 0.1f, 0},      // back past the start: clamped to 0
        {0.125f, 0.125f, 0},  // exactly between two pages: the lower one
        {0.5f, 0.55f, 3},     // 0.65, nearer 0.75
    };
    for (const Case& c : cases) {
        Drag(c.from, c.to);
        EXPECT_EQ(pager->currentIndex(), c.page) << c.from << " -> " << c.to;
        EXPECT_FLOAT_EQ(pager->targetHorizontal(), 0.25f * static_cast<float>(c.page));
    }
}

TEST_F(PageViewTest, TheSnapGlidesForAQuarterSecondThenNamesThePage) {
    scroll->position = 0.25f;
    pager->OnDragStart({});
    scroll->position = 0.3f;
    world.StepFrames(10);
    EXPECT_FLOAT_EQ(scroll->position, 0.3f) << "the view stays under the finger while dragging";
    pager->OnDragEnd({});
    world.StepFrames(10);
    EXPECT_GT(scroll->position, 0.3f);
    EXPECT_LT(scroll->position, 0.5f);
    EXPECT_TRUE(changes.empty());
    world.StepFrames(6);  // 16 frames of 1/60 s: past a quarter second
    EXPECT_FLOAT_EQ(scroll->position, 0.5f);
    EXPECT_EQ(changes, std::vector<int>{2});
    world.StepFrames(30);
    EXPECT_EQ(changes, std::vector<int>{2}) << "raised once per snap";
}

TEST_F(PageViewTest, WithoutAScrollViewDragsDoNothing) {
    engine::SceneObject* bare = world.CreateObject("Bare");
    auto* lone = bare->Attach<PageView>();
    int raised = 0;
    lone->PageChanged.Subscribe([&](int) { ++raised; });
    world.Step();
    lone->OnDragStart({});
    lone->OnDragEnd({});
    world.StepFrames(30);
    EXPECT_EQ(raised, 0);
}

}  // namespace
