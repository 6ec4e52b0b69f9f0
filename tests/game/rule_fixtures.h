#pragma once
// Boards drawn in characters for the rule tests.
//
// Fill: one string per row, one token per column: the cell's order value, or '.' for no cell.
//   FillLevel level = ParseFill({"1 2 3",
//                                ". . 4"});   // width: tokens of the first row, or given
#include <sstream>
#include <string>
#include <vector>

#include "game/rules/fill_rules.h"

struct FillLevel {
    int width = 0;
    std::vector<int> indices;
    std::vector<int> orderValues;
    CtrlManager::FillCells cells() const {
        return CtrlManager::FillCells::FromLevel(indices, orderValues, width);
    }
};

inline FillLevel ParseFill(const std::vector<std::string>& rows, int width = 0) {
    FillLevel level;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        std::istringstream in(rows[r]);
        std::string token;
        int column = 0;
        for (; in >> token; ++column) {
            if (token == ".") continue;
            level.indices.push_back(static_cast<int>(r) * 1000 + column);
            level.orderValues.push_back(std::stoi(token));
        }
        if (r == 0) level.width = column;
    }
    if (width > 0) level.width = width;
    for (int& index : level.indices) index = index / 1000 * level.width + index % 1000;
    return level;
}
