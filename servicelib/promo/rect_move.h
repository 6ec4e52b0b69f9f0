#pragma once
// The scroll position of a paged carousel in 16.16 fixed point (the upper 16 bits are whole
// pixels): where the first page is, where it glides to, and which page a release picks.
// Page n sits at offset -n x step; a drag to the left lowers x and moves to later pages.
namespace VantorLib {

class RectMove {
  public:
    static constexpr int SELECT_MAX = 650;  // largest glide per frame before the quarter step
    static constexpr int One = 1 << 16;

    int x = 0;       // 16.16
    int x_v = 0;     // pixels moved by the last drag step (flick speed)
    int x_aim = 0;   // 16.16
    int x_step = 0;  // pixels between pages
    int x_num_max = 0;
    bool loop = false;

    // Aims at page num (not beyond num_max) and starts half a step before it, to glide in.
    void XMoveSet(int num, int num_max, int step, bool isLoop);
    // Jumps to the target.
    void XMoveInto() { x = x_aim; }
    // One frame of gliding: a quarter of the way, at most SELECT_MAX pixels before the quarter.
    void XMoveUpdate();
    // The release: one page on or back when the drag went far or fast enough.
    void XMoveUp();
    // A drag step of x_derta pixels (positive to the left).
    void XMoveMove(int x_derta);

    int WholePixels() const { return x >> 16; }
};

}  // namespace VantorLib
