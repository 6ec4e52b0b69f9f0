#include "game/screens/promotions.h"

#include <array>
#include <memory>

#include "game/screens/screen_parts.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/table_view.h"
#include "servicelib/ads/config_server.h"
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

constexpr const char* kPanel = "MoreGameUI";
constexpr const char* kGif = "PromoGif";

// A row: icon on the left, title and subtitle, its number, and an enter button.
engine::GameObject* CellTemplate(engine::World& world) {
    engine::GameObject* cell = world.CreateTemplate("MoreGameCell");
    cell->AddComponent<engine::RectTransform>()->Place(kCentre, {640, 150});
    cell->AddComponent<VantorLib::MoreGameCell>();
    Img(cell, "Backing", "", kCentre, {640, 140}, {}, engine::Color{1, 1, 1, 0.08f});
    Img(cell, VantorLib::MoreGameCell::kIcon, "", {0, 0.5f}, {110, 110}, {75, 0});
    Txt(cell, VantorLib::MoreGameCell::kNumber, {0, 0.5f}, {40, 40}, {12, 45}, 22,
        engine::Color{1, 1, 1, 0.6f});
    Txt(cell, VantorLib::MoreGameCell::kTitle, {0, 0.5f}, {320, 50}, {305, 25}, 34,
        engine::Color::White(), engine::TextAnchor::MiddleLeft);
    Txt(cell, VantorLib::MoreGameCell::kSubTitle, {0, 0.5f}, {320, 60}, {305, -25}, 22,
        engine::Color{1, 1, 1, 0.75f}, engine::TextAnchor::MiddleLeft);
    engine::Image* enter = Img(cell, VantorLib::MoreGameCell::kEnterButton, "", {1, 0.5f},
                               {130, 64}, {-80, 0}, engine::Color{0.95f, 0.55f, 0.2f, 1});
    enter->raycastTarget = true;
    enter->gameObject()->AddComponent<engine::Button>();
    Txt(enter->gameObject(), "Label", kCentre, {130, 64}, {}, 28, engine::Color::White());
    return cell;
}

void BuildListPanel(engine::World& world, engine::GameObject* canvas) {
    engine::GameObject* panel = Fill(canvas, kPanel);
    // Opaque, and it keeps the touches off the screens below.
    panel->AddComponent<engine::Image>()->color = engine::Color{0.13f, 0.15f, 0.20f, 1};
    Txt(panel, "Title", kCentre, {600, 100}, {0, 520}, 52, engine::Color::White())->text =
        "More games";
    engine::GameObject* list = Node(panel, "List", kCentre, {640, 760}, {0, 20});
    auto* view = list->AddComponent<engine::TableView>();
    auto* controller = panel->AddComponent<VantorLib::MoreGameTableViewController>();
    controller->m_cellPrefab = CellTemplate(world)->GetHandle();
    controller->m_tableView = view->HandleOf<engine::TableView>();
    controller->moreGameUI = panel->GetHandle();
    engine::Handle<VantorLib::MoreGameTableViewController> handle =
        controller->HandleOf<VantorLib::MoreGameTableViewController>();
    engine::Image* close = Img(panel, "Close", "", kCentre, {300, 90}, {0, -480},
                               engine::Color{0.95f, 0.55f, 0.2f, 1});
    Txt(close->gameObject(), "Label", kCentre, {300, 90}, {}, 36, engine::Color::White())->text =
        "Close";
    Clicks(close->gameObject(), [handle] {
        if (auto* c = handle.Get()) c->CloseMoreGame();
    });
    panel->SetActive(false);
}

// Plays the first GIF that loads and shows its display only then.
class PromoGifStart : public engine::ComponentOf<PromoGifStart> {
  public:
    engine::Handle<engine::GameObject> display;
    void Update() override {
        VantorLib::GifPlayManager* player = VantorLib::GifPlayManager::Instance;
        if (played_ || !player) return;
        for (std::size_t k = 0; k < player->gifList.size(); ++k) {
            engine::GameObject* o = player->gifList[k].Get();
            auto* gif = o ? o->GetComponent<VantorLib::GifImage>() : nullptr;
            if (!gif || gif->nowState() != VantorLib::GifImage::State::Ready) continue;
            if (engine::GameObject* d = display.Get()) d->SetActive(true);
            player->currGifIndex = static_cast<int>(k);
            gif->Play();
            played_ = true;
            return;
        }
    }

  private:
    bool played_ = false;
};

void StartPromoGifs(engine::World& world, engine::GameObject* startPanel) {
    engine::Image* display = Img(startPanel, kGif, "", kCentre, {260, 130}, {0, -345});
    display->gameObject()->SetActive(false);
    engine::GameObject* gifTemplate = world.CreateTemplate("PromoGifImage");
    gifTemplate->AddComponent<VantorLib::GifImage>();
    engine::GameObject* holder = world.CreateObject("PromoGifPlayer");
    auto* player = holder->AddComponent<VantorLib::GifPlayManager>();
    player->gifImageTemplate = gifTemplate->GetHandle();
    player->rawImage = display->HandleOf<engine::Image>();
    for (std::size_t k = 0; k < player->gifNameArr.size(); ++k)
        player->gifNameArr[k] =
            VantorLib::ConfigServer::Url("utilpro/gif/promo" + std::to_string(k + 1) + ".gif");
    holder->AddComponent<PromoGifStart>()->display = display->gameObject()->GetHandle();
}

}  // namespace

void PlacePromotions(engine::World& world) {
    engine::GameObject* startPanel = world.FindIncludingInactive("StartPanel");
    engine::GameObject* canvas = startPanel ? startPanel->parent() : nullptr;
    if (!canvas || world.FindIncludingInactive(kPanel)) return;
    BuildListPanel(world, canvas);
    // A list stored by an earlier run is there at once; a downloaded one replaces it next run.
    VantorLib::ConfigDownload::MoreGameConfigCheck(world);
    if (!VantorLib::ConfigServer::IsConfigured()) return;
    engine::World* w = &world;
    VantorLib::MoreGameConfigDownload::Create(world)->StartDownload(
        VantorLib::ConfigServer::Url(std::string("utilpro/more/") +
                                     VantorLib::ConfigDownload::configFileName),
        VantorLib::ConfigDownload::configFileName,
        [w](const std::shared_ptr<VantorLib::MoreGameCellInfo>&) {
            VantorLib::ConfigDownload::MoreGameConfigCheck(*w);
        });
    StartPromoGifs(world, startPanel);
}

void OpenMoreGames(engine::World& world) {
    engine::GameObject* panel = world.FindIncludingInactive(kPanel);
    if (panel && !VantorLib::MoreGameDataSource::instance().cellList.empty()) {
        panel->SetActive(true);
        return;
    }
    if (VantorLib::MoreGame* more = VantorLib::MoreGame::instance) more->MoreGameLink();
}

}  // namespace UIManager
