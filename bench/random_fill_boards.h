#pragma once
// Fixed, seeded sets of random fill boards for benchmarks: on a side-w grid a path through
// every cell is shuffled by backbite moves, then cut short at a random length, so the cells it
// no longer reaches are the board's holes. The start is the path's first cell, so such a board
// has at least that solution. RandomFillBoards keeps the older set (sides 5 to 16, 55 to 100 %
// of the cells kept); RandomFillSet spans sides 5 to 30 with 0 to 40 % holes, and one board in
// five has two cells of opposite colours taken out of the middle of its path (many of those
// have no solution, and the colours do not say so).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

#include "tools/levelgen/lib/fill_rules.h"

namespace bench {

struct RandomFillBoard {
    int width = 0;
    bool planted = true;    // false: cells were taken out of the path, which may leave none
    std::vector<int> path;  // positions; the board's cells, from the start
    levelgen::FillBoard Board() const { return levelgen::FillBoard(width, path); }
    int Start() const { return path.front(); }
};

inline std::vector<int> BackbitePath(int w, std::mt19937_64& rng) {
    std::vector<int> p;
    for (int r = 0; r < w; ++r)
        for (int k = 0; k < w; ++k) p.push_back(r * w + (r % 2 == 0 ? k : w - 1 - k));
    std::vector<int> at(static_cast<size_t>(w * w));
    const auto index = [&] {
        for (int i = 0; i < w * w; ++i) at[static_cast<size_t>(p[static_cast<size_t>(i)])] = i;
    };
    index();
    const int moves = 20 * w * w;
    for (int m = 0; m < moves; ++m) {
        // Backbite: join an end to a grid neighbour on the path and reverse the part between.
        if (rng() % 2) {
            std::reverse(p.begin(), p.end());
            index();
        }
        const int end = p.back();
        const int r = end / w, c = end % w;
        const int dr[4] = {-1, 1, 0, 0}, dc[4] = {0, 0, -1, 1};
        const int k = static_cast<int>(rng() % 4);
        const int nr = r + dr[k], nc = c + dc[k];
        if (nr < 0 || nc < 0 || nr >= w || nc >= w) continue;
        const int i = at[static_cast<size_t>(nr * w + nc)];
        if (i == w * w - 2) continue;  // already the end's neighbour on the path
        std::reverse(p.begin() + i + 1, p.end());
        for (int j = i + 1; j < w * w; ++j) at[static_cast<size_t>(p[static_cast<size_t>(j)])] = j;
    }
    return p;
}

// The set: count boards, sides spread evenly over 5..16, the same for a given seed.
inline std::vector<RandomFillBoard> RandomFillBoards(int count, std::uint64_t seed) {
    std::mt19937_64 rng(seed);
    std::vector<RandomFillBoard> out;
    for (int i = 0; i < count; ++i) {
        RandomFillBoard b;
        b.width = 5 + i % 12;
        std::vector<int> p = BackbitePath(b.width, rng);
        const int n = b.width * b.width;
        const int keep = std::max(4, static_cast<int>(n * (0.55 + 0.45 * (rng() % 1000) / 1000.0)));
        p.resize(static_cast<size_t>(std::min(n, keep)));
        b.path = std::move(p);
        out.push_back(std::move(b));
    }
    return out;
}

// The wide set: count boards, sides 5 to 30 in turn (side 5 + i mod 26), holes 0 to 40 %.
inline std::vector<RandomFillBoard> RandomFillSet(int count, std::uint64_t seed) {
    std::mt19937_64 rng(seed);
    std::vector<RandomFillBoard> out;
    for (int i = 0; i < count; ++i) {
        RandomFillBoard b;
        b.width = 5 + i % 26;
        std::vector<int> p = BackbitePath(b.width, rng);
        const int n = b.width * b.width;
        const double holes = 0.4 * static_cast<double>(rng() % 1001) / 1000.0;
        const int keep = std::max(4, static_cast<int>(n * (1.0 - holes)));
        p.resize(static_cast<size_t>(std::min(n, keep)));
        if (i % 5 == 4) {
            // Two cells of either colour, so the colours still balance.
            const auto colour = [&](int pos) { return (pos / b.width + pos % b.width) & 1; };
            const size_t cut = 1 + static_cast<size_t>(rng() % (p.size() - 2));
            const int first = colour(p[cut]);
            p.erase(p.begin() + static_cast<std::ptrdiff_t>(cut));
            for (int tries = 0; tries < 100; ++tries) {
                const size_t other = 1 + static_cast<size_t>(rng() % (p.size() - 2));
                if (colour(p[other]) == first) continue;
                p.erase(p.begin() + static_cast<std::ptrdiff_t>(other));
                break;
            }
            b.planted = false;
        }
        b.path = std::move(p);
        out.push_back(std::move(b));
    }
    return out;
}

}  // namespace bench
