// The animated GIF promotion: the decode budget, loading from the shipped data folder, frames
// played by their own delays and loop count on the game clock, misuse of the play states,
// broken files, and the player of several GIFs on one display.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/scene_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_rect.h"
#include "promo_fixture.h"
#include "servicelib/promo/gif_budget.h"
#include "servicelib/promo/gif_image.h"
#include "servicelib/promo/gif_play_manager.h"
#include "servicelib/promo/icon_texture.h"
#include "support/gif_writer.h"

using namespace VantorLib;
using State = GifImage::State;

namespace {
// A 2 x 2 GIF whose frame k stays delaysCs[k] hundredths of a second, looping `loops` times
// (0: for ever).
std::vector<std::uint8_t> MakeGif(const std::vector<int>& delaysCs, int loops) {
    return test_support::MakeTestGif(2, 2, delaysCs, loops);
}

std::string AsString(const std::vector<std::uint8_t>& b) {
    return {b.begin(), b.end()};
}
}  // namespace

TEST(GifBudget, CountsFramesWithoutDecodingAndRefusesCostlyGifs) {
    const auto three = MakeGif({10, 10, 10}, 0);
    EXPECT_EQ(CountGifFrames(three), 3);
    EXPECT_EQ(CountGifFrames(MakeGif({5}, 1)), 1);
    // Bytes that are no GIF count as -1, which keeps them apart from any real number of frames.
    EXPECT_EQ(CountGifFrames({'n', 'o', 'p', 'e'}), -1);
    // The reason is optional: a caller that does not want it passes null.
    EXPECT_TRUE(GifFitsBudget(three, GifBudget{}, nullptr));

    std::string why;
    // Each budget below tightens one limit and leaves the others at their defaults, so a refusal
    // comes from that limit. Here three frames of 2 x 2 pixels at four bytes each need 48 bytes,
    // and 32 are allowed.
    GifBudget small;
    small.maxDecodedBytes = 2 * 2 * 4 * 2;  // two frames' worth
    EXPECT_FALSE(GifFitsBudget(three, small, &why));
    EXPECT_NE(why.find("3 frames"), std::string::npos) << why;
    GifBudget narrow;
    narrow.maxSide = 1;
    EXPECT_FALSE(GifFitsBudget(three, narrow, &why));
    GifBudget tiny;
    tiny.maxFileBytes = 10;
    EXPECT_FALSE(GifFitsBudget(three, tiny, &why));
}

TEST(GifBudget, EveryFrameIsCheckedNotOnlyTheScreen) {
    using test_support::DescribedGif;
    // The screen size comes first and the frame size second, so most refused cases pair a tiny
    // screen with a frame that is far larger. A check of the screen alone would let them through:
    // 65535 x 25600 is 1,677,696,000 pixels behind a 1 x 1 screen.
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        bool fits;
    } cases[] = {
        {"a small frame on a small screen", DescribedGif(16, 16, 16, 16), true},
        {"a huge frame on a 1 x 1 screen", DescribedGif(1, 1, 65535, 32767), false},
        {"25 bytes that ask for 1.67 GB", DescribedGif(1, 1, 65535, 25600, false), false},
        {"a frame just over the side", DescribedGif(16, 16, 2049, 1), false},
        {"a frame cut short in its header",
         {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0, 0, 0, 0x2C, 0, 0},
         false},
    };
    for (const Case& c : cases) {
        std::string why;
        EXPECT_EQ(GifFitsBudget(c.bytes, GifBudget{}, &why), c.fits) << c.name << ": " << why;
        // The view borrows the bytes of the case. The icon check has to reach the same verdict as
        // the GIF budget, or a GIF refused as a promotion could still get in as an icon.
        const std::string_view text(reinterpret_cast<const char*>(c.bytes.data()), c.bytes.size());
        EXPECT_EQ(IsUsableIcon(text, &why), c.fits) << c.name << ": " << why;
    }
}

TEST(GifIcon, IsDecodedByTheCheckedDecoderIntoPixels) {
    const auto gif = MakeGif({10, 10}, 0);
    const std::string_view text(reinterpret_cast<const char*>(gif.data()), gif.size());
    // The path does not exist, so the pixels can only come from the bytes handed over.
    const auto tex = IconTexture(text, "/nowhere/icon.gif", "icon.gif");
    ASSERT_TRUE(tex->pixels);
    EXPECT_TRUE(tex->file.empty()) << "never handed to another picture loader";
    // Four bytes for each pixel, so a 2 x 2 icon holds 16.
    EXPECT_EQ(tex->pixels->rgba.size(), static_cast<std::size_t>(tex->width * tex->height * 4));
}

class GifPromo : public PromoTest {
  public:
    // A GIF shown on a display of its own, loaded from the shipped data folder.
    GifImage* Gif(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        // The file has to be in place before SetGifFromUrl asks for it. The URL is relative to the
        // assets folder, so it leaves that part out.
        WriteBytes(root / "assets" / "Promo" / name, AsString(bytes));
        engine::SceneObject* o = world.CreateObject("Gif");
        display = o->Attach<engine::Image>();
        GifImage* gif = o->Attach<GifImage>();
        gif->m_rawImage = display->HandleOf<engine::Image>();
        gif->SetGifFromUrl("Promo/" + name);
        return gif;
    }
    // Waits for the load to end, not for it to succeed: a broken file ends in None and also gives
    // true, so callers check the state afterwards.
    bool Loaded(GifImage* gif) {
        return StepUntil([gif] { return gif->nowState() != State::Loading; });
    }
    // Plays the GIF and steps until its frames, decoded for the display, are on it.
    bool Plays(GifImage* gif) {
        // Play changes the state at once, but the frames are decoded during later steps. Waiting
        // for the list to fill is what makes it possible to look at a frame afterwards.
        gif->Play();
        return StepUntil([gif] { return !gif->m_gifTextureList.empty(); });
    }
    // The index of the frame on the display, -1 for none.
    int Shown(const GifImage* gif) const {
        // Compares which sprite object is displayed, not its pixels, so frames that look alike are
        // still told apart.
        for (std::size_t i = 0; i < gif->m_gifTextureList.size(); ++i)
            if (display->sprite == gif->m_gifTextureList[i].texture) return static_cast<int>(i);
        return -1;
    }

    // Belongs to the world. Each call of Gif replaces it, so Shown makes sense only for the GIF
    // made last.
    engine::Image* display = nullptr;
};

TEST_F(GifPromo, FramesPlayInOrderByTheirDelaysForTheLoopCount) {
    GifImage* gif = Gif("three.gif", MakeGif({10, 20, 30}, 2));
    ASSERT_TRUE(Loaded(gif));
    ASSERT_EQ(gif->nowState(), State::Ready);
    EXPECT_EQ(gif->loopCount(), 2);
    EXPECT_EQ(gif->width(), 2);
    EXPECT_EQ(gif->height(), 2);

    ASSERT_TRUE(Plays(gif));
    ASSERT_EQ(gif->m_gifTextureList.size(), 3u);
    EXPECT_FLOAT_EQ(gif->m_gifTextureList[2].delay, 0.3f);
    std::vector<int> shown{Shown(gif)};
    std::vector<int> frames{0};  // how many steps each frame stayed
    // The frame list may be empty once playing has ended, and Shown then gives -1. Keeping the
    // sprite itself allows the comparison after the loop.
    std::shared_ptr<engine::Sprite> shownLast;
    // Two rounds of 0.6 s take about 72 steps at 60 a second. The limit of 240 ends the test if
    // the GIF never stops.
    for (int step = 0; step < 240 && gif->nowState() == State::Playing; ++step) {
        world.Step();
        if (Shown(gif) >= 0) shownLast = display->sprite;
        // A new entry is made only when the frame changes, and the step on which it changes counts
        // towards the new frame.
        if (Shown(gif) >= 0 && Shown(gif) != shown.back()) {
            shown.push_back(Shown(gif));
            frames.push_back(0);
        }
        ++frames.back();
    }
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 0, 1, 2}));
    EXPECT_EQ(gif->nowState(), State::Ready);
    EXPECT_EQ(display->sprite, shownLast) << "the last frame stays";
    // At 60 frames a second: 0.1 s, 0.2 s, 0.3 s (give or take the step the change falls on).
    EXPECT_NEAR(frames[1], 12, 1);
    // frames[3] is frame 0 in the second round: 0.1 s at 60 steps a second is 6 steps. frames[0]
    // is left unchecked, since part of its time may have passed inside Plays.
    EXPECT_NEAR(frames[2], 18, 1);
    EXPECT_NEAR(frames[3], 6, 1);
}

TEST_F(GifPromo, LoopCountZeroPlaysForEverAndAPausedGameHoldsIt) {
    GifImage* gif = Gif("forever.gif", MakeGif({5, 5}, 0));
    ASSERT_TRUE(Loaded(gif));
    ASSERT_TRUE(Plays(gif));
    // Ten seconds of game time, or about a hundred rounds of 0.1 s, far more than a loop count
    // read wrongly as one would allow.
    world.StepFrames(600);
    EXPECT_EQ(gif->nowState(), State::Playing);
    const int frame = Shown(gif);
    // Frames are timed on the game clock, so a time scale of 0 holds the picture without any call
    // to Pause.
    world.clock().SetTimeScale(0);
    world.StepFrames(60);
    EXPECT_EQ(Shown(gif), frame);
    world.clock().SetTimeScale(1);
    // Two frames of three steps each: the next one comes within three or four steps (stepping
    // a fixed four could land on the frame after it, which is the held one again).
    bool moved = false;
    for (int step = 0; step < 4 && !moved; ++step) {
        world.Step();
        moved = Shown(gif) != frame;
    }
    EXPECT_TRUE(moved);
}

TEST_F(GifPromo, PauseAndResumeKeepTheFrameAndItsDueTime) {
    GifImage* gif = Gif("pause.gif", MakeGif({50, 50, 50}, 0));
    ASSERT_TRUE(Loaded(gif));
    ASSERT_TRUE(Plays(gif));
    // Each frame stays 0.5 s, which is 30 steps, so 40 steps end well inside frame 1, away from
    // either change.
    world.StepFrames(40);  // on frame 1
    ASSERT_EQ(gif->m_gifTextureIndex, 1);
    // This is the moment on the clock at which the next frame is due, not the time left. Pause
    // must leave it as it is.
    const float due = gif->m_delayTime;
    gif->Pause();
    // Two seconds pass, far beyond the due time, so a GIF that ignored the pause would have moved
    // on.
    world.StepFrames(120);
    EXPECT_EQ(gif->nowState(), State::Pause);
    EXPECT_EQ(gif->m_gifTextureIndex, 1);
    EXPECT_EQ(gif->m_delayTime, due);
    gif->Resume();
    world.Step();  // long overdue: the next frame comes at once
    EXPECT_EQ(gif->m_gifTextureIndex, 2);
}

TEST_F(GifPromo, MisusedStatesOnlyWarn) {
    GifImage* gif = Gif("three.gif", MakeGif({10, 10, 10}, 1));
    // No step has run since the load was asked for, so the GIF is still loading. Play and the
    // second SetGifFromUrl have to come before Loaded to meet that state.
    EXPECT_EQ(gif->nowState(), State::Loading);
    gif->Play();
    EXPECT_TRUE(LoggedLine("State is not READY."));
    gif->SetGifFromUrl("Promo/three.gif");
    EXPECT_TRUE(LoggedLine("--Already loading."));
    ASSERT_TRUE(Loaded(gif));
    struct Case {
        void (GifImage::*op)();
        const char* warning;
    };
    // None of the three calls is allowed from Ready. Each must log its own warning and leave the
    // state alone, so the next case starts from Ready again.
    for (const Case& c : {Case{&GifImage::Stop, "State is not Playing and Pause."},
                          Case{&GifImage::Pause, "State is not Playing."},
                          Case{&GifImage::Resume, "State is not Pause."}}) {
        (gif->*c.op)();
        EXPECT_TRUE(LoggedLine(c.warning)) << c.warning;
        EXPECT_EQ(gif->nowState(), State::Ready) << c.warning;
    }
    gif->SetGifFromUrl("");
    EXPECT_TRUE(LoggedLine("--URL is nothing."));

    // The GIF is Ready, so Play passes the state check and stops at the missing display instead.
    gif->m_rawImage = {};
    gif->Play();
    EXPECT_TRUE(LoggedLine("Raw Image or GIF Texture is nothing."));
    EXPECT_EQ(gif->nowState(), State::Ready);
}

TEST_F(GifPromo, BrokenOrMissingFilesEndInNone) {
    const auto good = MakeGif({10, 10}, 0);
    // The truncated file begins as a proper GIF and breaks off, while the garbage is none from its
    // first byte. The two therefore fail at different depths of the loading.
    const std::vector<std::uint8_t> truncated(good.begin(), good.begin() + 30);
    const std::vector<std::uint8_t> garbage(64, 0x42);
    for (const auto& bad : {truncated, garbage}) {
        // Each round overwrites the same file and loads it with a new GifImage, so no state
        // carries over from the round before.
        GifImage* gif = Gif("broken.gif", bad);
        ASSERT_TRUE(Loaded(gif));
        EXPECT_EQ(gif->nowState(), State::None);
        EXPECT_TRUE(gif->m_gifTextureList.empty());
    }
    EXPECT_TRUE(LoggedLine("--Gif texture get error."));

    engine::SceneObject* o = world.CreateObject("Missing");
    // No display is set here: loading does not need one, and the error has to come from the file.
    GifImage* missing = o->Attach<GifImage>();
    missing->SetGifFromUrl("Promo/none.gif");
    ASSERT_TRUE(Loaded(missing));
    EXPECT_EQ(missing->nowState(), State::None);
    EXPECT_TRUE(LoggedContaining("--File load error.\n"));

    // The path is refused within the call itself, so the state can be checked without stepping the
    // world.
    missing->SetGifFromUrl("../../etc/passwd");
    EXPECT_EQ(missing->nowState(), State::None);
    EXPECT_TRUE(LoggedContaining("outside the shipped data folder"));
}

TEST_F(GifPromo, ClearEmptiesTheDisplay) {
    GifImage* gif = Gif("three.gif", MakeGif({10, 10, 10}, 0));
    ASSERT_TRUE(Loaded(gif));
    ASSERT_TRUE(Plays(gif));
    ASSERT_TRUE(display->sprite);
    // Unlike the end of the last loop, which leaves the final frame on display, Clear takes the
    // sprite away and returns the GIF to None.
    gif->Clear();
    EXPECT_FALSE(display->sprite);
    EXPECT_TRUE(gif->m_gifTextureList.empty());
    EXPECT_EQ(gif->nowState(), State::None);
}

class GifPlayer : public GifPromo {
  public:
    void SetUp() override {
        GifPromo::SetUp();
        // Instance is static and would still point into the previous test's world. A leftover
        // value would also make the new manager take itself for a second one and remove itself.
        GifPlayManager::Instance = nullptr;
        // The files are written before the manager becomes active, because it looks them up on its
        // own: the fixture never passes it their names.
        for (int i = 0; i < 3; ++i)
            WriteBytes(root / "assets" / "Promo" / ("promo_" + std::to_string(i + 1) + ".gif"),
                       AsString(MakeGif({10, 10}, 0)));
        engine::SceneObject* tmpl = world.CreateTemplate("GifTemplate");
        tmpl->Attach<GifImage>();
        engine::SceneObject* screen = world.CreateObject("Display");
        display = screen->Attach<engine::Image>();
        engine::SceneObject* o = world.CreateObject("GifPlayManager");
        // The object stays inactive while its manager is attached and given its template and
        // display, so that the manager does not start without them.
        o->SetActiveFlag(false);
        manager = o->Attach<GifPlayManager>();
        manager->gifImageTemplate = tmpl->GetHandle();
        manager->rawImage = display->HandleOf<engine::Image>();
        o->SetActiveFlag(true);
        // The step lets the manager start and fill its list. At uses at(), which throws on an
        // index the list does not have yet, so the wait below must not come first.
        world.Step();
        EXPECT_TRUE(StepUntil([this] {
            for (int i = 0; i < 3; ++i)
                if (State(i) != State::Ready) return false;
            return true;
        }));
    }
    void TearDown() override {
        GifPlayManager::Instance = nullptr;
        GifPromo::TearDown();
    }
    GifImage* At(int i) const {
        return manager->gifList.at(static_cast<std::size_t>(i)).Get()->Get<GifImage>();
    }
    // The method hides the State alias inside this class, which is why its return type is written
    // out. State::Ready still works, because a name in front of :: is looked up among types and
    // namespaces only.
    GifImage::State State(int i) const { return At(i)->nowState(); }

    GifPlayManager* manager = nullptr;
};

TEST_F(GifPlayer, StepsBetweenTheGifsOnOneDisplay) {
    EXPECT_EQ(GifPlayManager::Instance, manager);
    ASSERT_EQ(manager->gifList.size(), 3u);
    // An index of -1 means that no GIF was chosen. Stepping from there must neither move the index
    // nor start anything.
    manager->NextGif();  // nothing is playing yet
    manager->PreGif();
    EXPECT_EQ(manager->currGifIndex, -1);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(State(i), State::Ready);

    manager->Play();
    // The test does not rely on which GIF Play chooses: it reads the index back and accepts 0 to
    // 2.
    const int first = manager->currGifIndex;
    ASSERT_GE(first, 0);
    ASSERT_LT(first, 3);
    EXPECT_EQ(State(first), State::Playing);
    ASSERT_TRUE(StepUntil([&] { return !At(first)->m_gifTextureList.empty(); }));
    EXPECT_EQ(display->sprite, At(first)->m_gifTextureList[0].texture);

    // Setting the index by hand plays nothing, so the chosen GIF is stopped and GIF 0 started to
    // match it. From here on the steps begin at a known place, even if GIF 0 was the one chosen.
    manager->currGifIndex = 0;
    At(first)->Stop();
    At(0)->Play();
    // A step stops the current GIF before it plays the next, since both draw on the same display:
    // 0 goes back to Ready and 1 plays.
    manager->NextGif();
    EXPECT_EQ(manager->currGifIndex, 1);
    EXPECT_EQ(State(0), State::Ready);
    EXPECT_EQ(State(1), State::Playing);
    manager->NextGif();
    manager->NextGif();  // already the last
    EXPECT_EQ(manager->currGifIndex, 2);
    // The list does not wrap round, and the step refused at its end is not remembered: one step
    // back from 2 gives 1.
    manager->PreGif();
    EXPECT_EQ(manager->currGifIndex, 1);
    EXPECT_EQ(State(1), State::Playing);
    manager->Stop();
    EXPECT_EQ(State(1), State::Ready);
}

TEST_F(GifPlayer, ASecondPlayerRemovesItselfAndTheFirstOutlivesSceneLoads) {
    engine::SceneObject* other = world.CreateObject("Another");
    other->Attach<GifPlayManager>();
    world.Step();
    EXPECT_EQ(GifPlayManager::Instance, manager);
    EXPECT_EQ(world.Find("Another"), nullptr);
    // The new scene is empty, so whatever is still there afterwards was kept across the load.
    world.LoadScene([](engine::World&) {});
    world.Step();
    EXPECT_EQ(GifPlayManager::Instance, manager);
    // This goes through the manager's list to the GIF object, so it shows that the GIFs outlive
    // the load as well as their manager.
    EXPECT_EQ(State(0), State::Ready);
}

// The promotions' frames together stay within one budget, and only a GIF on screen holds any:
// kept at the size they are drawn at, a 2048 x 2048 GIF of 12 frames takes a few megabytes;
// kept whole, it would pass the budget alone, and is refused with a line while a small one
// still plays.
TEST_F(GifPromo, LargeGifsAreKeptAtTheirDrawnSizeWithinOneBudget) {
    // Kept whole, a frame takes 2048 x 2048 x 4 = 16,777,216 bytes, and the twelve together
    // 201,326,592.
    const auto big = test_support::MakeTestGif(2048, 2048, std::vector<int>(12, 10), 0);
    struct Case {
        int fit;  // the drawn size's side, 0 for the GIF's own
        bool bigOnesLoad;
    };
    for (Case c : {Case{260, true}, Case{0, false}}) {
        SCOPED_TRACE(c.fit);
        std::vector<GifImage*> gifs;
        for (int k = 0; k < 3; ++k) {
            gifs.push_back(Gif("big" + std::to_string(k) + ".gif", big));
            // Set right after the request and before any step, while the GIF is still loading. The
            // size has to be known by the end of the load, because that is when the GIF is
            // accepted or refused.
            gifs.back()->fitWidth = gifs.back()->fitHeight = c.fit;
        }
        GifImage* small = Gif("small.gif", test_support::MakeTestGif(8, 8, {10, 10}, 0));
        for (GifImage* g : gifs) ASSERT_TRUE(Loaded(g));
        ASSERT_TRUE(Loaded(small));
        EXPECT_EQ(GifImage::FramesBytesInUse(), 0u) << "no frames until one is shown";
        for (GifImage* g : gifs) EXPECT_EQ(g->nowState() == State::Ready, c.bigOnesLoad);
        if (c.bigOnesLoad) {
            EXPECT_EQ(gifs[0]->width(), 260);
            ASSERT_TRUE(Plays(gifs[0]));
            // 12 frames x 260 x 260 pixels x 4 bytes = 3,244,800 bytes, about a sixtieth of the
            // full size.
            EXPECT_EQ(gifs[0]->FramesBytesHeld(), 12u * 260 * 260 * 4);
        } else {
            EXPECT_TRUE(LoggedContaining("refused: its frames take"));
        }
        ASSERT_TRUE(Plays(small)) << "the others still play";
        EXPECT_LE(GifImage::FramesBytesInUse(), GifImage::kFramesBudgetBytes);
        // The total is shared by all GIFs, so the round's objects must go, or the next round would
        // start with part of the budget taken.
        for (GifImage* g : gifs) world.Destroy(g->sceneObject());
        world.Destroy(small->sceneObject());
        world.Step();
        EXPECT_EQ(GifImage::FramesBytesInUse(), 0u) << "a GIF gone gives its share back";
    }
}

// Three promotions of five 240 x 120 frames on one display drawn at 260 x 130 canvas units on
// a 450-pixel-wide game area (156 x 78 pixels): only the one on screen holds its frames, at
// that size; the one left keeps no frame once the display shows another, and a hidden display
// keeps only the frame it shows.
TEST_F(GifPromo, OnlyThePromotionOnScreenHoldsFramesAtTheSizeItIsDrawn) {
    engine::SceneObject* canvas = world.CreateObject("Canvas");
    canvas->Attach<engine::Canvas>();
    canvas->Attach<engine::CanvasFit>();  // 750 x 1334, matched by width: 0.6 pixels a unit
    engine::SceneObject* panel = world.CreateObject("StartPanel", canvas);
    // The panel sits between the canvas and the display, so the test can hide the display through
    // its parent without touching the image or a GIF.
    engine::SceneObject* screen = world.CreateObject("PromoGif", panel);
    screen->Attach<engine::LayoutRect>()->Place({0.5f, 0.5f}, {260, 130});
    display = screen->Attach<engine::Image>();
    std::vector<GifImage*> gifs;
    for (int k = 0; k < 3; ++k) {
        const std::string name = "promo" + std::to_string(k) + ".gif";
        WriteBytes(root / "assets" / "Promo" / name,
                   AsString(test_support::MakeTestGif(240, 120, std::vector<int>(5, 10), 0)));
        // The GIF objects are created outside the canvas. Hiding the panel therefore leaves them
        // active, and they have to notice for themselves that their display is hidden.
        GifImage* gif = world.CreateObject("Gif")->Attach<GifImage>();
        gif->m_rawImage = display->HandleOf<engine::Image>();
        gif->SetGifFromUrl("Promo/" + name);
        gifs.push_back(gif);
    }
    for (GifImage* g : gifs) ASSERT_TRUE(Loaded(g));
    EXPECT_EQ(gifs[0]->width(), 156);
    EXPECT_EQ(gifs[0]->height(), 78);
    // One frame at its drawn size: 156 x 78 pixels at four bytes each is 48,672 bytes, so five
    // frames take 243,360.
    constexpr std::size_t kFrame = 156 * 78 * 4;

    GifImage* a = gifs[0];
    GifImage* b = gifs[1];
    // The steps run in order and each starts from what the last one left. heldA and heldB are the
    // bytes that A and B should hold once things have settled.
    struct Step {
        const char* name;
        std::function<void()> act;
        std::size_t heldA, heldB;
    };
    const Step steps[] = {
        {"loaded, none shown", [] {}, 0, 0},
        {"A shown", [&] { a->Play(); }, 5 * kFrame, 0},
        {"switched to B",
         [&] {
             // A stops before B has a frame ready. The display has to keep A's last frame until
             // B's first one is decoded, and only then may A's share fall to 0.
             a->Stop();
             b->Play();
         },
         0, 5 * kFrame},
        {"the display hidden", [&] { panel->SetActiveFlag(false); }, 0, kFrame},
        {"the display shown again", [&] { panel->SetActiveFlag(true); }, 0, 5 * kFrame},
        {"B stopped", [&] { b->Stop(); }, 0, kFrame},
        {"A shown again", [&] { a->Play(); }, 5 * kFrame, 0},
        {"A cleared", [&] { a->Clear(); }, 0, 0},
    };
    // Kept outside the loop, because a frame shown in one step must still count when the next one
    // switches GIFs.
    bool shownOnce = false;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.act();
        const std::size_t total = step.heldA + step.heldB;
        bool blank = false;
        // Besides waiting, the condition watches the display each time it is evaluated, so a blank
        // moment during a switch is noticed even if the end state is right. Its result is not
        // used: the checks below repeat the conditions and tell which of them failed.
        StepUntil([&] {
            // Once a frame was shown the display keeps one until a GIF is cleared.
            if (shownOnce && total > 0 && !display->sprite) blank = true;
            shownOnce = shownOnce || display->sprite != nullptr;
            return a->FramesBytesHeld() == step.heldA && b->FramesBytesHeld() == step.heldB &&
                   (total == 0 || display->sprite);
        });
        // A count that was only passed through on the way to another value would have moved on by
        // now.
        world.StepFrames(3);  // and it stays so
        EXPECT_FALSE(blank) << "the display went blank";
        EXPECT_EQ(a->FramesBytesHeld(), step.heldA);
        EXPECT_EQ(b->FramesBytesHeld(), step.heldB);
        // The third GIF is loaded but never played, so it must not hold a frame at any step.
        EXPECT_EQ(gifs[2]->FramesBytesHeld(), 0u);
        EXPECT_EQ(GifImage::FramesBytesInUse(), total);
        // With nothing held the display may rightly be empty, as before the first Play or after
        // Clear.
        if (total > 0) {
            ASSERT_TRUE(display->sprite);
            // The width of 156 instead of the file's 240 shows that the frame was scaled down
            // before it was kept, not while drawing.
            EXPECT_EQ(display->sprite->pixelWidth, 156);
        }
    }
}
