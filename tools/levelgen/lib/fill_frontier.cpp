// The exact fill count: a frontier dynamic programme over the rows of the board's bounding
// box, turned so that rows run along its narrower side.
#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "tools/levelgen/lib/fill_solver.h"

namespace levelgen {
namespace {

// Frontier state: 2 bits per slot (0 none, 1 opening end, 2 closing end, 3 end whose other
// end is a path terminal), slots 0..width, and the top bit for "the free end is placed".
// Width 30 needs 62 bits for its 31 slots, which is where the packing stops.
using State = std::uint64_t;
// About 60 bytes a state in the two tables: 1.5 M states keep a count near 200 MB.
constexpr size_t kMaxFrontierStates = 1'500'000;
constexpr State kEndUsedBit = State{1} << 63;

int Slot(State s, int k) {
    return static_cast<int>((s >> (2 * k)) & 3u);
}
State SetSlot(State s, int k, int v) {
    return (s & ~(State{3} << (2 * k))) | (static_cast<State>(v) << (2 * k));
}
int MatchOf(State s, int k, int slots) {
    const int v = Slot(s, k);
    int depth = 0;
    if (v == 1) {
        for (int j = k; j < slots; ++j) {
            const int x = Slot(s, j);
            if (x == 1) ++depth;
            if (x == 2 && --depth == 0) return j;
        }
    } else if (v == 2) {
        for (int j = k; j >= 0; --j) {
            const int x = Slot(s, j);
            if (x == 2) ++depth;
            if (x == 1 && --depth == 0) return j;
        }
    }
    return -1;
}

// The board's cells in their bounding box, transposed when that makes the rows shorter.
struct Frame {
    int rows = 0, cols = 0;
    std::vector<char> cell;  // rows x cols
    int start = -1;          // index into cell

    bool At(int r, int c) const {
        return r < rows && c < cols && cell[static_cast<size_t>(r * cols + c)] != 0;
    }
};

Frame FrameOf(const FillBoard& board, int startPos) {
    const int w = board.Width();
    int top = w, bottom = -1, left = w, right = -1;
    for (int c = 0; c < board.CellCount(); ++c) {
        const int p = board.PositionOf(c);
        top = std::min(top, p / w);
        bottom = std::max(bottom, p / w);
        left = std::min(left, p % w);
        right = std::max(right, p % w);
    }
    const int height = bottom - top + 1, width = right - left + 1;
    const bool turn = width > height;
    Frame f;
    f.rows = turn ? width : height;
    f.cols = turn ? height : width;
    f.cell.assign(static_cast<size_t>(f.rows * f.cols), 0);
    const auto local = [&](int p) {
        const int r = p / w - top, c = p % w - left;
        return turn ? c * f.cols + r : r * f.cols + c;
    };
    for (int c = 0; c < board.CellCount(); ++c)
        f.cell[static_cast<size_t>(local(board.PositionOf(c)))] = 1;
    f.start = local(startPos);
    return f;
}

}  // namespace

int CountFillSolutionsExact(const FillBoard& board, int startPos, int cap) {
    if (board.CellAt(startPos) < 0 || cap <= 0) return 0;
    if (board.CellCount() == 1) return 1;
    const Frame f = FrameOf(board, startPos);
    if (f.cols > kMaxExactFillWidth) return -1;
    const int w = f.cols;
    const int slots = w + 1;
    const State plugMask = (State{1} << (2 * slots)) - 1;
    int lastPos = -1;
    for (int p = 0; p < f.rows * w; ++p)
        if (f.cell[static_cast<size_t>(p)]) lastPos = p;
    const auto limit = static_cast<std::uint32_t>(cap);
    const auto add = [limit](std::uint32_t a, std::uint32_t b) {
        return a >= limit - std::min(limit, b) ? limit : a + b;
    };

    std::unordered_map<State, std::uint32_t> cur{{State{0}, 1u}}, next;
    std::uint32_t result = 0;
    for (int pos = 0; pos < f.rows * w; ++pos) {
        const int r = pos / w, c = pos % w;
        if (c == 0 && pos > 0) {
            // New row: the slots move one place to the right and the left slot starts empty.
            next.clear();
            for (const auto& [s, n] : cur) {
                if (Slot(s, w) != 0) continue;
                const State plugs = ((s & ~kEndUsedBit) << 2) & plugMask;
                auto& e = next[plugs | (s & kEndUsedBit)];
                e = add(e, n);
            }
            cur.swap(next);
        }
        next.clear();
        const bool cell = f.At(r, c);
        const bool canRight = f.At(r, c + 1);
        const bool canDown = f.At(r + 1, c);
        // Named references, not structured bindings: the lambdas below capture them, which
        // the page's compiler (clang 14) does not allow for bindings.
        for (const auto& entry : cur) {
            const auto& s = entry.first;
            const auto& n = entry.second;
            const int left = Slot(s, c), up = Slot(s, c + 1);
            // clang 14 cannot capture a structured binding in a lambda; capture a plain name.
            const auto& ways = n;
            const auto emit = [&](State t) {
                auto& e = next[t];
                e = add(e, ways);
            };
            if (!cell) {
                if (left == 0 && up == 0) emit(s);
                continue;
            }
            const int in = (left != 0) + (up != 0);
            const State base = SetSlot(SetSlot(s, c, 0), c + 1, 0);
            const bool othersEmpty = (base & ~kEndUsedBit) == 0;
            // Degree 2: an inner cell of the path.
            if (pos != f.start) {
                if (in == 0 && canRight && canDown) emit(SetSlot(SetSlot(base, c, 1), c + 1, 2));
                if (in == 1) {
                    const int x = left ? left : up;
                    if (canDown) emit(SetSlot(base, c, x));
                    if (canRight) emit(SetSlot(base, c + 1, x));
                }
                if (in == 2) {
                    if (left == 3 && up == 3) {
                        if (pos == lastPos && othersEmpty) result = add(result, n);
                    } else if (left == 3 || up == 3) {
                        const int other = left == 3 ? c + 1 : c;
                        const int m = MatchOf(s, other, slots);
                        if (m >= 0) emit(SetSlot(base, m, 3));
                    } else if (left == 1 && up == 2) {
                        // would close a loop
                    } else if (left == 2 && up == 1) {
                        emit(base);
                    } else if (left == 1 && up == 1) {
                        const int m = MatchOf(s, c + 1, slots);
                        if (m >= 0) emit(SetSlot(base, m, 1));
                    } else if (left == 2 && up == 2) {
                        const int m = MatchOf(s, c, slots);
                        if (m >= 0) emit(SetSlot(base, m, 2));
                    }
                }
            }
            // Degree 1: the start cell, or the free end if it is not placed yet.
            const bool mayEnd = pos == f.start || !(s & kEndUsedBit);
            if (!mayEnd) continue;
            const State tb = pos == f.start ? base : (base | kEndUsedBit);
            if (in == 0) {
                if (canDown) emit(SetSlot(tb, c, 3));
                if (canRight) emit(SetSlot(tb, c + 1, 3));
            } else if (in == 1) {
                const int x = left ? left : up;
                if (x == 3) {
                    if (pos == lastPos && othersEmpty) result = add(result, n);
                } else {
                    const int m = MatchOf(s, left ? c : c + 1, slots);
                    if (m >= 0) emit(SetSlot(tb, m, 3));
                }
            }
        }
        cur.swap(next);
        // Past this many states the tables would outgrow the memory a count may take.
        if (cur.size() > kMaxFrontierStates) return -1;
    }
    return static_cast<int>(result);
}

}  // namespace levelgen
