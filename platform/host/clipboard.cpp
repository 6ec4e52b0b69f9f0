/*
 * Passes text to one process-wide writer function, which is empty until SetWriter installs one.
 */
#include "platform/host/clipboard.h"

#include <utility>

namespace engine::clipboard {

namespace {
Writer& Installed() {
    static Writer writer;
    return writer;
}
}  // namespace

void SetWriter(Writer writer) {
    Installed() = std::move(writer);
}

bool Copy(const std::string& text) {
    // The test comes first because calling an empty std::function throws.
    return Installed() && Installed()(text);
}

}  // namespace engine::clipboard
