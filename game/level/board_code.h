#pragma once
// Puzzle codes: a short text that holds a board itself (not an index into the shipped files),
// so a board can be sent to a friend and opened anywhere. A code is written in a 32-letter
// alphabet of digits and capital letters without I, L, O and U, so it survives chat apps,
// URLs and handwriting; reading it ignores case, spaces and dashes and takes I and L for 1
// and O for 0. The last two letters check the rest.
//
// What a code holds is the level record: a fill board as its width and the path of its
// solution (the cells are the cells the path visits), a line figure as its nodes (with the
// reversing ones marked), and its edges in the order of one solution stroke with their
// one-way flags. A shared board therefore opens with the same hints as where it came from.
#include <string>
#include <string_view>
#include <variant>

#include "game/level/level_records.h"

namespace DataManager::RuntimeData {

// Why a code could not be read.
enum class BoardCodeError {
    Empty,           // nothing but separators
    BadCharacter,    // a letter outside the alphabet
    BadCheck,        // the check letters do not match: mistyped or cut short
    UnknownVersion,  // made by a newer game
    TooLarge,        // more cells, nodes or edges than a board may have
    Malformed,       // the code ends inside the board, or goes on past it
    BadFill,         // the path leaves the grid, crosses itself or starts off the corner
    NodesOnTopOfEachOther,
    BadEdge,    // an edge joins a node to itself, joins no node, or is drawn thrice
    LooseNode,  // a node no edge reaches
};

// One short sentence per error, in English (language 0) or Chinese (language 1).
std::string BoardCodeErrorText(BoardCodeError error, int language);

struct DecodedBoard {
    bool fill = true;  // false: a line figure
    ModeClassDataManager::FillData fillData;
    ModeClassDataManager::LineData lineData;
};

using BoardCodeResult = std::variant<DecodedBoard, BoardCodeError>;

// Limits a code may hold; the shipped packs and the board maker stay well inside them.
inline constexpr int kCodeMinWidth = 5;
inline constexpr int kCodeMaxWidth = 12;
inline constexpr int kCodeMaxNodes = 64;
inline constexpr int kCodeMaxEdges = 255;
// No code is longer than this; anything longer is refused before it is read.
inline constexpr std::size_t kCodeMaxLength = 600;

// The code of a fill board. Empty when the record is not one path of orthogonal steps
// through distinct cells of a grid of width 5 to 12 (as every playable fill level is).
std::string EncodeFillCode(const ModeClassDataManager::FillData& board);
// The code of a line figure. Empty when the figure is outside the limits above or an edge
// names a node the figure does not have.
std::string EncodeLineCode(const ModeClassDataManager::LineData& figure);

// The letters and check of a run of bits written as '0' and '1' (other characters are
// skipped): how tests write the codes no encoder makes.
std::string BoardCodeFromBits(std::string_view bits);

// Reads a code (typed, pasted, or the part of a link after '#'). Every board it returns has
// passed the same checks a shipped level meets.
BoardCodeResult DecodeBoardCode(std::string_view code);

}  // namespace DataManager::RuntimeData
