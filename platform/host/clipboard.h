#pragma once
// The desktop clipboard, where a window backend offers one: the SDL backend installs its writer
// and reader while its video is running. Without one nothing is copied and nothing pasted.
#include <functional>
#include <optional>
#include <string>

namespace engine::clipboard {

using Writer = std::function<bool(const std::string& text)>;
using Reader = std::function<std::optional<std::string>()>;

// The longest text a paste hands over; a clipboard holds anything, a paste needs a line.
inline constexpr std::size_t kMaxPaste = 4096;

// Installs (or, with an empty writer, removes) the clipboard of the running window backend.
void SetWriter(Writer writer);
void SetReader(Reader reader);
// Copies the text; false when no clipboard is installed or it refused the text.
bool Copy(const std::string& text);
// The clipboard's text, cut to kMaxPaste bytes; nothing when no clipboard is installed or it
// holds no text.
std::optional<std::string> Paste();

}  // namespace engine::clipboard
