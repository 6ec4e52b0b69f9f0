#pragma once
// A line lesson from the keys: the keys number only the move the lesson accepts (before the
// stroke starts, the two ends of the demonstrated edge; after, its other end), and a pick is a
// touch on that node followed by the finger lifting, so the hand goes on to the next edge.
#include <vector>

#include "game/play/line_key_picks.h"

namespace engine {
class GameObject;
}

namespace CtrlManager {

class TeachManager;

// The node objects the keys can pick now, first choice first (empty while the lesson takes
// no touches).
std::vector<engine::GameObject*> LessonKeyChoiceNodes(const TeachManager& lesson,
                                                      const LineBoardParts& board);

// The node the stroke ends on, or nullptr before it starts or while the lesson takes no
// touches.
engine::GameObject* LessonKeyStrokeEnd(const TeachManager& lesson, const LineBoardParts& board);

// True when the board changed.
bool LessonKeyPick(TeachManager& lesson, engine::GameObject* node);

}  // namespace CtrlManager
