#pragma once
// Tweens of a scene object's transform. Each reads its start when it starts, is linked to the
// object (killed once it is destroyed) and belongs to the object's world. A null object gives
// a tween that has already stopped.
#include <memory>

#include "platform/core/math.h"
#include "platform/tween/value_tween.h"

namespace engine {
class SceneObject;
}

namespace engine::tweens {

// Position in the world, or only its x or y.
std::shared_ptr<ValueTween<Vec3>> Move(SceneObject* object, Vec3 to, float duration);
std::shared_ptr<ValueTween<float>> MoveX(SceneObject* object, float x, float duration);
std::shared_ptr<ValueTween<float>> MoveY(SceneObject* object, float y, float duration);
// Position relative to the parent, or only its x or y.
std::shared_ptr<ValueTween<Vec3>> LocalMove(SceneObject* object, Vec3 to, float duration);
std::shared_ptr<ValueTween<float>> LocalMoveX(SceneObject* object, float x, float duration);
std::shared_ptr<ValueTween<float>> LocalMoveY(SceneObject* object, float y, float duration);
// Local scale, to a vector or to the same factor on every axis.
std::shared_ptr<ValueTween<Vec3>> Scale(SceneObject* object, Vec3 to, float duration);
std::shared_ptr<ValueTween<Vec3>> Scale(SceneObject* object, float to, float duration);
// Rotation about the screen axis in degrees, in the world or relative to the parent.
std::shared_ptr<ValueTween<float>> Rotate(SceneObject* object, float degrees, float duration);
std::shared_ptr<ValueTween<float>> LocalRotate(SceneObject* object, float degrees, float duration);

}  // namespace engine::tweens
