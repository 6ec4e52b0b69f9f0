#include "platform/input/input.h"

#include <algorithm>

namespace engine {

void Input::InjectDown(int fingerId, Vec2 p) {
    pending_.push_back({Kind::Down, fingerId, p});
}
void Input::InjectMove(int fingerId, Vec2 p) {
    pending_.push_back({Kind::Move, fingerId, p});
}
void Input::InjectUp(int fingerId) {
    pending_.push_back({Kind::Up, fingerId, {}});
}
void Input::InjectCancel(int fingerId) {
    pending_.push_back({Kind::Cancel, fingerId, {}});
}

Touch* Input::FindTouch(int fingerId) {
    for (auto& t : touches_)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

void Input::BeginFrame() {
    // Fingers lifted last frame are gone; the others are stationary until an event says otherwise.
    std::erase_if(touches_, [](const Touch& t) {
        return t.phase == FingerStage::Up || t.phase == FingerStage::Lost;
    });
    for (auto& t : touches_) {
        t.phase = FingerStage::Still;
        t.travel = {};
        t.samples.clear();
    }

    std::vector<int> changed;  // fingers whose phase this frame is settled
    auto settled = [&](int id) {
        return std::find(changed.begin(), changed.end(), id) != changed.end();
    };
    std::deque<Event> later;
    while (!pending_.empty()) {
        Event e = pending_.front();
        pending_.pop_front();
        if (settled(e.fingerId) && e.kind != Kind::Move) {
            later.push_back(e);
            // Keep the order of this finger's later events.
            while (!pending_.empty()) {
                later.push_back(pending_.front());
                pending_.pop_front();
            }
            break;
        }
        Touch* t = FindTouch(e.fingerId);
        switch (e.kind) {
            case Kind::Down:
                if (t) {  // a second down for a finger that is down: treat as a move
                    t->travel = e.position - t->position;
                    t->position = e.position;
                    t->phase = FingerStage::Moving;
                    t->samples.push_back(e.position);
                } else {
                    touches_.push_back(
                        {e.fingerId, e.position, {}, FingerStage::Down, {e.position}});
                }
                changed.push_back(e.fingerId);
                break;
            case Kind::Move:
                if (!t) break;
                if (settled(e.fingerId) && t->phase != FingerStage::Moving) {
                    // Began this frame: a move in the same frame updates the position and adds
                    // its sample after the one it went down at.
                    t->position = e.position;
                    t->samples.push_back(e.position);
                    break;
                }
                if (!(e.position == t->position)) {
                    t->travel = t->travel + (e.position - t->position);
                    t->position = e.position;
                    t->phase = FingerStage::Moving;
                    t->samples.push_back(e.position);
                    if (!settled(e.fingerId)) changed.push_back(e.fingerId);
                }
                break;
            case Kind::Up:
            case Kind::Cancel:
                if (!t) break;
                t->phase = e.kind == Kind::Up ? FingerStage::Up : FingerStage::Lost;
                changed.push_back(e.fingerId);
                break;
        }
    }
    pending_ = std::move(later);
}

}  // namespace engine
