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
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (auto& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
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
                    t->deltaPosition = e.position - t->position;
                    t->position = e.position;
                    t->phase = TouchPhase::Moved;
                    t->samples.push_back(e.position);
                } else {
                    touches_.push_back(
                        {e.fingerId, e.position, {}, TouchPhase::Began, {e.position}});
                }
                changed.push_back(e.fingerId);
                break;
            case Kind::Move:
                if (!t) break;
                if (settled(e.fingerId) && t->phase != TouchPhase::Moved) {
                    // Began this frame: a move in the same frame updates the position and adds
                    // its sample after the one it went down at.
                    t->position = e.position;
                    t->samples.push_back(e.position);
                    break;
                }
                if (!(e.position == t->position)) {
                    t->deltaPosition = t->deltaPosition + (e.position - t->position);
                    t->position = e.position;
                    t->phase = TouchPhase::Moved;
                    t->samples.push_back(e.position);
                    if (!settled(e.fingerId)) changed.push_back(e.fingerId);
                }
                break;
            case Kind::Up:
            case Kind::Cancel:
                if (!t) break;
                t->phase = e.kind == Kind::Up ? TouchPhase::Ended : TouchPhase::Canceled;
                changed.push_back(e.fingerId);
                break;
        }
    }
    pending_ = std::move(later);
}

}  // namespace engine
