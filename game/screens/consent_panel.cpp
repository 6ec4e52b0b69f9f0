/*
 * Builds the privacy panel and the settings line that reopens it, while the answer itself lives in
 * Consent. Both ways in, the first start and the settings, go through OpenConsentPanel, which
 * allows one panel at a time by looking it up by name. A button stores the answer and then
 * destroys the panel. Two small components keep the screen in step with Consent by polling it: one
 * removes a first-start panel that is no longer needed, the other rewrites the settings line.
 */
#include "game/screens/consent_panel.h"

#include "game/level/const_data_parameter.h"
#include "game/level/game_global.h"
#include "game/screens/builders/screen_parts.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/ui/layout_rect.h"
#include "servicelib/services/state/consent.h"

namespace UIManager {

namespace {
using namespace parts;
using VantorLib::Consent;

constexpr const char* kPanel = "ConsentPanel";
constexpr const char* kEntry = "ConsentEntry";

bool Chinese() {
    return DataManager::ConstData::ConstDataParameter::Instance().Language == 1;
}

// Puts the two flags into one line; with both refused it reads "Privacy: non-personalised ads,
// usage not measured".
std::string ChoiceText(const Consent::Choice& c) {
    if (Chinese())
        return std::string("隐私：") + (c.personalisedAds ? "个性化广告" : "非个性化广告") + "，" +
               (c.measureUsage ? "统计使用情况" : "不统计使用情况");
    return std::string("Privacy: ") +
           (c.personalisedAds ? "personalised ads" : "non-personalised ads") + ", usage " +
           (c.measureUsage ? "measured" : "not measured");
}

// One button answers both questions, so ads and usage are allowed or refused together. The panel
// is found by name, not captured, so nothing breaks if it has already gone.
void Choose(engine::World& world, bool allow) {
    Consent::Answer({allow, allow});
    if (engine::SceneObject* panel = world.FindIncludingInactive(kPanel)) world.Destroy(panel);
}

// Theme and language are read once here, so an open panel keeps the look and wording it was built
// with.
void Build(engine::World& world, engine::SceneObject* canvas) {
    const bool night = DataManager::ConstData::GameGlobal::instance().IsNight();
    const bool cn = Chinese();
    engine::SceneObject* panel = world.CreateObject(kPanel, canvas);
    panel->Attach<engine::LayoutRect>()->Stretch();
    Overlay(panel, night);
    engine::Image* box =
        Img(panel, "Box", "ui/" + ThemePrefix(night) + "dialog", kCentre, {640, 700});
    box->catchesPointer = true;
    engine::SceneObject* b = box->sceneObject();
    Txt(b, "Title", kCentre, {560, 80}, {0, 260}, 46, Ink(night))->text =
        cn ? "您的隐私" : "Your privacy";
    Txt(b, "Body", kCentre, {540, 300}, {0, 60}, 28, SoftInk(night))->text =
        cn ? "可以为您挑选个性化的广告吗？可以统计游戏的使用情况以改进游戏吗？\n"
             "您随时可以在设置中更改。"
           : "May the ads you see be chosen for you, and may we measure how the game is "
             "played to make it better?\nYou can change this in Settings at any time.";
    // The button actions run long after this function has returned, so they copy a pointer to the
    // world and do not hold a reference to the local parameter.
    engine::World* w = &world;
    PillButton(b, "Allow", "ui/button_gold", {0, -140}, {420, 96}, engine::Color::White(), [w] {
        Choose(*w, true);
    })->text = cn ? "允许" : "Allow";
    PillButton(b, "Refuse", "ui/" + ThemePrefix(night) + "button_alt", {0, -260}, {420, 96},
               Ink(night), [w] { Choose(*w, false); })
        ->text = cn ? "不允许" : "Don't allow";
}

// The canvas is found as the parent of the start panel, even an inactive one. Without a start
// panel the result is null and no consent panel can open.
engine::SceneObject* ScreensCanvas(engine::World& world) {
    engine::SceneObject* start = world.FindIncludingInactive("StartPanel");
    return start ? start->parent() : nullptr;
}

// Takes the first start's panel down when the choice is no longer needed (the server said
// the panel is not needed here); a panel opened from the settings stays until answered.
class ConsentPanelWatch : public engine::ComponentOf<ConsentPanelWatch> {
  public:
    // Stays false unless PlaceConsentPanel sets it, and while false this component does nothing.
    bool firstStart = false;
    void Update() override {
        if (firstStart && !Consent::NeedsAnswer()) world().Destroy(sceneObject());
    }
};

// The settings' line of the choice in force, kept up to date while it shows.
class ConsentEntry : public engine::ComponentOf<ConsentEntry> {
  public:
    engine::Handle<engine::Text> label;
    void Update() override {
        engine::Text* t = label.Get();
        if (!t) return;
        const std::string text = ChoiceText(Consent::Current());
        // Assigns only when the wording differs, so an unchanged choice does not touch the label
        // on each update.
        if (t->text != text) t->text = text;
    }
};
}  // namespace

bool PlaceConsentPanel(engine::World& world) {
    // Announces the question to Consent before asking whether an answer is needed; keep this
    // order.
    Consent::WillAsk();
    if (!Consent::NeedsAnswer()) return false;
    OpenConsentPanel(world);
    engine::SceneObject* panel = world.FindIncludingInactive(kPanel);
    if (panel) panel->Attach<ConsentPanelWatch>()->firstStart = true;
    // Looks at the panel itself, so the result is false when an answer is needed but there was no
    // canvas to put the panel on.
    return panel != nullptr;
}

void OpenConsentPanel(engine::World& world) {
    engine::SceneObject* canvas = ScreensCanvas(world);
    // The search includes inactive objects, so a hidden panel also prevents a second one with the
    // same name, which Choose would not be able to tell apart.
    if (!canvas || world.FindIncludingInactive(kPanel)) return;
    Build(world, canvas);
}

void AddConsentSettingsEntry(engine::SceneObject* settingsPanel) {
    engine::World* w = &settingsPanel->world();
    const bool night = DataManager::ConstData::GameGlobal::instance().IsNight();
    engine::Text* text =
        PillButton(settingsPanel, kEntry, "ui/" + ThemePrefix(night) + "button_alt", {0, -430},
                   {620, 80}, Ink(night), [w] { OpenConsentPanel(*w); });
    text->fontSize = 24;
    text->text = ChoiceText(Consent::Current());
    // Depends on PillButton naming its object kEntry directly under the settings panel. The label
    // is held by handle, and ConsentEntry skips its update once the text is gone.
    settingsPanel->FindChild(kEntry)->Attach<ConsentEntry>()->label =
        text->HandleOf<engine::Text>();
}

}  // namespace UIManager
