#include "platform/host/desktop_ad_cards.h"

#include <fmt/format.h>
#include <cmath>

#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/host/simulated_host.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_rect.h"
#include "platform/ui/text.h"

namespace engine {

namespace {

const Color kCard{0.10f, 0.11f, 0.15f, 1.0f};
const Color kAccent{0.95f, 0.55f, 0.20f, 1.0f};
const Color kPale{1, 1, 1, 0.85f};

SceneObject* Node(SceneObject* parent, const std::string& name, Vec2 anchor, Vec2 size, Vec2 at) {
    SceneObject* o = parent->world().CreateObject(name, parent);
    o->Attach<LayoutRect>()->Place(anchor, size, at);
    return o;
}
SceneObject* Full(SceneObject* parent, const std::string& name, Color color) {
    SceneObject* o = parent->world().CreateObject(name, parent);
    o->Attach<LayoutRect>()->Stretch();
    o->Attach<Image>()->color = color;  // takes the touches meant for the game below
    return o;
}
Text* Label(SceneObject* parent, const std::string& name, Vec2 anchor, Vec2 size, Vec2 at, int px,
            Color color) {
    auto* t = Node(parent, name, anchor, size, at)->Attach<Text>();
    t->fontSize = px;
    t->color = color;
    t->alignment = TextPlacement::MiddleCenter;
    t->catchesPointer = false;
    return t;
}
Image* Box(SceneObject* parent, const std::string& name, Vec2 anchor, Vec2 size, Vec2 at,
           Color color) {
    auto* image = Node(parent, name, anchor, size, at)->Attach<Image>();
    image->color = color;
    image->catchesPointer = false;
    return image;
}
// Where a card's button sits: near the top of the screen, above the card's title, clear of
// the middle and lower screen where the game's buttons that open ads lie (the hint offer's
// video button, the completion panel's buttons), so a second tap on the opener never lands
// on it.
constexpr Vec2 kCardButtonAt{0, 430};

// A pill with a caption that runs `fn` when clicked.
void PillButton(SceneObject* parent, const std::string& name, const std::string& caption, Vec2 at,
                std::function<void()> fn) {
    Image* pill = Box(parent, name, {0.5f, 0.5f}, {360, 96}, at, kAccent);
    pill->catchesPointer = true;
    pill->sceneObject()->Attach<Button>()->onTap.Add(std::move(fn));
    Label(pill->sceneObject(), name + "Text", {0.5f, 0.5f}, {360, 96}, {0, 0}, 38, Color::White())
        ->text = caption;
}
}  // namespace

std::string DesktopAdCards::FitToastText(const std::string& text) {
    // Words wrap at the toast's width; a word longer than a line (an address) is cut in its
    // middle instead of running past both edges.
    constexpr std::size_t kLongest = 36, kHead = 24, kTail = 9;
    std::string out, word;
    auto flush = [&] {
        // Counted in characters, not bytes: a cut never splits one.
        std::size_t chars = 0;
        for (unsigned char c : word) chars += (c & 0xC0) != 0x80;
        if (chars <= kLongest || chars != word.size()) {
            out += word;
        } else {
            out += word.substr(0, kHead) + "…" + word.substr(word.size() - kTail);
        }
        word.clear();
    };
    for (char c : text) {
        if (c == ' ' || c == '\n') {
            flush();
            out += c;
        } else {
            word += c;
        }
    }
    flush();
    return out;
}

void DesktopAdCards::Ensure(World& world) {
    // A second call finds the kept component and returns, so the cards are not built twice.
    if (world.FindFirstComponent<DesktopAdCards>()) return;
    SceneObject* root = world.CreateObject("DesktopHostCards");
    world.KeepAcrossSceneLoads(root);
    root->Attach<DesktopAdCards>();
}

void DesktopAdCards::Wake() {
    // The cast yields null for another kind of host; nothing is built then, and AfterUpdate
    // returns at once.
    host_ = dynamic_cast<SimulatedHost*>(&HostActivity::Current());
    if (!host_) return;
    // The host counts the game's real-time clock: a fast headless run keeps the ads' timing.
    World* w = &world();
    // The function holds a raw World pointer, which is why OnDestroy takes it back.
    host_->SetTimeSource([w] { return w->clock().realtimeExact(); });
    Build();
}

void DesktopAdCards::OnDestroy() {
    // Without the reset the host would keep calling into a world that is going away. It is skipped
    // when another host has become current.
    if (host_ && host_ == dynamic_cast<SimulatedHost*>(&HostActivity::Current()))
        host_->SetTimeSource(nullptr);
    host_ = nullptr;
}

void DesktopAdCards::Build() {
    SceneObject* root = sceneObject();
    root->Attach<Canvas>()->sortingOrder = 1000;  // above every screen of the game
    root->Attach<CanvasFit>();
    root->Attach<LayoutRect>()->Stretch();
    SimulatedHost* host = host_;

    // The banner lies under the full-screen cards, as on a phone.
    Image* strip = Box(root, "BannerStrip", {0.5f, 0.0f}, {750, 100}, {0, 50},
                       Color{0.16f, 0.18f, 0.24f, 1.0f});
    bannerText_ = Label(strip->sceneObject(), "BannerStripText", {0.5f, 0.5f}, {740, 100}, {0, 0},
                        30, Color::White())
                      ->HandleOf<Text>();
    strip->sceneObject()->SetActiveFlag(false);
    banner_ = strip->sceneObject()->GetHandle();

    SceneObject* inter = Full(root, "InterCard", kCard);
    interTitle_ =
        Label(inter, "InterCardTitle", {0.5f, 0.5f}, {700, 120}, {0, 220}, 52, Color::White())
            ->HandleOf<Text>();
    Label(inter, "InterCardNote", {0.5f, 0.5f}, {700, 80}, {0, 130}, 30, kPale)->text =
        "A phone shows the network's interstitial here";
    interCountdown_ =
        Label(inter, "InterCardCountdown", {0.5f, 0.5f}, {700, 100}, {0, 0}, 44, kAccent)
            ->HandleOf<Text>();
    // A card takes no touch in its first moments: the tap after the one that opened it (a
    // double tap) must not close it or forfeit a reward.
    auto closeWhenSettled = [host] {
        const auto& shown = host->Shown();
        if (shown && host->Now() - shown->openedAt < kTouchGuardSeconds) {
            log::Info("simulated host: a tap in the card's first {} s is ignored",
                      kTouchGuardSeconds);
            return;
        }
        host->CloseShown();
    };
    PillButton(inter, "InterCardClose", "Close  X", kCardButtonAt, closeWhenSettled);
    inter->SetActiveFlag(false);
    inter_ = inter->GetHandle();

    SceneObject* video = Full(root, "VideoCard", kCard);
    videoTitle_ =
        Label(video, "VideoCardTitle", {0.5f, 0.5f}, {700, 120}, {0, 220}, 52, Color::White())
            ->HandleOf<Text>();
    Box(video, "VideoCardTrack", {0.5f, 0.5f}, {560, 28}, {0, 40}, Color{1, 1, 1, 0.2f});
    Image* progress = Box(video, "VideoCardProgress", {0.5f, 0.5f}, {560, 28}, {0, 40}, kAccent);
    progress->type = Image::Type::Filled;
    progress->fillAmount = 0;
    videoProgress_ = progress->HandleOf<Image>();
    videoTime_ = Label(video, "VideoCardTime", {0.5f, 0.5f}, {700, 80}, {0, -20}, 32, kPale)
                     ->HandleOf<Text>();
    PillButton(video, "VideoCardSkip", "Skip (no reward)", kCardButtonAt, closeWhenSettled);
    video->SetActiveFlag(false);
    video_ = video->GetHandle();

    // The toast lies above the game's bottom row of buttons and the banner strip under them.
    Image* toast = Box(root, "HostToast", {0.5f, 0.0f}, {700, 120}, {0, 330},
                       Color{0.05f, 0.05f, 0.05f, 0.9f});
    toastText_ = Label(toast->sceneObject(), "HostToastText", {0.5f, 0.5f}, {680, 120}, {0, 0}, 28,
                       Color::White())
                     ->HandleOf<Text>();
    toast->sceneObject()->SetActiveFlag(false);
    toast_ = toast->sceneObject()->GetHandle();
}

bool DesktopAdCards::AnyCardUp(const World& world) {
    const DesktopAdCards* cards = world.FindFirstComponent<DesktopAdCards>();
    return cards && cards->adUp_;
}

void DesktopAdCards::AfterUpdate() {
    if (!host_ || !inter_) return;
    const double now = host_->Now();
    const auto& shown = host_->Shown();
    const bool inter = shown && shown->kind == "Inter";
    const bool video = shown && shown->kind == "Video";
    if (inter) {
        const std::string name = SimulatedNetworkName(shown->network);
        interTitle_->text =
            "Advertisement · " + name + (host_->PersonalisedAds() ? "" : " · non-personalised");
        const int left = static_cast<int>(std::ceil(shown->openedAt + shown->seconds - now));
        interCountdown_->text = fmt::format("Closes in {}", left > 0 ? left : 0);
    }
    if (video) {
        videoTitle_->text = "Rewarded video · " + SimulatedNetworkName(shown->network) +
                            (host_->PersonalisedAds() ? "" : " · non-personalised");
        const double played = now - shown->openedAt;
        const double part = shown->seconds > 0 ? played / shown->seconds : 1.0;
        videoProgress_->fillAmount = static_cast<float>(part < 0 ? 0 : part > 1 ? 1 : part);
        videoTime_->text =
            fmt::format("{:.0f} / {:.0f} s", played < 0 ? 0 : played, shown->seconds);
    }
    inter_->SetActiveFlag(inter);
    video_->SetActiveFlag(video);

    // A full-screen ad sends the app to the background until it closes, as on a phone.
    if (shown.has_value() != adUp_) {
        adUp_ = shown.has_value();
        world().SetAppPaused(adUp_);
    }

    const auto banner = host_->BannerShown();
    if (banner)
        bannerText_->text = "Banner · " + SimulatedNetworkName(*banner) +
                            (host_->PersonalisedAds() ? "" : " · non-personalised");
    banner_->SetActiveFlag(banner.has_value());

    const SimulatedHost::Notice& notice = host_->LastNotice();
    if (notice.serial != noticeSeen_) {
        noticeSeen_ = notice.serial;
        toastText_->text = FitToastText(notice.text);
    }
    toast_->SetActiveFlag(notice.serial > 0 && now - notice.at < kToastSeconds);
}

}  // namespace engine
