/*
 * Pumps the host and then delivers the queued ad events once per frame, from one object kept
 * across scene loads. Ensure reuses the live pump of the given world or creates one, Wake claims
 * the shared pointer, and OnDestroy releases it.
 */
#include "servicelib/ads/bridges/host_pump.h"

#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/host/host_activity.h"
#include "servicelib/ads/bridges/android_plugin_callback.h"

namespace VantorLib {

HostPump* HostPump::Ensure(engine::World& world) {
    if (instance && !instance->IsDestroyed() && &instance->world() == &world) return instance;
    return world.CreateObject("VantorHostPump")->Attach<HostPump>();
}

void HostPump::Wake() {
    if (instance && instance != this && !instance->IsDestroyed() &&
        &instance->world() == &world()) {
        world().Destroy(sceneObject());
        return;
    }
    instance = this;
    world().KeepAcrossSceneLoads(sceneObject());
}

void HostPump::Update() {
    if (instance != this) return;
    engine::HostActivity::Current().Pump();
    AndroidPluginCallback::instance().DeliverQueued();
}

void HostPump::OnDestroy() {
    // The end of a surplus copy must not clear the surviving pump's pointer.
    if (instance == this) instance = nullptr;
}

}  // namespace VantorLib
