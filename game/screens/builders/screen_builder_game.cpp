// The screens of play: the game panel over the board, the hint, pause, completion and get-hint
// panels, the tutorial pop-up and the tip.
#include <string>

#include "game/screens/builders/screen_builder.h"
#include "game/screens/builders/screen_parts.h"
#include "game/screens/user_interface_manager.h"
#include "game/tutorial/edge_lessons.h"
#include "platform/core/world.h"
#include "platform/ui/layout_rect.h"
#include "servicelib/promo/poptip.h"

namespace UIManager {

using namespace parts;
using U = UserInterfaceManager;

namespace {
// A floating panel's variant: the dimming overlay and a card in the middle.
engine::SceneObject* Card(engine::SceneObject* panel, bool night, engine::Vec2 size) {
    // Gives the pause, completion, hint and get-hint panels their common shape: a variant filling
    // the panel, an overlay, and a card on top, which is returned so the builder can place its
    // widgets relative to the card's centre. The builders run once for night and once for day and
    // store references in the controller's paired fields, through which later code changes texts
    // and pictures. The game panel, the lessons, the tip and the library's screens do not use a
    // card and lay out their own objects.
    engine::SceneObject* variant = Fill(panel, night ? "Panel_n" : "Panel_d");
    Overlay(variant, night);
    engine::Image* card = Img(variant, "Card", "ui/" + ThemePrefix(night) + "panel", kCentre, size);
    // Lets the card take presses on its empty parts, so they do not fall through to the overlay
    // behind it.
    card->catchesPointer = true;
    return card->sceneObject();
}
// Channels are bytes divided by 255.0f: 0xB0 is 176, which gives about 0.69. With an integer 255
// the division would drop to 0. This gold is the ink of the "Unlocked" line at night; the day
// variant uses a darker brown instead.
const engine::Color kGold{0xFF / 255.0f, 0xB0 / 255.0f, 0x20 / 255.0f, 1};
// Dark ink on the gold buttons: white on gold reads at 2 : 1 only.
const engine::Color kOnGold{0x1A / 255.0f, 0x1A / 255.0f, 0x1A / 255.0f, 1};
}  // namespace

namespace build {

// The touch area belongs to the panel and is shared, while the buttons exist once per theme and
// lie above it as children, so they can take a press before the board does. Texts that change in
// play are kept in fields; most buttons need none, since their handlers are bound here.
void GamePanel(U& u, engine::SceneObject* panel) {
    // The panel itself is the board's touch area: the board takes touches over the interface.
    auto* area = panel->Attach<engine::Image>();
    area->color = engine::Color::Clear();
    for (int v = 0; v < 2; ++v) {
        const bool night = v == 0;
        engine::SceneObject* variant = Fill(panel, night ? "Panel_n" : "Panel_d");
        IconButton(variant, "Back", "back", night, kTopLeft, {80, -80}, 100,
                   Call(&u, &U::BackToLevel));
        (night ? u.ModeAndLevelTxt : u.ModeAndLevelTxt_d) =
            Ref(Txt(variant, "Title", kTop, {440, 90}, {0, -80}, 46, Ink(night)));
        IconButton(variant, "Pause", "pause", night, kTopRight, {-80, -80}, 100,
                   Call(&u, &U::ShowPausePanel));
        // The board in play, shared as its puzzle code.
        IconButton(variant, "Share", "share", night, kTopLeft, {176, -80}, 76,
                   Call(&u, &U::ShareBoardCode));
        // The row of the board's buttons, above the banner strip.
        const float row = kAboveBanner + 70;
        IconButton(variant, "Restart", "restart", night, kBottom, {-200, row}, 120,
                   Call(&u, &U::Restart));
        IconButton(variant, "Undo", "undo", night, kBottom, {0, row}, 120, Call(&u, &U::GoBackBtn));
        // The small redo button fits between its neighbours: undo ends at 60, redo covers 64 to
        // 136 and hint begins at 140. It starts hidden, and no field refers to it, so it has to be
        // found in the variant by its name.
        IconButton(variant, "Redo", "redo", night, kBottom, {100, row}, 72, Call(&u, &U::RedoBtn))
            ->sceneObject()
            ->SetActiveFlag(false);
        engine::Image* hint = IconButton(variant, "Hint", "hint", night, kBottom, {200, row}, 120,
                                         CallOn(&u, &U::hintOffer, &HintOffer::PressPromptBtn));
        // The badge is a child of the hint button and moves with it. Centred at 42 with a half
        // size of 26 it reaches 68, so it hangs 8 units over the button's edge at 60. The number
        // inside is what AnswerTxt refers to.
        engine::Image* badge =
            Img(hint->sceneObject(), "Badge", "ui/badge", kCentre, {52, 52}, {42, 42});
        (night ? u.hintOffer.AnswerTxt : u.hintOffer.AnswerTxt_d) = Ref(Txt(
            badge->sceneObject(), "Count", kCentre, {52, 52}, {0, 1}, 28, engine::Color::White()));
    }
    // One hand serves both themes. It is added after the two variants, so it is drawn over their
    // buttons, and it stays hidden until something shows it through u.hand.
    engine::Image* hand = Img(panel, "hand", "Prefab/finger_hand", kCentre, {220, 220});
    u.hand = Ref(hand->sceneObject());
    hand->sceneObject()->SetActiveFlag(false);
}

// The video button and the cooldown text have the same place and size, and both are left active
// here. Their fields, RewardVideoBtn and CountTimeTxt, are there so that one can be shown while
// the other is hidden.
void PromptPanel(U& u, engine::SceneObject* panel) {
    for (int v = 0; v < 2; ++v) {
        const bool night = v == 0;
        engine::SceneObject* card = Card(panel, night, {560, 620});
        Img(card, "Bulb", "icon/" + ThemePrefix(night) + "hint", kCentre, {180, 180}, {0, 110});
        engine::Image* video = Img(card, "Video", "ui/button_gold", kCentre, {300, 100}, {0, -130});
        Clicks(video->sceneObject(), CallOn(&u, &U::hintOffer, &HintOffer::GetRewardVideo));
        Img(video->sceneObject(), "Play", "icon/d_play", kCentre, {70, 70}, {-70, 0});
        // The "+1" is set once and needs no translation, so no field is kept. Its box begins at 40
        // - 60 = -20, clear of the play icon, which ends at -70 + 35 = -35.
        Txt(video->sceneObject(), "One", kCentre, {120, 80}, {40, 2}, 40, kOnGold)->text = "+1";
        (night ? u.hintOffer.RewardVideoBtn : u.hintOffer.RewardVideoBtn_d) =
            Ref(video->sceneObject());
        (night ? u.hintOffer.CountTimeTxt : u.hintOffer.CountTimeTxt_d) =
            Ref(Txt(card, "Cooldown", kCentre, {300, 100}, {0, -130}, 48, Ink(night)));
        IconButton(card, "Close", "close", night, kTopRight, {-50, -50}, 80,
                   CallOn(&u, &U::hintOffer, &HintOffer::CloseShowTips));
    }
}

// The resume, home and share buttons call the controller, but the sound button belongs to the
// settings.
void PausePanel(U& u, engine::SceneObject* panel) {
    for (int v = 0; v < 2; ++v) {
        const bool night = v == 0;
        engine::SceneObject* card = Card(panel, night, {560, 520});
        IconButton(card, "Resume", "play", night, kCentre, {0, 90}, 170,
                   Call(&u, &U::ClosePausePanel));
        engine::Image* sound = Img(card, "Sound", "", kCentre, {120, 120}, {-130, -120});
        // The same handler as the music button of the settings panel. One setting thus has three
        // images, one there and one in each variant here, and a change has to be shown on all of
        // them.
        Clicks(sound->sceneObject(), CallOn(&u, &U::settings, &SettingsPanel::PressMusic));
        (night ? u.settings.pauseSoundBtnImg : u.settings.pauseSoundBtnImg_d) = Ref(sound);
        IconButton(card, "Home", "home", night, kCentre, {130, -120}, 120,
                   Call(&u, &U::ReturnMainPanel));
        IconButton(card, "Share", "share", night, kTopRight, {-60, -60}, 90,
                   Call(&u, &U::ShareBoardCode));
    }
}

// Each variant holds the result card and, over it, a hidden rating prompt. The card's buttons go
// to the completion flow, except for sharing, which uses the same controller method as the game
// and pause panels. The prompt is stored separately in the comment fields, so it can be opened and
// closed while the card stays.
void OverPanel(U& u, engine::SceneObject* panel) {
    for (int v = 0; v < 2; ++v) {
        const bool night = v == 0;
        engine::SceneObject* card = Card(panel, night, {600, 760});
        (night ? u.completion.Star : u.completion.Star_d) =
            Ref(Img(card, "Star", "icon/star", kCentre, {240, 240}, {0, 190}));
        (night ? u.completion.NextLevelOpenTxt : u.completion.NextLevelOpenTxt_d) =
            Ref(Txt(card, "Unlocked", kCentre, {540, 60}, {0, 30}, 30,
                    night ? kGold : engine::Color{0x9A / 255.0f, 0x5B / 255.0f, 0, 1}));
        (night ? u.completion.BestTxt : u.completion.BestTxt_d) =
            Ref(Txt(card, "Best", kCentre, {540, 40}, {0, -14}, 28, SoftInk(night)));
        (night ? u.completion.NextLevelTxt : u.completion.NextLevelTxt_d) =
            Ref(PillButton(card, "Next", "ui/button", {0, -90}, {320, 104}, engine::Color::White(),
                           CallOn(&u, &U::completion, &CompletionFlow::NextLevel)));
        (night ? u.completion.RetryTxt : u.completion.RetryTxt_d) = Ref(PillButton(
            card, "Replay", "ui/" + ThemePrefix(night) + "button_alt", {0, -215}, {320, 104},
            Ink(night), CallOn(&u, &U::completion, &CompletionFlow::RetryLevel)));
        IconButton(card, "Home", "home", night, kTopLeft, {70, -70}, 90,
                   CallOn(&u, &U::completion, &CompletionFlow::ReturnMain));
        IconButton(card, "Share", "share", night, kTopRight, {-70, -70}, 90,
                   Call(&u, &U::ShareBoardCode));

        // The rating prompt over the card.
        engine::SceneObject* prompt = Fill(card->parent(), "Comment");
        // The prompt hangs on the card's parent, so its dimming covers the whole variant. As a
        // child of the card it would be filled to the card's 600 by 760 only.
        DimOn(prompt, night);
        engine::SceneObject* box =
            Img(prompt, "Box", "ui/" + ThemePrefix(night) + "dialog", kCentre, {600, 440})
                ->sceneObject();
        box->Get<engine::Image>()->catchesPointer = true;
        const std::string t = ThemePrefix(night);
        // The rating text is a picture, one for each language, and both lie in the same place.
        // Neither is hidden here, so the language has to choose between commentTextEN and
        // commentTextCH before the prompt is shown.
        engine::Image* en =
            Img(box, "EN", "english/" + t + "rate_text", kCentre, {560, 140}, {0, 80});
        engine::Image* ch =
            Img(box, "CH", "chinese/" + t + "rate_text", kCentre, {560, 140}, {0, 80});
        (night ? u.completion.commentTextEN : u.completion.commentTextEN_d) =
            Ref(en->sceneObject());
        (night ? u.completion.commentTextCH : u.completion.commentTextCH_d) =
            Ref(ch->sceneObject());
        (night ? u.completion.commentText : u.completion.commentText_d) = Ref(
            PillButton(box, "Rate", "ui/button", {-135, -120}, {240, 84}, engine::Color::White(),
                       CallOn(&u, &U::completion, &CompletionFlow::GameOverCommentBtn)));
        (night ? u.completion.commentNoThankText : u.completion.commentNoThankText_d) =
            Ref(PillButton(box, "NoThanks", "ui/" + t + "button_alt", {135, -120}, {240, 84},
                           Ink(night),
                           CallOn(&u, &U::completion, &CompletionFlow::GameOverCommentNoBtn)));
        (night ? u.completion.comment : u.completion.comment_d) = Ref(prompt);
        prompt->SetActiveFlag(false);
    }
}

// Offers two ways on, the gold video button and the plain claim button, each with its own method
// of the completion flow. The card has no close button, so these two handlers have to take the
// player out of the panel.
void GetHintPanel(U& u, engine::SceneObject* panel) {
    for (int v = 0; v < 2; ++v) {
        const bool night = v == 0;
        engine::SceneObject* card = Card(panel, night, {560, 640});
        (night ? u.completion.getHintText : u.completion.getHintText_d) =
            Ref(Txt(card, "Title", kCentre, {480, 80}, {0, 230}, 50, Ink(night)));
        // The day picture carries its mark at the end of the name, so ThemePrefix cannot form it
        // and the two names are written out.
        Img(card, "Gift", night ? "icon/gift" : "icon/gift_d", kCentre, {170, 170}, {0, 80});
        (night ? u.completion.btn_getHitText : u.completion.btn_getHitText_d) =
            Ref(PillButton(card, "Video", "ui/button_gold", {0, -100}, {320, 104}, kOnGold,
                           CallOn(&u, &U::completion, &CompletionFlow::BtnGet3Hints)));
        (night ? u.completion.btn_OKText : u.completion.btn_OKText_d) = Ref(
            PillButton(card, "Claim", "ui/button", {0, -225}, {320, 104}, engine::Color::White(),
                       CallOn(&u, &U::completion, &CompletionFlow::BtnGetHintOK)));
    }
}

// One panel holds three lessons, and each lesson holds both theme variants. Unlike the floating
// panels, the lessons switch their variants here, with night on. Only the panel as a whole starts
// hidden; the three lessons stay active beneath it, so choosing the lesson is a separate step from
// opening the panel.
void TeachingPanel(U& u, engine::SceneObject* canvas) {
    engine::SceneObject* panel = Fill(canvas, "TeachingPanel");
    // A single dimming layer, in the night style, lies behind all three lessons and serves both
    // themes.
    DimOn(panel, true);
    // One pop-up each for one-way edges, twice-drawn edges and reversing nodes, in this order.
    static const char* const kNames[] = {"Directional", "Twice", "Reversing"};
    for (int k = 0; k < 3; ++k) {
        engine::SceneObject* lesson = Fill(panel, kNames[k]);
        for (int v = 0; v < 2; ++v) {
            const bool night = v == 0;
            engine::SceneObject* variant = Fill(lesson, night ? "Panel_n" : "Panel_d");
            engine::Image* box =
                Img(variant, "Box", "ui/" + ThemePrefix(night) + "dialog", kCentre, {600, 440});
            box->catchesPointer = true;
            // Returns the field itself, so that assigning to the result fills the controller. For
            // k = 1 in the day pass it returns dtDay. The arguments go lesson by lesson, night
            // before day; they all have the same type, so the compiler will not notice two that
            // are swapped.
            auto pick = [&](TextRef& od, TextRef& odDay, TextRef& dt, TextRef& dtDay, TextRef& rv,
                            TextRef& rvDay) -> TextRef& {
                if (k == 0) return night ? od : odDay;
                if (k == 1) return night ? dt : dtDay;
                return night ? rv : rvDay;
            };
            TextRef& title = pick(u.odTitleText, u.odTitleText_d, u.dtTitleText, u.dtTitleText_d,
                                  u.rvTitleText, u.rvTitleText_d);
            TextRef& ok = pick(u.odBtnOKText, u.odBtnOKText_d, u.dtBtnOKText, u.dtBtnOKText_d,
                               u.rvBtnOKText, u.rvBtnOKText_d);
            TextRef& line = pick(u.odLessonText, u.odLessonText_d, u.dtLessonText, u.dtLessonText_d,
                                 u.rvLessonText, u.rvLessonText_d);
            title =
                Ref(Txt(box->sceneObject(), "Title", kCentre, {520, 80}, {0, 140}, 44, Ink(night)));
            line = Ref(Txt(box->sceneObject(), "Lesson", kCentre, {540, 34}, {0, 100}, 24,
                           SoftInk(night)));
            // All three lessons confirm through the same method, which gets no lesson index from
            // this call.
            ok = Ref(PillButton(box->sceneObject(), "OK", "ui/button", {0, -140}, {240, 84},
                                engine::Color::White(), Call(&u, &U::BtnTeachingPanelOK)));
            // One-way and twice-drawn edges share a drawing function, and its flag k == 1 selects
            // the twice-drawn one. The reversing node has a function of its own.
            if (k == 2)
                CtrlManager::BuildReversingLessonDrawing(box->sceneObject(), night);
            else
                CtrlManager::BuildEdgeLessonDrawing(box->sceneObject(), k == 1, night);
            variant->SetActiveFlag(night);
        }
        // The component goes on the lesson, not on a variant, so one instance serves both themes.
        // It is attached after the texts and drawings have been made, so the pop-up is complete by
        // the time it starts working.
        if (k == 0)
            lesson->Attach<CtrlManager::OneDirectionalTeaching>();
        else if (k == 1)
            lesson->Attach<CtrlManager::DrawTwiceTeaching>();
        else
            lesson->Attach<CtrlManager::ReversingTeaching>();
    }
    u.TeachingPanel = Ref(panel);
    panel->SetActiveFlag(false);
}

// The tip has no theme variants: the same toast and white text serve both. Only the toast is
// hidden at the end. "VantorUI" stays active, because LibraryScreens puts its own objects under it
// and they could not show under a hidden parent.
void TipPopup(U& u, engine::SceneObject* canvas) {
    engine::SceneObject* ui = Fill(canvas, "VantorUI");
    engine::Image* toast = Img(ui, "Tip", "ui/toast", kCentre, {520, 96}, {0, -200});
    toast->sceneObject()->Attach<VantorLib::PoptipMove>();
    engine::Text* text =
        Txt(toast->sceneObject(), "Text", kCentre, {480, 90}, {0, 0}, 32, engine::Color::White());
    // This component sits on the text, while PoptipMove sits on the toast, whose movement carries
    // the text along as its child.
    text->sceneObject()->Attach<VantorLib::PoptipAlfa>();
    u.tipText = Ref(text);
    toast->sceneObject()->SetActiveFlag(false);
}

void LibraryScreens(U& u, engine::SceneObject* canvas) {
    engine::SceneObject* ui = canvas->FindChild("VantorUI");
    // Makes the parent if the tip has not been built yet, so this function also works alone. In
    // the normal order TipPopup has already created it.
    if (!ui) ui = Fill(canvas, "VantorUI");

    // The ad break: a dimmed screen with one word for the second before the advertisement.
    engine::SceneObject* adBreak = Fill(ui, "AdBreak");
    DimOn(adBreak, true);
    u.adBreakText =
        Ref(Txt(adBreak, "AdBreakText", kCentre, {600, 120}, {0, 0}, 44, engine::Color::White()));
    // Each of the two screens is hidden on its own, so one can appear without the other and
    // without the tip.
    adBreak->SetActiveFlag(false);

    // While a network's video player comes up: a dimmed screen with a filling bar.
    engine::SceneObject* loading = Fill(ui, "VideoLoading");
    DimOn(loading, true);
    Img(loading, "Track", "", kCentre, {360, 16}, {0, 0}, engine::Color{1, 1, 1, 0.25f});
    // The bar has the same place and size as the track and is created after it, so the filled part
    // covers the track and the rest still shows it. Neither is kept in a field, so the bar has to
    // be found by its name under "VideoLoading".
    engine::Image* bar = Img(loading, "Bar", "", kCentre, {360, 16}, {0, 0});
    // A filled image draws only the share given by fillAmount: 0.25 would show 90 of the 360
    // units. Starting at 0 leaves just the track visible.
    bar->type = engine::Image::Type::Filled;
    bar->fillAmount = 0;
    loading->SetActiveFlag(false);

    // The library's debug line (empty unless its debug switch is on).
    Txt(ui, "LogShowText", kTopLeft, {740, 80}, {375, -130}, 22, engine::Color{1, 0, 0, 1},
        engine::TextPlacement::UpperLeft);
}

}  // namespace build

}  // namespace UIManager
