// The pop-ups and buttons of puzzle codes: the code pop-up over the start panel, and the share
// buttons of the pause and completion panels.
#include "game/screens/builders/screen_builder.h"
#include "game/screens/builders/screen_parts.h"
#include "game/screens/user_interface_manager.h"
#include "platform/ui/image.h"

namespace UIManager {

using namespace parts;
using U = UserInterfaceManager;

namespace build {

// Builds the pop-up for entering a puzzle code, once per theme under a shared "CodePanel" object.
// Text references go to the night and day fields of codeEntry, and its Paste, OpenTyped and Close
// methods answer the buttons, while the "Make" button leads to the board maker's Show. Hiding or
// showing codeEntry.Panel affects both variants at once, so the choice of theme is separate from
// whether the pop-up is open.
void CodePopup(U& u, engine::SceneObject* canvas) {
    engine::SceneObject* panel = Fill(canvas, "CodePanel");
    for (int v = 0; v < 2; ++v) {
        const bool night = v == 0;
        engine::SceneObject* variant = Fill(panel, night ? "Panel_n" : "Panel_d");
        DimOn(variant, night);
        engine::Image* box = Img(variant, "Box", "ui/" + ThemePrefix(night) + "dialog", kCentre,
                                 {600, 540}, {0, -50});
        // The box takes presses that land between its buttons, so they do not reach what lies
        // behind it.
        box->catchesPointer = true;
        engine::SceneObject* b = box->sceneObject();
        (night ? u.codeEntry.TitleTxt : u.codeEntry.TitleTxt_d) =
            Ref(Txt(b, "Title", kCentre, {520, 70}, {0, 150}, 42, Ink(night)));
        // The field: a light strip the typed letters sit on, readable in both themes.
        engine::Image* field =
            Img(b, "Field", "", kCentre, {540, 110}, {0, 50},
                night ? engine::Color{1, 1, 1, 0.12f} : engine::Color{0, 0, 0, 0.06f});
        (night ? u.codeEntry.FieldTxt : u.codeEntry.FieldTxt_d) =
            Ref(Txt(field->sceneObject(), "Code", kCentre, {520, 106}, {0, 0}, 26, Ink(night)));
        (night ? u.codeEntry.MessageTxt : u.codeEntry.MessageTxt_d) =
            Ref(Txt(b, "Message", kCentre, {540, 56}, {0, -40}, 24, Ink(night)));
        (night ? u.codeEntry.PasteTxt : u.codeEntry.PasteTxt_d) = Ref(
            PillButton(b, "Paste", "ui/" + ThemePrefix(night) + "button_alt", {-135, -110},
                       {240, 84}, Ink(night), CallOn(&u, &U::codeEntry, &CodeEntryPanel::Paste)));
        (night ? u.codeEntry.OpenTxt : u.codeEntry.OpenTxt_d) =
            Ref(PillButton(b, "Open", "ui/button", {135, -110}, {240, 84}, engine::Color::White(),
                           CallOn(&u, &U::codeEntry, &CodeEntryPanel::OpenTyped)));
        (night ? u.codeEntry.MakeTxt : u.codeEntry.MakeTxt_d) =
            Ref(PillButton(b, "Make", "ui/button_gold", {0, -200}, {360, 80},
                           engine::Color::White(), CallOn(&u, &U::maker, &BoardMakerPanel::Show)));
        engine::Image* close = Img(b, "Close", "icon/" + ThemePrefix(night) + "close", kTopRight,
                                   {80, 80}, {-50, -50});
        // The close icon is an image with a click handler and sits on the box, so it moves with
        // the box's offset of -50.
        Clicks(close->sceneObject(), CallOn(&u, &U::codeEntry, &CodeEntryPanel::Close));
    }
    u.codeEntry.Panel = Ref(panel);
    // Starts hidden; both variants are left active beneath it, so the theme still has to pick one.
    panel->SetActiveFlag(false);
}

}  // namespace build

}  // namespace UIManager
