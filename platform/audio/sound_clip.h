#pragma once
// A sound loaded by path; a backend keeps its decoded form in `backendData`.
#include <memory>
#include <string>

namespace engine {

struct SoundClip {
    std::string path;
    std::string file;
    float length = 0;  // seconds; 0 when unknown
    mutable std::shared_ptr<void> backendData;
};

}  // namespace engine
