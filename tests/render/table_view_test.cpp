// The recycling list: only rows in view have cells, cells are reused as rows scroll by, a drag
// scrolls and stops at the ends, and rows outside the view neither draw nor catch the finger.
#include "platform/ui/table_view.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_rect.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_pointer.h"
#include "tests/render/render_fixture.h"

using namespace engine;
using render_test::Near;
using render_test::RenderTest;

namespace {
constexpr Color kRed{1, 0, 0, 1};

class Rows : public ComponentOf<Rows>, public TableViewDataSource {
  public:
    int rows = 100;
    int made = 0;
    std::vector<std::pair<int, bool>> visibility;
    int GetNumberOfRowsForTableView(TableView&) override { return rows; }
    float GetHeightForRowInTableView(TableView&, int) override { return 100; }
    TableViewCell* GetCellForRowInTableView(TableView& view, int row) override {
        TableViewCell* cell = view.GetReusableCell("row");
        if (!cell) {
            ++made;
            SceneObject* obj = world().CreateObject("cell");
            cell = obj->Attach<TableViewCell>();
            cell->reuseIdentifier = "row";
            obj->Attach<LayoutRect>();
            obj->Attach<Image>()->color = kRed;
        }
        cell->sceneObject()->name = "row " + std::to_string(row);
        return cell;
    }
    void TableViewCellVisibilityChanged(int row, bool isVisible) override {
        visibility.push_back({row, isVisible});
    }
};

class TableViewTest : public RenderTest {
  protected:
    void SetUp() override {
        RenderTest::SetUp();
        SceneObject* canvas = world.CreateObject("Canvas");
        canvas->Attach<Canvas>();
        canvas->Attach<CanvasFit>();  // 0.6 pixels per canvas unit
        // A 600 x 500 view in the middle: pixels 45..405 across, 250..550 down.
        SceneObject* viewObject = world.CreateObject("list", canvas);
        viewObject->Attach<LayoutRect>()->Place({0.5f, 0.5f}, {600, 500});
        viewObject->Attach<Image>()->color = Color::Clear();  // catches drags between rows
        view = viewObject->Attach<TableView>();
        rows = world.CreateObject("rows")->Attach<Rows>();
        view->dataSource = rows->HandleOf<Component>();
        world.Step();
    }
    TableView* view = nullptr;
    Rows* rows = nullptr;
};
}  // namespace

TEST_F(TableViewTest, OnlyRowsInViewHaveCellsAndCellsAreReused) {
    EXPECT_EQ(view->VisibleRows(), (std::vector<int>{0, 1, 2, 3, 4}));
    for (int row = 0; row < 100; row += 7) {
        view->ScrollToRow(row);
        world.Step();
    }
    EXPECT_LE(rows->made, 7);
    view->ScrollToRow(50);
    world.Step();
    EXPECT_EQ(view->VisibleRows(), (std::vector<int>{50, 51, 52, 53, 54}));
    view->ScrollToRow(99);  // the last row cannot scroll to the top: the list stops at its end
    world.Step();
    EXPECT_EQ(view->VisibleRows(), (std::vector<int>{95, 96, 97, 98, 99}));
    EXPECT_FLOAT_EQ(view->scrollY, 9500);
    EXPECT_EQ(rows->visibility.front(), (std::pair<int, bool>{0, true}));

    rows->rows = 3;
    view->ReloadData();
    world.Step();
    EXPECT_EQ(view->VisibleRows(), (std::vector<int>{0, 1, 2}));
    EXPECT_FLOAT_EQ(view->scrollY, 0);
}

TEST_F(TableViewTest, DragScrollsAndStopsAtTheTop) {
    Input& in = world.input();
    in.InjectDown(0, {225, 300});
    world.Step();
    for (int i = 1; i <= 10; ++i) {  // 240 pixels up: 400 canvas units, four rows
        in.InjectMove(0, {225, 300.0f + 24.0f * static_cast<float>(i)});
        world.Step();
    }
    in.InjectUp(0);
    world.Step();
    EXPECT_GE(view->scrollY, 380);
    float held = view->scrollY;
    world.StepFrames(300);  // it glides on, slowing down, then stops
    EXPECT_GT(view->scrollY, held + 100);
    float glided = view->scrollY;
    world.StepFrames(10);
    EXPECT_FLOAT_EQ(view->scrollY, glided);

    in.InjectDown(0, {225, 500});
    world.Step();
    for (int i = 1; i <= 10; ++i) {  // far down: back past the top
        in.InjectMove(0, {225, 500.0f - 60.0f * static_cast<float>(i)});
        world.Step();
    }
    in.InjectUp(0);
    world.StepFrames(30);
    EXPECT_FLOAT_EQ(view->scrollY, 0);
}

TEST_F(TableViewTest, RowsOutsideTheViewNeitherDrawNorCatchTheFinger) {
    view->scrollY = 30;  // row 5 reaches 30 units below the view's bottom edge
    world.Step();
    ASSERT_EQ(view->VisibleRows().back(), 5);
    RgbaImage image = Frame();
    EXPECT_TRUE(Near(image.At(225, 545), kRed)) << "inside the view";
    EXPECT_TRUE(Near(image.At(225, 560), render_test::kWhite)) << "below the view";
    UiElement* hit = ui_pointer::TopElementAt(world, {225, 800 - 545});
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->sceneObject()->name, "row 5");
    EXPECT_EQ(ui_pointer::TopElementAt(world, {225, 800 - 560}), nullptr);
}
