#include "servicelib/promo/gif_play_manager.h"

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/persistent.h"
#include "platform/core/world.h"
#include "servicelib/promo/gif_image.h"

namespace VantorLib {

void GifPlayManager::Awake() {
    if (!engine::ClaimPersistentInstance(Instance, this)) return;
}

void GifPlayManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void GifPlayManager::Start() {
    engine::GameObject* prefab = gifImageTemplate.Get();
    if (!prefab || !prefab->GetComponent<GifImage>()) {
        engine::log::Error("--the GIF player has no GIF template");
        return;
    }
    for (const std::string& name : gifNameArr) {
        engine::GameObject* copy = world().Instantiate(*prefab, gameObject());
        auto* gif = copy->GetComponent<GifImage>();
        gif->m_rawImage = rawImage;
        gif->SetGifFromUrl(name);
        gifList.push_back(copy->GetHandle());
    }
}

GifImage* GifPlayManager::Gif(int index) const {
    if (index < 0 || index >= static_cast<int>(gifList.size())) return nullptr;
    engine::GameObject* object = gifList[static_cast<std::size_t>(index)].Get();
    return object ? object->GetComponent<GifImage>() : nullptr;
}

void GifPlayManager::Play() {
    if (gifList.empty()) return;
    currGifIndex = world().random().Range(0, static_cast<int>(gifList.size()));
    if (GifImage* gif = Gif(currGifIndex)) gif->Play();
}

void GifPlayManager::NextGif() {
    GifImage* current = Gif(currGifIndex);
    if (!current || currGifIndex >= static_cast<int>(gifList.size()) - 1) return;
    current->Stop();
    ++currGifIndex;
    if (GifImage* gif = Gif(currGifIndex)) gif->Play();
}

void GifPlayManager::PreGif() {
    if (currGifIndex <= 0) return;
    if (GifImage* current = Gif(currGifIndex)) current->Stop();
    --currGifIndex;
    if (GifImage* gif = Gif(currGifIndex)) gif->Play();
}

void GifPlayManager::Stop() {
    GifImage* current = Gif(currGifIndex);
    if (current && current->nowState() == GifImage::State::Playing) current->Stop();
}

}  // namespace VantorLib
