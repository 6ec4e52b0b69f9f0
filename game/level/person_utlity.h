#pragma once
// Utilities the board and play share: scene objects by component type, deep copies of record
// lists, colours from hexadecimal text, the seconds clock and the stroke helpers.
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include "game/level/const_data_parameter.h"
#include "platform/core/math.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/render/line_view.h"

namespace Help {

class PersonUtlity {
  public:
    using Port = DataManager::ConstData::ConstDataParameter::Port;

    // A new empty scene object in the world (the current world when none is given).
    static engine::SceneObject* CreateObject(engine::World& world, const std::string& name) {
        return world.CreateObject(name);
    }
    static engine::SceneObject* CreateObject(const std::string& name) {
        return CreateObject(*engine::World::Current(), name);
    }
    // The same, carrying a new component of type T.
    template <class T>
    static engine::SceneObject* CreateObject(engine::World& world, const std::string& name) {
        engine::SceneObject* object = world.CreateObject(name);
        object->Attach<T>();
        return object;
    }
    template <class T>
    static engine::SceneObject* CreateObject(const std::string& name) {
        return CreateObject<T>(*engine::World::Current(), name);
    }

    // The first scene object, inactive ones included, that carries a T; or nullptr.
    template <class T>
    static engine::SceneObject* GetSceneObject(const engine::World& world) {
        T* found = GetTheObject<T>(world);
        return found ? found->sceneObject() : nullptr;
    }
    template <class T>
    static engine::SceneObject* GetSceneObject() {
        return GetSceneObject<T>(*engine::World::Current());
    }
    // That object's T itself.
    template <class T>
    static T* GetTheObject(const engine::World& world) {
        return world.FindFirstComponent<T>(true);
    }
    template <class T>
    static T* GetTheObject() {
        const engine::World* world = engine::World::Current();
        return world ? GetTheObject<T>(*world) : nullptr;
    }

    // Replaces assignList by an independent copy of tList, in order.
    template <class T>
    static void AssignData(const std::vector<T>& tList, std::vector<T>& assignList) {
        assignList.clear();
        assignList = std::vector<T>(tList.begin(), tList.end());
    }

    // "RRGGBB" to a colour with alpha 1; empty text gives transparent black. Text that is not
    // six hexadecimal digits is logged and gives transparent black as well.
    static engine::Color String2Color(std::string_view colorStr);
    // Entry colourIndex (clamped to 0..8) of the background colour table: 0 the neutral grey,
    // 1..8 the pack colours.
    static engine::Color BgTableColor(int colourIndex);

    // Whole seconds from 2018-01-01 00:00:00 to the current local time.
    static int GetSecFromSystem();
    // The same for a given local wall-clock time.
    static long long SecondsSince2018(const std::tm& localTime);

    // The two points and both colours of a two-point line.
    static void SetLine(engine::LineView* lineView, engine::Vec3 firstPos, engine::Vec3 secondPos,
                        engine::Color color);
    static void SetLineColor(engine::LineView* lineView, engine::Color color);
    static void SetLinePostion(engine::LineView* lineView, engine::Vec3 firstPos,
                               engine::Vec3 secondPos);
    // Lengthens an axis-parallel segment by half a stroke width at each end, so that
    // consecutive segments meet without a gap at corners.
    static Port SetPortPostion(Port port, float lineWidth);
};

}  // namespace Help
