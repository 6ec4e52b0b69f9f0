#pragma once
// Where the game is drawn inside the window. The game keeps a portrait shape: a window wider
// than the interface's reference shape (750 x 1334) gets bars left and right and the game in the
// middle; a taller window is filled and the interface adapts (AdaptScreen). The world's screen
// size is the size of that game area in drawable pixels.
namespace engine {

inline constexpr float kReferenceWidth = 750.0f;
inline constexpr float kReferenceHeight = 1334.0f;

struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;  // from the top left of the drawable area
    constexpr bool operator==(const PixelRect&) const = default;
};

struct ScreenLayout {
    int drawableWidth = 0;
    int drawableHeight = 0;
    PixelRect viewport;  // the game area
};

ScreenLayout ComputeScreenLayout(int drawableWidth, int drawableHeight);

}  // namespace engine
