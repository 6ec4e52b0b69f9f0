#pragma once
// A few promotional GIFs from the shipped data folder sharing one display; plays a random one
// and steps to the next or previous. One instance lives across scene loads.
#include <array>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/ui/image.h"

namespace engine {
class SceneObject;
}

namespace VantorLib {

class GifImage;

class GifPlayManager : public engine::ComponentOf<GifPlayManager> {
  public:
    static inline GifPlayManager* Instance = nullptr;

    engine::Handle<engine::SceneObject> gifImageTemplate;  // carries a GifImage
    engine::Handle<engine::Image> rawImage;
    std::array<std::string, 3> gifNameArr{"Promo/promo_1.gif", "Promo/promo_2.gif",
                                          "Promo/promo_3.gif"};
    std::vector<engine::Handle<engine::SceneObject>> gifList;
    int currGifIndex = -1;

    void Wake() override;
    void Start() override;
    void OnDestroy() override;

    void Play();
    void NextGif();
    void PreGif();
    void Stop();

  private:
    GifImage* Gif(int index) const;
};

}  // namespace VantorLib
