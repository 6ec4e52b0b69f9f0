#pragma once
// The maker's promotions in the game: the more-games list panel ("MoreGameUI") over the
// screens, opened by the setting panel's more-games button when a list has been built (else
// that button opens the store's developer page); and, when a server is set, the list's
// download at start and a promotion GIF ("PromoGif") playing on the start panel.
namespace engine {
class Image;
class SceneObject;
class World;
}  // namespace engine

namespace UIManager {

// Builds the list panel (hidden) and, with a server set, starts the list's download and the
// promotion GIFs. A list stored by an earlier run is built at once.
void PlacePromotions(engine::World& world);

// The promotion GIF's place on the start panel (hidden until a GIF is ready to play).
engine::Image* PlacePromoGifDisplay(engine::SceneObject* startPanel);

// The more-games button: the list panel when it has rows, else the store's developer page.
void OpenMoreGames(engine::World& world);

}  // namespace UIManager
