#pragma once
// What a board needs from the screens around it: the subscriber of the controller's completion
// event, the hand marker that a lifted finger hides, the teaching panel of the one-way edge,
// twice-drawn edge and reversing node lessons, and the sounds of play. The screen controller
// implements it; a board without one (tests, the headless command) runs with the silent default.
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace CtrlManager {

enum class BoardSound { Link1, Link2, Tip };

class BoardHost {
  public:
    virtual ~BoardHost() = default;
    // Subscribed to the controller's Over when the controller starts.
    virtual void OnGameOver() {}
    // The screen's hand marker, hidden whenever the finger is lifted.
    virtual void HideHand() {}
    // Shows the teaching panel with its first child (one-way edges) or its second (twice-drawn
    // edges) shown and the other hidden.
    virtual void ShowTeachingPanel(bool firstChild, bool secondChild) {
        (void)firstChild;
        (void)secondChild;
    }
    // Shows the teaching panel with only its reversing-node lesson.
    virtual void ShowReversingLesson() {}
    virtual void PlaySound(BoardSound sound) { (void)sound; }
    // A short notice to the player over the board (a hint that has no way on from here).
    virtual void ShowNotice(const std::string& english, const std::string& chinese) {
        (void)english;
        (void)chinese;
    }
    // Whether there is a step taken back that redo can lay again (the redo button shows then).
    virtual void ShowRedo(bool shown) { (void)shown; }
    // A pop-up over the board (the edge lessons) holds its touches while it is open.
    virtual bool HoldsBoardTouches() const { return false; }
};

// The completion event `OnGameOver` of a board controller: a multicast callback list.
using OnGameOver = std::function<void()>;

class GameOverEvent {
  public:
    int Subscribe(OnGameOver fn) {
        handlers_.emplace_back(++lastId_, std::move(fn));
        return lastId_;
    }
    void Unsubscribe(int id) {
        std::erase_if(handlers_, [id](const auto& h) { return h.first == id; });
    }
    void Raise() const {
        const auto handlers = handlers_;  // a handler may unsubscribe
        for (const auto& h : handlers)
            if (h.second) h.second();
    }
    std::size_t size() const { return handlers_.size(); }

  private:
    std::vector<std::pair<int, OnGameOver>> handlers_;
    int lastId_ = 0;
};

}  // namespace CtrlManager
