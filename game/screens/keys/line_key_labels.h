#pragma once
// The keys of a line board in play: digit k picks the k-th node the stroke can go to next (or,
// before it starts, start from), Tab and Shift+Tab walk a highlighted choice round them and
// Return or Space take it. Each pick is a touch on that node. While the player uses the keys, a
// small numbered disc beside each choice says which digit picks it, and a halo marks the node
// the stroke ends on; a touch takes them away, as it takes the focus ring.
#include <string>
#include <vector>

#include "game/play/line_key_picks.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace engine {
class World;
class SceneObject;
}  // namespace engine

namespace CtrlManager {
class ClickManager;
class TeachManager;
}  // namespace CtrlManager

namespace UIManager {

class LineKeyLabels : public engine::ComponentOf<LineKeyLabels> {
  public:
    void Update() override;
    void AfterUpdate() override;

    // True when the key meant something on the board.
    bool HandleKey(const std::string& key);

    // State, for tests: whether the labels are up, the highlighted choice (-1: none), the
    // label objects (the first choices.size() of them shown, in choice order) and the halo.
    bool shown() const { return shown_; }
    int highlighted() const { return highlighted_; }
    const std::vector<engine::Handle<engine::SceneObject>>& labels() const { return labels_; }
    engine::SceneObject* strokeEndMark() const { return endMark_.Get(); }

  private:
    // The line board in play that the keys pick on: a level's, or a lesson's.
    struct Board {
        CtrlManager::ClickManager* play = nullptr;
        CtrlManager::TeachManager* lesson = nullptr;
        CtrlManager::LineBoardParts parts;
        explicit operator bool() const { return play || lesson; }
        std::vector<engine::SceneObject*> Choices() const;
        engine::SceneObject* StrokeEnd() const;
        void Pick(engine::SceneObject* node) const;
    };
    Board BoardInPlay();
    engine::SceneObject* Label(std::size_t k);
    void MarkStrokeEnd(engine::SceneObject* node);
    void Place(engine::SceneObject* label, engine::SceneObject* node,
               const CtrlManager::LineBoardParts& parts, std::size_t k) const;

    bool shown_ = false;
    int highlighted_ = -1;
    engine::Handle<CtrlManager::ClickManager> play_;
    engine::Handle<CtrlManager::TeachManager> lesson_;
    engine::Handle<GameClass::TotalLineNode> nodes_;  // the holders of the board found with them
    engine::Handle<GameClass::TotalLineLine> lines_;
    std::vector<engine::SceneObject*> choices_;  // as last laid out
    std::vector<engine::Handle<engine::SceneObject>> labels_;
    engine::Handle<engine::SceneObject> endMark_;
};

// The key on a line board in play, if it means something there; false otherwise (the key
// keeps its other meanings).
bool HandleLinePickKey(engine::World& world, const std::string& key);

}  // namespace UIManager
