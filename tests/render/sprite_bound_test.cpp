// Sprites drawn larger than the view: their textures stay within the view's size, and the
// part in the view is drawn where it belongs.
#include <SDL2/SDL.h>

#include "platform/render/sprite_view.h"
#include "platform/sdl/sprite_cache.h"
#include "tests/render/render_fixture.h"

using namespace engine;
using render_test::Near;
using render_test::RenderTest;

TEST_F(RenderTest, TexturesOfSpritesLargerThanTheViewAreBoundedByIt) {
    auto sprite = Resources::LoadSprite("Sprites/test/disc");
    ASSERT_NE(sprite, nullptr);
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 450, 800, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(target, nullptr);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(renderer, nullptr);
    {
        sdl::SpriteCache cache(renderer);
        cache.SetViewSize(450, 800);
        struct Case {
            int width, height;          // asked for
            int wantWidth, wantHeight;  // made
        };
        const Case cases[] = {
            {300, 100, 300, 100},    // within the view: as asked
            {450, 800, 450, 800},    // the view itself
            {2813, 2813, 800, 800},  // a backdrop scaled far past the view
            {1600, 400, 800, 200},   // the shape is kept
            {100, 9000, 9, 800},
        };
        for (const Case& c : cases) {
            SDL_Texture* texture = cache.Get(*sprite, c.width, c.height);
            ASSERT_NE(texture, nullptr);
            int w = 0, h = 0;
            SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
            EXPECT_EQ(w, c.wantWidth) << c.width << " x " << c.height;
            EXPECT_EQ(h, c.wantHeight) << c.width << " x " << c.height;
        }
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}

TEST_F(RenderTest, SpriteLargerThanTheViewIsDrawnAtItsFullSize) {
    // A red disc 200 units across (8 000 pixels) whose right rim crosses the view at x = 2.
    auto* obj = world.CreateObject("huge disc");
    obj->SetPositionInParent({-98, 0, 0});
    obj->SetScaleInParent({200, 200, 1});
    auto* r = obj->Attach<SpriteView>();
    r->sprite = Resources::LoadSprite("Sprites/test/disc");
    r->color = {1, 0, 0, 1};
    const RgbaImage image = Frame();
    const Color red{1, 0, 0, 1};
    EXPECT_TRUE(Near(image.At(Px(-5), Py(0)), red));
    EXPECT_TRUE(Near(image.At(Px(1.4f), Py(0)), red));
    EXPECT_TRUE(Near(image.At(Px(2.6f), Py(0)), render_test::kWhite));
    EXPECT_TRUE(Near(image.At(Px(-5), Py(9)), red));
}

TEST_F(RenderTest, SolidBackdropLargerThanTheViewCoversItUpToItsEdge) {
    // A grey square 300 units across whose left edge crosses the view at x = -3; solid, so it
    // is stretched without blending.
    auto* obj = world.CreateObject("backdrop");
    obj->SetPositionInParent({147, 0, 0});
    obj->SetScaleInParent({300, 300, 1});
    auto* r = obj->Attach<SpriteView>();
    r->sprite = Resources::LoadSprite("Sprites/test/square");
    r->color = render_test::kGrey;
    const RgbaImage image = Frame();
    EXPECT_TRUE(Near(image.At(Px(-3.6f), Py(0)), render_test::kWhite));
    for (float x : {-2.4f, 0.0f, 5.0f})
        for (float y : {-9.5f, 0.0f, 9.5f})
            EXPECT_TRUE(Near(image.At(Px(x), Py(y)), render_test::kGrey)) << x << ", " << y;
}
