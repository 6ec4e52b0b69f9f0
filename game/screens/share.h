#pragma once
// Shares the game's own title and text through the host's share sheet when the device's menu
// key is released. (The share button of the settings panel goes through the services library.)
#include <string>

#include "platform/core/component.h"

namespace UIManager {

class Share : public engine::ComponentOf<Share> {
  public:
    std::string title;
    std::string content;

    void Start() override;
    // The menu key was released in this frame (the window's key listener calls it).
    void MenuKeyReleased();
    void CallShare(const std::string& handline, const std::string& subject,
                   const std::string& text);
};

}  // namespace UIManager
