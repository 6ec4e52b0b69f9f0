/*
 * Builds the more-games list and the promotion GIF display, feeds them, and decides what the
 * more-games button opens. PlacePromotions is the entry: it builds the hidden panel, has a stored
 * configuration checked at once and then, only with a server configured, starts a download whose
 * callback repeats that check, and sets up the GIF player. From there PromoGifStart polls the
 * player on its updates and starts a GIF once one is ready. OpenMoreGames looks up the panel by
 * name and asks the shared data source for rows at the moment of the press, so its choice follows
 * whatever has been loaded by then.
 */
#include "game/screens/promotions.h"

#include <array>
#include <memory>

#include "game/screens/builders/screen_parts.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/ui/layout_rect.h"
#include "platform/ui/table_view.h"
#include "servicelib/ads/wire/config_server.h"
#include "servicelib/promo/config_download.h"
#include "servicelib/promo/gif_image.h"
#include "servicelib/promo/gif_play_manager.h"
#include "servicelib/promo/more_game.h"
#include "servicelib/promo/more_game_cell.h"
#include "servicelib/promo/more_game_config_download.h"
#include "servicelib/promo/more_game_data_source.h"
#include "servicelib/promo/more_game_table_view_controller.h"

namespace UIManager {

namespace {

using namespace parts;

// Building and both lookups go through this name: PlacePromotions uses it to see that the panel
// exists, OpenMoreGames to find it.
constexpr const char* kPanel = "MoreGameUI";
constexpr const char* kGif = "PromoGif";

// A row: icon on the left, title and subtitle, its number, and an enter button.
engine::SceneObject* CellTemplate(engine::World& world) {
    // The row is made as a template, and its handle becomes the table controller's cell prefab.
    // Child names come from MoreGameCell's constants, so the builder and the component cannot
    // drift apart on them.
    engine::SceneObject* cell = world.CreateTemplate("MoreGameCell");
    cell->Attach<engine::LayoutRect>()->Place(kCentre, {640, 150});
    cell->Attach<VantorLib::MoreGameCell>();
    Img(cell, "Backing", "", kCentre, {640, 140}, {}, engine::Color{1, 1, 1, 0.08f});
    // Offsets here count from the row's left edge, the enter button's from its right edge. Read as
    // centres on a row 640 wide, the icon covers 20 to 130, the titles 145 to 465 and the button
    // 495 to 625, so a wider title has only 30 units before it meets the button.
    Img(cell, VantorLib::MoreGameCell::kIcon, "", {0, 0.5f}, {110, 110}, {75, 0});
    Txt(cell, VantorLib::MoreGameCell::kNumber, {0, 0.5f}, {40, 40}, {12, 45}, 22,
        engine::Color{1, 1, 1, 0.6f});
    Txt(cell, VantorLib::MoreGameCell::kTitle, {0, 0.5f}, {320, 50}, {305, 25}, 34,
        engine::Color::White(), engine::TextPlacement::MiddleLeft);
    Txt(cell, VantorLib::MoreGameCell::kSubTitle, {0, 0.5f}, {320, 60}, {305, -25}, 22,
        engine::Color{1, 1, 1, 0.75f}, engine::TextPlacement::MiddleLeft);
    engine::Image* enter = Img(cell, VantorLib::MoreGameCell::kEnterButton, "", {1, 0.5f},
                               {130, 64}, {-80, 0}, engine::Color{0.95f, 0.55f, 0.2f, 1});
    // The image takes the pointer and the button sits on the same object, so the tinted area is
    // the area to press.
    enter->catchesPointer = true;
    enter->sceneObject()->Attach<engine::Button>();
    Txt(enter->sceneObject(), "Label", kCentre, {130, 64}, {}, 28, engine::Color::White());
    return cell;
}

void BuildListPanel(engine::World& world, engine::SceneObject* canvas) {
    engine::SceneObject* panel = Fill(canvas, kPanel);
    // Opaque, and it keeps the touches off the screens below.
    panel->Attach<engine::Image>()->color = engine::Color{0.13f, 0.15f, 0.20f, 1};
    Txt(panel, "Title", kCentre, {600, 100}, {0, 520}, 52, engine::Color::White())->text =
        "More games";
    engine::SceneObject* list = Node(panel, "List", kCentre, {640, 760}, {0, 20});
    auto* view = list->Attach<engine::TableView>();
    auto* controller = panel->Attach<VantorLib::MoreGameTableViewController>();
    controller->m_cellPrefab = CellTemplate(world)->GetHandle();
    controller->m_tableView = view->HandleOf<engine::TableView>();
    controller->moreGameUI = panel->GetHandle();
    // The close button's action keeps a handle, not the raw pointer, so a press after the
    // controller is gone does nothing.
    engine::Handle<VantorLib::MoreGameTableViewController> handle =
        controller->HandleOf<VantorLib::MoreGameTableViewController>();
    engine::Image* close = Img(panel, "Close", "", kCentre, {300, 90}, {0, -480},
                               engine::Color{0.95f, 0.55f, 0.2f, 1});
    Txt(close->sceneObject(), "Label", kCentre, {300, 90}, {}, 36, engine::Color::White())->text =
        "Close";
    Clicks(close->sceneObject(), [handle] {
        if (auto* c = handle.Get()) c->CloseMoreGame();
    });
    // Hidden once it is wired up. An inactive panel is why the lookups by name use
    // FindIncludingInactive.
    panel->SetActiveFlag(false);
}

// Plays the first GIF that loads, and another that is ready if the one playing fails. The
// display is shown from then on but draws only a frame, never its bare rectangle (while the
// frames of the GIF being shown are decoded).
class PromoGifStart : public engine::ComponentOf<PromoGifStart> {
  public:
    engine::Handle<engine::SceneObject> display;
    void Update() override {
        engine::SceneObject* d = display.Get();
        engine::Image* image = d ? d->Get<engine::Image>() : nullptr;
        if (image) {
            // Alpha follows the sprite: 1 with a frame to draw, 0 without one. The picture is
            // marked changed only when the alpha really differs, so a steady display asks for no
            // redraw from here.
            const float alpha = image->sprite ? 1.0f : 0.0f;
            if (image->color.a != alpha) {
                image->color.a = alpha;
                world().MarkPictureChanged();
            }
        }
        VantorLib::GifPlayManager* player = VantorLib::GifPlayManager::Instance;
        if (!player) return;
        // A current GIF in any state but None ends the update, so a running one is not
        // interrupted. With no valid current GIF, or one back at None, the search below runs again
        // on each update until something is ready.
        if (VantorLib::GifImage* current = Gif(*player, player->currGifIndex))
            if (current->nowState() != VantorLib::GifImage::State::None) return;
        // The lowest ready index wins: with states None, Ready, Ready the GIF at index 1 is
        // played. The index is stored before Play, so the next update checks this GIF as the
        // current one.
        for (std::size_t k = 0; k < player->gifList.size(); ++k) {
            VantorLib::GifImage* gif = Gif(*player, static_cast<int>(k));
            if (!gif || gif->nowState() != VantorLib::GifImage::State::Ready) continue;
            if (d) d->SetActiveFlag(true);
            player->currGifIndex = static_cast<int>(k);
            gif->Play();
            return;
        }
    }

  private:
    // Null for a negative or too large index, for an object that is gone and for one without a
    // GifImage, so callers need only one test.
    static VantorLib::GifImage* Gif(const VantorLib::GifPlayManager& player, int index) {
        if (index < 0 || index >= static_cast<int>(player.gifList.size())) return nullptr;
        engine::SceneObject* o = player.gifList[static_cast<std::size_t>(index)].Get();
        return o ? o->Get<VantorLib::GifImage>() : nullptr;
    }
};

void StartPromoGifs(engine::World& world, engine::SceneObject* startPanel) {
    engine::Image* display = PlacePromoGifDisplay(startPanel);
    engine::SceneObject* gifTemplate = world.CreateTemplate("PromoGifImage");
    // The frames are kept at the size the display is drawn at, not at the GIF's own.
    gifTemplate->Attach<VantorLib::GifImage>();
    engine::SceneObject* holder = world.CreateObject("PromoGifPlayer");
    auto* player = holder->Attach<VantorLib::GifPlayManager>();
    player->gifImageTemplate = gifTemplate->GetHandle();
    player->rawImage = display->HandleOf<engine::Image>();
    // File names count from 1 while the array counts from 0: entry 0 asks for promo1.gif.
    for (std::size_t k = 0; k < player->gifNameArr.size(); ++k)
        player->gifNameArr[k] =
            VantorLib::ConfigServer::Url("utilpro/gif/promo" + std::to_string(k + 1) + ".gif");
    holder->Attach<PromoGifStart>()->display = display->sceneObject()->GetHandle();
}

}  // namespace

engine::Image* PlacePromoGifDisplay(engine::SceneObject* startPanel) {
    // Between the logo and the mode buttons, clear of the daily row and its streak line.
    engine::Image* display = Img(startPanel, kGif, "", kCentre, {260, 130}, {0, 173});
    display->sceneObject()->SetActiveFlag(false);
    return display;
}

void PlacePromotions(engine::World& world) {
    engine::SceneObject* startPanel = world.FindIncludingInactive("StartPanel");
    engine::SceneObject* canvas = startPanel ? startPanel->parent() : nullptr;
    // Without a start panel that has a parent nothing is built. A panel that already exists makes
    // a repeated call do nothing, so there is no second download or GIF player.
    if (!canvas || world.FindIncludingInactive(kPanel)) return;
    BuildListPanel(world, canvas);
    // A list stored by an earlier run is there at once; a downloaded one replaces it next run.
    VantorLib::ConfigDownload::MoreGameConfigCheck(world);
    // With no server the panel and the stored list still work; the download and the GIFs both need
    // its addresses.
    if (!VantorLib::ConfigServer::IsConfigured()) return;
    engine::World* w = &world;
    VantorLib::MoreGameConfigDownload::Create(world)->StartDownload(
        VantorLib::ConfigServer::Url(std::string("utilpro/more/") +
                                     VantorLib::ConfigDownload::configFileName),
        VantorLib::ConfigDownload::configFileName,
        [w](const std::shared_ptr<VantorLib::MoreGameCellInfo>&) {
            // The info handed to the callback is ignored; the same check as at the start is run
            // again instead.
            VantorLib::ConfigDownload::MoreGameConfigCheck(*w);
        });
    StartPromoGifs(world, startPanel);
}

void OpenMoreGames(engine::World& world) {
    engine::SceneObject* panel = world.FindIncludingInactive(kPanel);
    // The panel existing is not enough: with no rows the press falls through to the link below, so
    // an empty list is not opened.
    if (panel && !VantorLib::MoreGameDataSource::instance().cellList.empty()) {
        panel->SetActiveFlag(true);
        return;
    }
    if (VantorLib::MoreGame* more = VantorLib::MoreGame::instance) more->MoreGameLink();
}

}  // namespace UIManager
