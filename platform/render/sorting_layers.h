#pragma once
// Sorting layers of world drawing, lowest first. Renderers draw by sorting layer, then by
// sorting order, then in creation order.
namespace engine {

inline constexpr int kSortingLayerBackground = -1;  // the edges of a line board, for example
inline constexpr int kSortingLayerDefault = 0;

}  // namespace engine
