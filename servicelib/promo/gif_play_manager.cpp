/*
 * Start makes one copy of the template per file name, points them all at the same image and has
 * each begin loading. currGifIndex names the GIF in use: Play draws it at random, and NextGif and
 * PreGif stop the current one before starting its neighbour, since both would write to the one
 * display. Stepping ends at the first and last GIF without wrapping round.
 */
#include "servicelib/promo/gif_play_manager.h"

#include "platform/core/log.h"
#include "platform/core/persistent.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "servicelib/promo/gif_image.h"

namespace VantorLib {

void GifPlayManager::Wake() {
    if (!engine::ClaimPersistentInstance(Instance, this)) return;
}

void GifPlayManager::OnDestroy() {
    // Only the registered instance clears the pointer; a duplicate being destroyed leaves it
    // alone.
    if (Instance == this) Instance = nullptr;
}

void GifPlayManager::Start() {
    engine::SceneObject* prefab = gifImageTemplate.Get();
    if (!prefab || !prefab->Get<GifImage>()) {
        engine::log::Error("--the GIF player has no GIF template");
        return;
    }
    for (const std::string& name : gifNameArr) {
        engine::SceneObject* copy = world().CopyObject(*prefab, sceneObject());
        auto* gif = copy->Get<GifImage>();
        gif->m_rawImage = rawImage;
        gif->SetGifFromUrl(name);
        gifList.push_back(copy->GetHandle());
    }
}

// Null for an index outside the list, such as the initial -1, and for a copy that no longer
// exists.
GifImage* GifPlayManager::Gif(int index) const {
    if (index < 0 || index >= static_cast<int>(gifList.size())) return nullptr;
    engine::SceneObject* object = gifList[static_cast<std::size_t>(index)].Get();
    return object ? object->Get<GifImage>() : nullptr;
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
