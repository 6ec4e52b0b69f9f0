#pragma once
// The game as a page: the world, its window (the page's canvas) and the browser's animation
// frames driving it. One world for the life of the page.
namespace engine {
class World;
}

namespace app::web {

// Mounts the saved data, then builds the main scene and hands its frames to the browser.
// Returns at once; the game runs from the browser's event loop.
void StartPage();

// The page's world once the game has started, else nullptr.
engine::World* PageWorld();

// Frames run so far, and the mean time one took on the main thread (milliseconds), over
// the last frames.
int FramesRun();
// Frames drawn so far: only those whose picture changed, and a still one once a second.
long long FramesDrawn();
double MeanFrameMilliseconds();
// Looping sounds (the music) kept until the browser lets sound play, and those started then.
int LoopsKept();
int LoopsStartedPlaying();

}  // namespace app::web
