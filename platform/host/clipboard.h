#pragma once
// The desktop clipboard, where a window backend offers one: the SDL backend installs its writer
// while its video is running. Without one nothing is copied.
#include <functional>
#include <string>

namespace engine::clipboard {

using Writer = std::function<bool(const std::string& text)>;

// Installs (or, with an empty writer, removes) the clipboard of the running window backend.
void SetWriter(Writer writer);
// Copies the text; false when no clipboard is installed or it refused the text.
bool Copy(const std::string& text);

}  // namespace engine::clipboard
