// Puzzle codes: every shipped level reads back as the same record, and damaged or hostile
// codes are refused with the reason.
#include "game/level/board_code.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <variant>

#include "level_fixture.h"

namespace {

using namespace DataManager::RuntimeData;
using LoadDataManager::LevelFileKind;
using LoadDataManager::LoadFileManager;

const std::filesystem::path kShipped = std::filesystem::path(STRANDIX_SOURCE_DIR) / "assets";

// The list is taken by value, so sorting leaves the caller's board in its own order. Boards
// compared through this match whichever order their cells are listed in.
std::vector<Fill> ByIndex(std::vector<Fill> fills) {
    std::sort(fills.begin(), fills.end(),
              [](const Fill& a, const Fill& b) { return a.Index() < b.Index(); });
    return fills;
}

// Unwraps a result that ought to be a board. A refusal is recorded with its reason as a non-fatal
// failure and an empty board is returned, so the calling test runs on with it. The ASSERT macros
// cannot be used here, because they need a function returning void.
DecodedBoard Board(const BoardCodeResult& r) {
    const DecodedBoard none;
    if (const auto* e = std::get_if<BoardCodeError>(&r)) {
        ADD_FAILURE() << "refused: " << BoardCodeErrorText(*e, 0);
        return none;
    }
    return std::get<DecodedBoard>(r);
}

class ShippedCodes : public test_support::LevelDataTest {};

TEST_F(ShippedCodes, EveryShippedLevelReadsBackAsTheSameRecord) {
    std::size_t longest = 0;
    for (int pack = 0; pack < LoadFileManager::PackCount; ++pack) {
        for (auto kind : {LevelFileKind::Fill, LevelFileKind::LineNode, LevelFileKind::LineEdge})
            ASSERT_TRUE(Store().LoadLevelFile(kind, pack, kShipped));
        for (int level = 0; level < 200; ++level) {
            SCOPED_TRACE("pack " + std::to_string(pack) + " level " + std::to_string(level + 1));
            const FillData& fill = Store().FillDatas[pack][level];
            const std::string fillCode = EncodeFillCode(fill);
            ASSERT_FALSE(fillCode.empty());
            const DecodedBoard f = Board(DecodeBoardCode(fillCode));
            EXPECT_TRUE(f.fill);
            EXPECT_EQ(f.fillData.Width, fill.Width);
            EXPECT_EQ(ByIndex(f.fillData.Fills), ByIndex(fill.Fills));

            const LineData& line = Store().LineDatas[pack][level];
            const std::string lineCode = EncodeLineCode(line);
            ASSERT_FALSE(lineCode.empty());
            const DecodedBoard l = Board(DecodeBoardCode(lineCode));
            EXPECT_FALSE(l.fill);
            EXPECT_EQ(l.lineData.Lines, line.Lines);
            // A size mismatch must stop the test here, since the loop indexes both lists with one
            // counter. Nodes are matched by position on index and special flag only;
            // FiguresKeepEveryEdgeKind compares whole nodes, visit order included.
            ASSERT_EQ(l.lineData.Nodes.size(), line.Nodes.size());
            for (std::size_t k = 0; k < line.Nodes.size(); ++k) {
                EXPECT_EQ(l.lineData.Nodes[k].LogicIndex(), line.Nodes[k].LogicIndex());
                EXPECT_EQ(l.lineData.Nodes[k].IsSpecial(), line.Nodes[k].IsSpecial());
            }
            longest = std::max({longest, fillCode.size(), lineCode.size()});
        }
    }
    // Short enough to paste into a chat line.
    EXPECT_LE(longest, 100U) << longest;
}

TEST_F(ShippedCodes, ReadingForgivesCaseSeparatorsAndLookAlikes) {
    ASSERT_TRUE(Store().LoadLevelFile(LevelFileKind::Fill, 0, kShipped));
    const FillData& fill = Store().FillDatas[0][4];
    const std::string code = EncodeFillCode(fill);
    for (char c : code) {
        // The encoder must not write I, L or O, which leaves the decoder free to read a typed l as
        // 1 and O as 0 without ambiguity.
        ASSERT_EQ(std::string_view("ILOU+/=").find(c), std::string_view::npos) << code;
        ASSERT_TRUE(std::isdigit(static_cast<unsigned char>(c)) || std::isupper(c)) << code;
    }
    std::string messy;
    for (std::size_t i = 0; i < code.size(); ++i) {
        // Separators go in before every fourth character but the first, alternating: "-" before 4,
        // a space before 8, "-" before 12.
        if (i % 4 == 0 && i > 0) messy += (i % 8 == 0) ? " " : "-";
        char c = static_cast<char>(std::tolower(static_cast<unsigned char>(code[i])));
        if (code[i] == '1') c = 'l';
        if (code[i] == '0') c = 'O';
        messy += c;
    }
    EXPECT_EQ(ByIndex(Board(DecodeBoardCode(messy)).fillData.Fills), ByIndex(fill.Fills));
}

// A straight path down the first column, then along the next: the smallest valid board.
FillData SnakeBoard(int width, int cells) {
    FillData board;
    board.Width = width;
    for (int k = 0; k < cells; ++k) {
        // k / width is the column, and the row runs down in even columns and back up in odd ones,
        // so consecutive cells touch. At width 5, k = 4 is row 4, cell 20; k = 5 stays in row 4 as
        // cell 21; k = 9 is back up at cell 1. More than width * width cells would push the column
        // past the end of the row.
        const int row = (k / width) % 2 == 0 ? k % width : width - 1 - k % width;
        board.Fills.emplace_back(row * width + k / width, k + 1);
    }
    return board;
}

LineData Figure(std::vector<Node> nodes, std::vector<Line> lines) {
    LineData figure;
    figure.Nodes = std::move(nodes);
    figure.Lines = std::move(lines);
    return figure;
}

TEST(BoardCodes, DamagedAndHostileCodesSayWhatIsWrong) {
    const std::string good = EncodeFillCode(SnakeBoard(5, 25));
    ASSERT_FALSE(good.empty());
    std::string changed = good;
    changed[3] = changed[3] == 'A' ? 'B' : 'A';
    std::string swapped = good;
    // Swapping two equal characters changes nothing, so the loop tries the next pair until the
    // result differs from the good code.
    for (std::size_t i = 2; swapped == good && i + 1 < good.size(); ++i) {
        swapped = good;
        std::swap(swapped[i], swapped[i + 1]);
    }
    // Codes no encoder makes, written bit by bit: version (4 bits), mode (1), then the board.
    const std::string fill5 = "0001 0 000";  // version 1, fill, width 5
    // The node count is stored less one, so 000001 means two nodes; the smallest x and y and the
    // two spans follow. A smallest x of 111111 with span 1 reaches column 64, past the last one,
    // 63. After the nodes come 8 bits for the number of edges. An edge opening with 0 names both
    // its ends, and one opening with 1 goes on from the end before it, so "0 0 1 0  1 0 0  1 1 0"
    // runs 0-1, 1-0, 0-1.
    const std::string line2 = "0001 1 000001 000000 000000 000001 000000";  // 2 nodes, x span 1
    struct Case {
        std::string name;
        std::string code;
        BoardCodeError error;
    };
    const std::vector<Case> cases = {
        {"empty", "", BoardCodeError::Empty},
        {"only dashes", " - -", BoardCodeError::Empty},
        {"a letter outside the alphabet", good.substr(0, 5) + "U" + good.substr(6),
         BoardCodeError::BadCharacter},
        {"a plus sign", good + "+", BoardCodeError::BadCharacter},
        {"one letter changed", changed, BoardCodeError::BadCheck},
        {"two letters swapped", swapped, BoardCodeError::BadCheck},
        {"cut short", good.substr(0, good.size() - 3), BoardCodeError::BadCheck},
        {"too short to hold a check", "7", BoardCodeError::BadCheck},
        {"far too long", std::string(kCodeMaxLength + 1, 'A'), BoardCodeError::TooLarge},
        {"a newer version", BoardCodeFromBits("1111 0 000 00000010 00000000 01"),
         BoardCodeError::UnknownVersion},
        {"more cells than the grid", BoardCodeFromBits(fill5 + "00011010 00000000"),
         BoardCodeError::TooLarge},
        {"a board of one cell", BoardCodeFromBits(fill5 + "00000001 00000000"),
         BoardCodeError::BadFill},
        {"a path off the grid", BoardCodeFromBits(fill5 + "00000010 00000000 00"),
         BoardCodeError::BadFill},
        {"a path that crosses itself", BoardCodeFromBits(fill5 + "00000011 00000000 01 11"),
         BoardCodeError::BadFill},
        {"a board away from the corner", BoardCodeFromBits(fill5 + "00000010 00000110 01"),
         BoardCodeError::BadFill},
        {"a path cut short", BoardCodeFromBits(fill5 + "00001000 00001010 01"),
         BoardCodeError::Malformed},
        {"a board with more after it", BoardCodeFromBits(fill5 + "00000010 00000000 01 11111"),
         BoardCodeError::Malformed},
        {"nodes on top of each other", BoardCodeFromBits(line2 + " 0 0 0 0 0 0  00000001 0 0 1 0"),
         BoardCodeError::NodesOnTopOfEachOther},
        {"a node past the lattice", BoardCodeFromBits("0001 1 000001 111111 000000 000001 000000"),
         BoardCodeError::TooLarge},
        {"an edge from a node to itself",
         BoardCodeFromBits(line2 + " 0 0 0 1 0 0  00000001 0 0 0 0"), BoardCodeError::BadEdge},
        {"an edge drawn three times",
         BoardCodeFromBits(line2 + " 0 0 0 1 0 0  00000011 0 0 1 0  1 0 0  1 1 0"),
         BoardCodeError::BadEdge},
        {"a figure with no edge", BoardCodeFromBits(line2 + " 0 0 0 1 0 0  00000000"),
         BoardCodeError::BadEdge},
        {"a node no edge reaches",
         BoardCodeFromBits("0001 1 000010 000000 000000 000010 000000 00 0 0 01 0 0 10 0 0"
                           " 00000001 0 00 01 0"),
         BoardCodeError::LooseNode},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name + ": " + c.code);
        const auto r = DecodeBoardCode(c.code);
        // The kind is asserted first because std::get throws when the variant holds the other
        // alternative.
        ASSERT_TRUE(std::holds_alternative<BoardCodeError>(r));
        EXPECT_EQ(std::get<BoardCodeError>(r), c.error);
        EXPECT_FALSE(BoardCodeErrorText(c.error, 0).empty());
        EXPECT_FALSE(BoardCodeErrorText(c.error, 1).empty());
    }
    // The same bits with a valid edge open: the cases above fail for the reason they name.
    EXPECT_TRUE(std::holds_alternative<DecodedBoard>(
        DecodeBoardCode(BoardCodeFromBits(line2 + " 0 0 0 1 0 0  00000001 0 0 1 0"))));
    // Two cells from cell 0 with step 01. The refused cases change one thing in it: step 00 leaves
    // the grid, start 6 leaves the corner, and 11111 adds bits after the end.
    EXPECT_TRUE(std::holds_alternative<DecodedBoard>(
        DecodeBoardCode(BoardCodeFromBits(fill5 + "00000010 00000000 01"))));
}

TEST(BoardCodes, FiguresKeepEveryEdgeKind) {
    // A triangle with a reversing node, one one-way edge and an edge drawn twice.
    const LineData figure = Figure(
        {{64 * 20 + 20, 0, 1}, {64 * 20 + 30, 2, 2}, {64 * 30 + 25, 0, 3}},
        {{1300, 1310, 1}, {1310, 1945, 0}, {1945, 1300, 0}, {1300, 1945, 0}, {1945, 1310, 0}});
    // The edges form one stroke, 1300, 1310, 1945, 1300, 1945, 1310, each starting where the last
    // one ended. The nodes are listed in the order it first reaches them and numbered 1, 2, 3 to
    // match, which is why they can be compared whole below.
    const std::string code = EncodeLineCode(figure);
    const DecodedBoard b = Board(DecodeBoardCode(code));
    EXPECT_EQ(b.lineData.Lines, figure.Lines);
    EXPECT_EQ(b.lineData.Nodes, figure.Nodes);  // order values by the stroke's first visit
}

}  // namespace
