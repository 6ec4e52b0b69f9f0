/*
 * Keeps one process-wide writer and reader, which the setters replace and each copy or paste looks
 * up afresh.
 */
#include "platform/host/clipboard.h"

#include <utility>

namespace engine::clipboard {

namespace {
// Built empty on first use, so Copy before any SetWriter returns false.
Writer& InstalledWriter() {
    static Writer writer;
    return writer;
}
Reader& InstalledReader() {
    static Reader reader;
    return reader;
}
}  // namespace

void SetWriter(Writer writer) {
    InstalledWriter() = std::move(writer);
}

void SetReader(Reader reader) {
    InstalledReader() = std::move(reader);
}

bool Copy(const std::string& text) {
    return InstalledWriter() && InstalledWriter()(text);
}

std::optional<std::string> Paste() {
    if (!InstalledReader()) return std::nullopt;
    std::optional<std::string> text = InstalledReader()();
    // Without the size test, resize would pad shorter text with zero bytes.
    if (text && text->size() > kMaxPaste) text->resize(kMaxPaste);
    return text;
}

}  // namespace engine::clipboard
