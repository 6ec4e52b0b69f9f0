#pragma once
// Small generated packs of sound levels for the play-through tests: fill levels that snake
// through a block with holes at the end of the last row, and line levels that walk a coarse
// grid of lattice points, with twice-drawn edges where the walk turns back, one-way edges
// and reversing nodes.
#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <vector>

#include "game/level/level_records.h"

namespace board_test {

inline DataManager::RuntimeData::FillData FixtureFill(std::mt19937& rng) {
    std::uniform_int_distribution<int> side(5, 12);
    const int w = side(rng);
    const int columns = std::uniform_int_distribution<int>(2, w)(rng);
    const int rows = std::uniform_int_distribution<int>(2, w)(rng);
    const int lastRow = std::uniform_int_distribution<int>(1, columns)(rng);
    const bool vertical = rng() % 2 == 0;
    DataManager::RuntimeData::FillData data;
    data.Width = w;
    int order = 1;
    const int lines = vertical ? columns : rows, along = vertical ? rows : columns;
    for (int r = 0; r < lines; ++r) {
        const int count = r + 1 == lines ? std::min(lastRow, along) : along;
        for (int k = 0; k < count; ++k) {
            const int c = r % 2 == 0 ? k : along - 1 - k;
            const int row = vertical ? c : r, column = vertical ? r : c;
            data.Fills.emplace_back(row * w + column, order++);
        }
    }
    return data;
}

inline DataManager::RuntimeData::LineData FixtureLine(std::mt19937& rng) {
    using DataManager::RuntimeData::Line;
    using DataManager::RuntimeData::Node;
    constexpr int kGrid = 6;
    auto logic = [](int i, int j) { return (12 + 8 * j) + 64 * (12 + 8 * i); };
    int i = static_cast<int>(rng() % kGrid), j = static_cast<int>(rng() % kGrid);
    std::vector<int> walk = {logic(i, j)};
    const int steps = std::uniform_int_distribution<int>(3, 14)(rng);
    while (static_cast<int>(walk.size()) <= steps) {
        const int d = static_cast<int>(rng() % 4);
        const int ni = i + (d == 0) - (d == 1), nj = j + (d == 2) - (d == 3);
        if (ni < 0 || nj < 0 || ni >= kGrid || nj >= kGrid) continue;
        i = ni;
        j = nj;
        walk.push_back(logic(i, j));
    }
    // Each undirected edge at most twice.
    std::map<std::pair<int, int>, int> uses;
    std::vector<int> kept = {walk.front()};
    for (std::size_t k = 1; k < walk.size(); ++k) {
        const auto key = std::minmax(kept.back(), walk[k]);
        if (uses[key] == 2) break;
        ++uses[key];
        kept.push_back(walk[k]);
    }
    std::set<int> nodes(kept.begin(), kept.end());
    std::set<int> reversing;
    for (int n : nodes)
        if (rng() % 5 == 0) reversing.insert(n);
    DataManager::RuntimeData::LineData data;
    int order = 1;
    for (int n : nodes) data.Nodes.emplace_back(n, reversing.count(n) ? 2 : 0, order++);
    std::map<int, int> arrivals;  // arrivals so far at each reversing node
    for (std::size_t k = 1; k < kept.size(); ++k) {
        const int a = kept[k - 1], b = kept[k];
        // A one-way edge is turned on every arrival at a reversing end before it is drawn:
        // it may be one-way only when it points the way of travel when its turn comes.
        const int turns = arrivals[a] + arrivals[b];
        const bool twice = uses[std::minmax(a, b)] == 2;
        const int dir = !twice && turns % 2 == 0 && rng() % 3 == 0 ? 1 : 0;
        data.Lines.emplace_back(a, b, dir);
        if (reversing.count(b)) ++arrivals[b];
    }
    return data;
}

}  // namespace board_test
