// The interface layer on screen and under the finger: canvas scaling, rect transforms, images
// with fill amounts, texts in both languages, buttons clicked through injected touches.
#include "platform/render/world_text.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_rect.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_pointer.h"
#include "support/temp_path.h"
#include "tests/render/render_fixture.h"

using namespace engine;
using render_test::Near;
using render_test::RenderTest;

namespace {
constexpr Color kRed{1, 0, 0, 1};

class InterfaceTest : public RenderTest {
  protected:
    void SetUp() override {
        RenderTest::SetUp();
        canvasObject = world.CreateObject("Canvas");
        canvasObject->Attach<Canvas>();
        canvasObject->Attach<CanvasFit>();  // 450 px wide: 0.6 px per canvas unit
    }

    SceneObject* AddElement(const char* name, Vec2 size, Vec2 position = {},
                            SceneObject* parent = nullptr) {
        SceneObject* obj = world.CreateObject(name, parent ? parent : canvasObject);
        obj->Attach<LayoutRect>()->Place({0.5f, 0.5f}, size, position);
        return obj;
    }

    // Pixels that differ from the background in a box of the frame.
    static int Inked(const RgbaImage& image, int x0, int y0, int x1, int y1, Color background) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (!Near(image.At(x, y), background, 0.2f)) ++n;
        return n;
    }

    SceneObject* canvasObject = nullptr;
};
}  // namespace

TEST_F(InterfaceTest, LayoutRectsPlaceElementsInTheScaledCanvas) {
    // Lower-left corner, 100 x 100 canvas units = 60 x 60 pixels.
    SceneObject* corner = world.CreateObject("corner", canvasObject);
    auto* rt = corner->Attach<LayoutRect>();
    rt->pinMin = rt->pinMax = {0, 0};
    rt->pivot = {0, 0};
    rt->extraSize = {100, 100};
    auto* image = corner->Attach<Image>();
    image->color = kRed;
    // A child stretched over the upper half of its parent.
    SceneObject* half = world.CreateObject("half", corner);
    auto* hrt = half->Attach<LayoutRect>();
    hrt->Stretch();
    hrt->pinMin = {0, 0.5f};
    half->Attach<Image>()->color = Color{0, 0, 1, 1};
    RgbaImage frame = Frame();
    EXPECT_TRUE(Near(frame.At(10, 795), kRed));               // lower part: the parent
    EXPECT_TRUE(Near(frame.At(10, 750), Color{0, 0, 1, 1}));  // upper part: the child on top
    EXPECT_TRUE(Near(frame.At(65, 795), render_test::kWhite));
    EXPECT_TRUE(Near(frame.At(10, 735), render_test::kWhite));
    Rect r = image->ScreenRect();
    EXPECT_NEAR(r.x, 0, 0.01);
    EXPECT_NEAR(r.width, 60, 0.01);
    EXPECT_NEAR(r.height, 60, 0.01);
    // A move of the object (a tween, say) shifts the element in canvas units.
    corner->SetPositionInParent({50, 0});
    EXPECT_NEAR(image->ScreenRect().x, 30, 0.01);
}

TEST_F(InterfaceTest, ImageFillAmountShowsOnlyThatPart) {
    struct Case {
        const char* what;
        Image::FillMethod method;
        int origin;
        float amount;
        std::vector<std::pair<int, bool>> columnsFilled;  // x of a probe on the middle row
    };
    // A 400 x 200 rectangle in the middle: pixels 105..345 across, 340..460 down.
    const Case cases[] = {
        {"quarter from the left",
         Image::FillMethod::Horizontal,
         0,
         0.25f,
         {{115, true}, {175, false}}},
        {"quarter from the right",
         Image::FillMethod::Horizontal,
         1,
         0.25f,
         {{335, true}, {275, false}}},
        {"empty", Image::FillMethod::Horizontal, 0, 0.0f, {{115, false}, {335, false}}},
        {"half turn from the top, clockwise",
         Image::FillMethod::Radial360,
         2,
         0.5f,
         {{300, true}, {150, false}}},
        {"full", Image::FillMethod::Radial360, 2, 1.0f, {{300, true}, {150, true}}},
    };
    SceneObject* bar = AddElement("bar", {400, 200});
    auto* image = bar->Attach<Image>();
    image->sprite = Resources::LoadSprite("Sprites/test/square");
    image->color = kRed;
    image->type = Image::Type::Filled;
    for (const Case& c : cases) {
        image->fillMethod = c.method;
        image->fillOrigin = c.origin;
        image->fillAmount = c.amount;
        RgbaImage frame = Frame();
        for (auto [x, filled] : c.columnsFilled)
            EXPECT_EQ(Near(frame.At(x, 400), kRed), filled) << c.what << " at x " << x;
    }
}

TEST_F(InterfaceTest, TextsInEnglishAndChineseAndColourSpansDraw) {
    SceneObject* english = AddElement("english", {600, 120}, {0, 300});
    auto* en = english->Attach<Text>();
    en->text = "Settings";
    en->fontSize = 60;
    en->alignment = TextPlacement::MiddleCenter;
    en->color = Color{0, 0, 0, 1};
    SceneObject* chinese = AddElement("chinese", {600, 120}, {0, 0});
    auto* cn = chinese->Attach<Text>();
    cn->text = "设置 下一关";
    cn->fontSize = 60;
    cn->alignment = TextPlacement::MiddleCenter;
    cn->color = Color{0, 0, 0, 1};
    SceneObject* rich = AddElement("rich", {600, 120}, {0, -300});
    auto* rt = rich->Attach<Text>();
    rt->text = "in <color=#FF0000>Easy</color>";
    rt->fontSize = 60;
    rt->color = Color{0, 0, 0, 1};
    RgbaImage frame = Frame();
    // Rows of each text: centres 400 - 300*0.6 = 220, 400 and 580; 72 pixels high.
    EXPECT_GT(Inked(frame, 45, 184, 405, 256, render_test::kWhite), 400) << "English";
    EXPECT_GT(Inked(frame, 45, 364, 405, 436, render_test::kWhite), 800) << "Chinese";
    int red = 0;
    for (int y = 544; y < 616; ++y)
        for (int x = 45; x < 405; ++x) {
            Color c = frame.At(x, y);
            if (c.r > 0.8f && c.g < 0.3f && c.b < 0.3f) ++red;
        }
    EXPECT_GT(red, 100) << "red span";
    backend->Screenshot(test_support::TempPath("strandix-texts", ".png").string());
}

TEST_F(InterfaceTest, WorldTextDrawsAtItsObjectInTheWorld) {
    auto* obj = world.CreateObject("number");
    obj->SetPositionInParent({-3, 3});
    auto* t = obj->Attach<WorldText>();
    t->text = "12";
    t->color = Color{0, 0, 0, 1};
    t->fontSize = 40;
    t->characterSize = 0.05f;  // 2 world units = 80 pixels
    RgbaImage frame = Frame();
    EXPECT_GT(Inked(frame, Px(-4), Py(4), Px(-2), Py(2), render_test::kWhite), 300);
    EXPECT_EQ(Inked(frame, Px(1), Py(4), Px(3), Py(2), render_test::kWhite), 0);
}

TEST_F(InterfaceTest, ButtonClicksOnPressAndReleaseOverItWhileInteractable) {
    SceneObject* obj = AddElement("button", {300, 150});  // pixels 135..315 x 355..445
    obj->Attach<Image>()->color = kRed;
    auto* button = obj->Attach<Button>();
    int clicks = 0;
    button->onTap.Add([&] { ++clicks; });
    Input& in = world.input();
    const Vec2 centre{225, 400}, outside{225, 600};

    in.InjectDown(0, centre);
    world.Step();
    EXPECT_TRUE(ui_pointer::IsPointerOverElement(world, 0));
    EXPECT_EQ(ui_pointer::SelectedObject(world), obj);
    EXPECT_TRUE(button->isPressed());
    RgbaImage pressed = Frame();
    EXPECT_TRUE(Near(pressed.At(225, 400), Color{0.78f, 0, 0, 1})) << "pressed tint";
    in.InjectUp(0);
    world.StepFrames(2);
    EXPECT_EQ(clicks, 1);

    // Released away from the button: no click.
    in.InjectDown(0, centre);
    world.Step();
    in.InjectMove(0, outside);
    in.InjectUp(0);
    world.StepFrames(2);
    EXPECT_EQ(clicks, 1);

    // A press that starts beside the button and ends on it: no click; it clears the selection.
    in.InjectDown(0, outside);
    world.Step();
    EXPECT_FALSE(ui_pointer::IsPointerOverElement(world, 0));
    EXPECT_EQ(ui_pointer::SelectedObject(world), nullptr);
    in.InjectMove(0, centre);
    in.InjectUp(0);
    world.StepFrames(2);
    EXPECT_EQ(clicks, 1);

    // Not interactable: greyed, and no click.
    button->interactable = false;
    in.InjectDown(0, centre);
    world.Step();
    in.InjectUp(0);
    world.StepFrames(2);
    EXPECT_EQ(clicks, 1);
    button->interactable = true;

    // Hidden behind an element drawn later: the press lands on the cover.
    SceneObject* cover = AddElement("cover", {600, 600});
    cover->Attach<Image>()->color = Color{0, 0, 0, 0.5f};
    in.InjectDown(0, centre);
    world.Step();
    in.InjectUp(0);
    world.StepFrames(2);
    EXPECT_EQ(clicks, 1);
    cover->SetActiveFlag(false);
    in.InjectDown(0, centre);
    world.Step();
    in.InjectUp(0);
    world.StepFrames(2);
    EXPECT_EQ(clicks, 2);
}

TEST_F(InterfaceTest, RaycastFindsEveryElementUnderThePointTopmostFirst) {
    SceneObject* back = AddElement("back", {600, 600});
    back->Attach<Image>();
    SceneObject* front = AddElement("front", {100, 100}, {}, back);
    auto* label = front->Attach<Text>();
    label->catchesPointer = false;  // a text that lets the press through
    front->Attach<Image>();
    auto hits = ui_pointer::ElementsAt(world, {225, 400});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0]->sceneObject(), front);
    EXPECT_EQ(hits[1]->sceneObject(), back);
    EXPECT_TRUE(ui_pointer::ElementsAt(world, {5, 5}).empty());
    // A turned element is hit in its own frame.
    front->SetRotationInParent(45);
    EXPECT_EQ(ui_pointer::TopElementAt(world, {225 + 40, 400})->sceneObject(), front);  // its tip
    EXPECT_EQ(ui_pointer::TopElementAt(world, {225 + 28, 400 + 28})->sceneObject(),
              back);  // a cut corner
}

TEST_F(InterfaceTest, ButtonsOfAPersistentCanvasStillClickAfterASceneLoad) {
    world.KeepAcrossSceneLoads(canvasObject);
    SceneObject* obj = AddElement("button", {300, 150});
    obj->Attach<Image>();
    int clicks = 0;
    obj->Attach<Button>()->onTap.Add([&] { ++clicks; });
    world.LoadScene([](World&) {});
    world.input().InjectDown(0, {225, 400});
    world.Step();
    world.input().InjectUp(0);
    world.StepFrames(2);
    EXPECT_EQ(clicks, 1);
}
