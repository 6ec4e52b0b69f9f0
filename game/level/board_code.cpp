/*
 * Turns boards into short letter codes and back. The encoders write a version, a mode bit and the
 * board's fields through BitWriter, which pads the bits, appends a check and maps each five bits
 * to a letter. DecodeBoardCode undoes this: it verifies the check first, then lets DecodeFill or
 * DecodeLine take the fields from a BitReader. Nothing in the bits marks where a field begins, so
 * encoder and decoder must agree on the order and width of each one. A board that an encoder
 * cannot express gives an empty string, and a code that cannot be read gives a BoardCodeError.
 */
#include "game/level/board_code.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace DataManager::RuntimeData {

namespace {

// A letter's position is its five-bit value, so reordering the string would change the meaning of
// codes already handed out. I, L, O and U are left out.
constexpr std::string_view kAlphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
constexpr int kVersion = 1;
constexpr int kVersionBits = 4;
// A logic index is y * 64 + x, so each coordinate fits in six bits.
constexpr int kLattice = 64;  // line nodes sit on a 64 x 64 lattice
constexpr int kReversingNode = 2;
constexpr int kCheckBits = 10;  // two letters

// The value of one letter, or nothing for a letter outside the alphabet.
std::optional<int> LetterValue(char c) {
    // Folding to upper case comes first, so that i, l and o also reach the replacements below. U
    // is not replaced and has no value.
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c == 'I' || c == 'L') c = '1';
    if (c == 'O') c = '0';
    const auto at = kAlphabet.find(c);
    if (at == std::string_view::npos) return std::nullopt;
    return static_cast<int>(at);
}

bool IsSeparator(char c) {
    return c == '-' || c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// A CRC of ten bits over a run of bits: every change of one letter, and every swap of two
// neighbouring letters, changes it.
int CheckOf(const std::vector<bool>& bits) {
    constexpr unsigned kPoly = 0x233;  // x^10 + x^9 + x^5 + x^4 + x + 1
    // Starting from all ones makes leading zero bits count; from 0 they would leave the register
    // unchanged.
    unsigned crc = 0x3FF;
    for (bool bit : bits) {
        const bool top = ((crc >> (kCheckBits - 1)) & 1U) != static_cast<unsigned>(bit);
        crc = (crc << 1) & 0x3FF;
        if (top) crc ^= kPoly;
    }
    return static_cast<int>(crc);
}

// One value still takes one bit, and 5 values take 3. Both the encoder and the decoder derive
// field widths from this, so a change here breaks existing codes.
int BitsFor(int values) {  // bits that hold 0 .. values - 1
    int bits = 1;
    while ((1 << bits) < values) ++bits;
    return bits;
}

class BitWriter {
  public:
    // Writes the highest bit first. Bits of the value above the given width are dropped without
    // notice, so callers check their ranges beforehand.
    void Put(int value, int bits) {
        for (int b = bits - 1; b >= 0; --b) bits_.push_back(((value >> b) & 1) != 0);
    }
    // A fill board of 5 cells has 24 bits up to its start cell and 4 steps of 2 bits, 32 in all;
    // padding makes it 35, or 7 letters, and the check adds 2 more.
    std::string Finish() {
        while (bits_.size() % 5 != 0) bits_.push_back(false);
        std::vector<bool> all = bits_;
        // The check covers the padding too, because the decoder sees whole letters and cannot tell
        // yet where the board ends.
        const int check = CheckOf(bits_);
        for (int b = kCheckBits - 1; b >= 0; --b) all.push_back(((check >> b) & 1) != 0);
        std::string code;
        for (std::size_t i = 0; i < all.size(); i += 5) {
            int v = 0;
            for (std::size_t k = 0; k < 5; ++k) v = (v << 1) | (all[i + k] ? 1 : 0);
            code.push_back(kAlphabet[static_cast<std::size_t>(v)]);
        }
        return code;
    }

  private:
    std::vector<bool> bits_;
};

class BitReader {
  public:
    explicit BitReader(std::vector<bool> bits) : bits_(std::move(bits)) {}
    std::optional<int> Take(int bits) {
        // A field that would run past the end yields nothing and leaves the position alone, so
        // damaged lengths surface as Malformed rather than as a read out of bounds.
        if (pos_ + static_cast<std::size_t>(bits) > bits_.size()) return std::nullopt;
        int v = 0;
        for (int b = 0; b < bits; ++b) v = (v << 1) | (bits_[pos_++] ? 1 : 0);
        return v;
    }
    // Only the zero padding of the last letter may follow the board.
    bool AtEnd() const {
        // The writer pads with at most four bits, so five or more left over mean a surplus letter.
        if (bits_.size() - pos_ >= 5) return false;
        return std::none_of(bits_.begin() + static_cast<std::ptrdiff_t>(pos_), bits_.end(),
                            [](bool b) { return b; });
    }

  private:
    std::vector<bool> bits_;
    std::size_t pos_ = 0;
};

// The four steps of a fill path: up, right, down, left.
constexpr std::array<std::pair<int, int>, 4> kSteps{{{-1, 0}, {0, 1}, {1, 0}, {0, -1}}};

// Reads the width, the cell count, the start cell and then one two-bit step for each further cell.
// Cells get their order values from 1 along the path.
BoardCodeResult DecodeFill(BitReader& in) {
    const auto width = in.Take(3);
    const auto count = in.Take(8);
    if (!width || !count) return BoardCodeError::Malformed;
    const int w = *width + kCodeMinWidth;
    if (w > kCodeMaxWidth || *count > w * w) return BoardCodeError::TooLarge;
    if (*count < 2) return BoardCodeError::BadFill;
    const auto start = in.Take(8);
    if (!start) return BoardCodeError::Malformed;
    // Eight bits reach 255, more than a small board has cells, so the start is checked before it
    // indexes taken.
    if (*start >= w * w) return BoardCodeError::BadFill;
    DecodedBoard board;
    board.fill = true;
    board.fillData.Width = w;
    std::vector<bool> taken(static_cast<std::size_t>(w * w), false);
    int row = *start / w, col = *start % w;
    int minRow = row, minCol = col;
    taken[static_cast<std::size_t>(*start)] = true;
    board.fillData.Fills.emplace_back(*start, 1);
    for (int order = 2; order <= *count; ++order) {
        const auto step = in.Take(2);
        if (!step) return BoardCodeError::Malformed;
        row += kSteps[static_cast<std::size_t>(*step)].first;
        col += kSteps[static_cast<std::size_t>(*step)].second;
        // Row and column are tested rather than the index: at width 5, a step right from column 4
        // would otherwise land on column 0 of the next row.
        if (row < 0 || col < 0 || row >= w || col >= w) return BoardCodeError::BadFill;
        const int index = row * w + col;
        if (taken[static_cast<std::size_t>(index)]) return BoardCodeError::BadFill;
        taken[static_cast<std::size_t>(index)] = true;
        minRow = std::min(minRow, row);
        minCol = std::min(minCol, col);
        board.fillData.Fills.emplace_back(index, order);
    }
    // The board is laid out from the top-left corner of its index space.
    if (minRow != 0 || minCol != 0) return BoardCodeError::BadFill;
    if (!in.AtEnd()) return BoardCodeError::Malformed;
    return board;
}

// Reads the bounding box, the nodes relative to it, and then the edges as positions in the node
// list. The order values of the nodes are not in the code; they are worked out from the edges.
BoardCodeResult DecodeLine(BitReader& in) {
    const auto nodesLess1 = in.Take(6);
    // Declarators are evaluated from left to right, so the fields come off in the order in which
    // they were written. Passing these calls as arguments of one function would not ensure that.
    const auto minX = in.Take(6), minY = in.Take(6), spanX = in.Take(6), spanY = in.Take(6);
    if (!nodesLess1 || !minX || !minY || !spanX || !spanY) return BoardCodeError::Malformed;
    const int nodeCount = *nodesLess1 + 1;
    // A minimum of 60 with a span of 4 would reach 64, and such an x would spill into the next row
    // of the logic index.
    if (*minX + *spanX >= kLattice || *minY + *spanY >= kLattice) return BoardCodeError::TooLarge;
    const int xBits = BitsFor(*spanX + 1), yBits = BitsFor(*spanY + 1);
    DecodedBoard board;
    board.fill = false;
    auto& nodes = board.lineData.Nodes;
    for (int k = 0; k < nodeCount; ++k) {
        const auto x = in.Take(xBits), y = in.Take(yBits), special = in.Take(1);
        if (!x || !y || !special) return BoardCodeError::Malformed;
        // The width can hold more than the span allows: a span of 4 needs 3 bits, which also hold
        // 5 to 7.
        if (*x > *spanX || *y > *spanY) return BoardCodeError::TooLarge;
        // With minX 2, x 3 and a row of 1 the index is 1 * 64 + 5 = 69.
        nodes.emplace_back((*minY + *y) * kLattice + *minX + *x, *special ? kReversingNode : 0, 0);
    }
    // The encoder sorts nodes by logic index, so the indices must rise strictly. Equal neighbours
    // are the same spot twice; nodes out of order get the same error.
    for (std::size_t k = 1; k < nodes.size(); ++k)
        if (nodes[k].LogicIndex() <= nodes[k - 1].LogicIndex())
            return BoardCodeError::NodesOnTopOfEachOther;

    const auto edgeCount = in.Take(8);
    if (!edgeCount) return BoardCodeError::Malformed;
    if (*edgeCount < 1) return BoardCodeError::BadEdge;
    const int indexBits = BitsFor(nodeCount);
    // Five nodes need 3 bits, so a raw index of 5, 6 or 7 can be read but names no node.
    auto nodeAt = [&](std::optional<int> i) -> std::optional<int> {
        if (!i || *i >= nodeCount) return std::nullopt;
        return *i;
    };
    std::map<std::pair<int, int>, int> copies;  // unordered end pair -> edges joining them
    // 0 means not reached yet, which is why the visit numbers start at 1.
    std::vector<int> firstVisit(static_cast<std::size_t>(nodeCount), 0);
    int visits = 0;
    auto visit = [&](int node) {
        if (firstVisit[static_cast<std::size_t>(node)] == 0)
            firstVisit[static_cast<std::size_t>(node)] = ++visits;
    };
    int previousEnd = -1;
    for (int e = 0; e < *edgeCount; ++e) {
        const auto continues = in.Take(1);
        if (!continues) return BoardCodeError::Malformed;
        int a = previousEnd;
        // The first edge has no predecessor, so its start is read whatever its continue bit says,
        // and -1 is never used as a node.
        if (!*continues || previousEnd < 0) {
            const auto raw = in.Take(indexBits);
            if (!raw) return BoardCodeError::Malformed;
            const auto at = nodeAt(raw);
            if (!at) return BoardCodeError::BadEdge;
            a = *at;
        }
        const auto rawB = in.Take(indexBits);
        const auto oneWay = in.Take(1);
        if (!rawB || !oneWay) return BoardCodeError::Malformed;
        const auto b = nodeAt(rawB);
        if (!b || *b == a) return BoardCodeError::BadEdge;
        // The pair is ordered, so edges in both directions share one count; a third between the
        // same two nodes is refused.
        if (++copies[{std::min(a, *b), std::max(a, *b)}] > 2) return BoardCodeError::BadEdge;
        // The start goes before the end: edges 2 to 0 and 0 to 1 number node 2 as 1, node 0 as 2
        // and node 1 as 3.
        visit(a);
        visit(*b);
        board.lineData.Lines.emplace_back(nodes[static_cast<std::size_t>(a)].LogicIndex(),
                                          nodes[static_cast<std::size_t>(*b)].LogicIndex(),
                                          *oneWay);
        previousEnd = *b;
    }
    if (!in.AtEnd()) return BoardCodeError::Malformed;
    for (int k = 0; k < nodeCount; ++k) {
        if (firstVisit[static_cast<std::size_t>(k)] == 0) return BoardCodeError::LooseNode;
        // The tutorials number nodes in the order the stroke first reaches them.
        nodes[static_cast<std::size_t>(k)].SetOrderValue(firstVisit[static_cast<std::size_t>(k)]);
    }
    return board;
}

}  // namespace

std::string BoardCodeErrorText(BoardCodeError error, int language) {
    // Language 1 selects Chinese; other values get English.
    const bool zh = language == 1;
    switch (error) {
        case BoardCodeError::Empty:
            return zh ? "请输入一个谜题码。" : "Type or paste a puzzle code.";
        case BoardCodeError::BadCharacter:
            return zh ? "谜题码中有无效的字符。" : "The code has a character that is not in codes.";
        case BoardCodeError::BadCheck:
            return zh ? "谜题码有误：可能输错或不完整。"
                      : "The code does not check out: a letter is wrong or missing.";
        case BoardCodeError::UnknownVersion:
            return zh ? "这个谜题码来自更新版本的游戏。"
                      : "This code comes from a newer version of the game.";
        case BoardCodeError::TooLarge:
            return zh ? "谜题码中的棋盘太大。" : "The board in this code is too large.";
        case BoardCodeError::Malformed:
            return zh ? "谜题码已损坏。" : "The code is damaged.";
        case BoardCodeError::BadFill:
            return zh ? "谜题码中的路径不成立。" : "The path in this code does not make a board.";
        case BoardCodeError::NodesOnTopOfEachOther:
            return zh ? "谜题码中有重叠的节点。"
                      : "Two nodes of this figure lie on top of each other.";
        case BoardCodeError::BadEdge:
            return zh ? "谜题码中有无效的线。" : "An edge of this figure is not possible.";
        case BoardCodeError::LooseNode:
            return zh ? "谜题码中有未连接的节点。" : "A node of this figure has no edge.";
    }
    return {};
}

// Sorts the cells by order value and writes the path as a start cell and steps. The result is
// empty when the order values are not exactly 1 to count, or when two successive cells are not
// neighbours.
std::string EncodeFillCode(const ModeClassDataManager::FillData& board) {
    const int w = board.Width;
    const int count = static_cast<int>(board.Fills.size());
    if (w < kCodeMinWidth || w > kCodeMaxWidth || count < 2) return {};
    // Slot k takes the cell of order k + 1. As values in range without duplicates fill all the
    // slots, no -1 is left after the loop.
    std::vector<int> byOrder(static_cast<std::size_t>(count), -1);
    for (const Fill& f : board.Fills) {
        if (f.OrderValue() < 1 || f.OrderValue() > count || f.Index() < 0 || f.Index() >= w * w)
            return {};
        auto& slot = byOrder[static_cast<std::size_t>(f.OrderValue() - 1)];
        if (slot >= 0) return {};
        slot = f.Index();
    }
    BitWriter out;
    out.Put(kVersion, kVersionBits);
    out.Put(0, 1);
    out.Put(w - kCodeMinWidth, 3);
    out.Put(count, 8);
    out.Put(byOrder[0], 8);
    for (std::size_t k = 1; k < byOrder.size(); ++k) {
        // Rows and columns are compared apart, since at width 5 the cells 4 and 5 differ by 1 but
        // lie at opposite edges.
        const int dr = byOrder[k] / w - byOrder[k - 1] / w;
        const int dc = byOrder[k] % w - byOrder[k - 1] % w;
        int step = -1;
        for (std::size_t s = 0; s < kSteps.size(); ++s)
            if (kSteps[s].first == dr && kSteps[s].second == dc) step = static_cast<int>(s);
        if (step < 0) return {};
        out.Put(step, 2);
    }
    return out.Finish();
}

std::string EncodeLineCode(const ModeClassDataManager::LineData& figure) {
    // A copy is sorted, so the stored figure keeps its own node order.
    std::vector<Node> nodes = figure.Nodes;
    const int nodeCount = static_cast<int>(nodes.size());
    const int edgeCount = static_cast<int>(figure.Lines.size());
    if (nodeCount < 1 || nodeCount > kCodeMaxNodes || edgeCount < 1 || edgeCount > kCodeMaxEdges)
        return {};
    std::sort(nodes.begin(), nodes.end(),
              [](const Node& a, const Node& b) { return a.LogicIndex() < b.LogicIndex(); });
    // These start outside the lattice, so the first node sets all four.
    int minX = kLattice, minY = kLattice, maxX = -1, maxY = -1;
    for (const Node& n : nodes) {
        if (n.LogicIndex() < 0 || n.LogicIndex() >= kLattice * kLattice) return {};
        minX = std::min(minX, n.LogicIndex() % kLattice);
        maxX = std::max(maxX, n.LogicIndex() % kLattice);
        minY = std::min(minY, n.LogicIndex() / kLattice);
        maxY = std::max(maxY, n.LogicIndex() / kLattice);
    }
    // Lines name their ends by logic index, while the code names them by position in the sorted
    // list; -1 means that no node lies there, and the figure is then not encoded.
    auto indexOf = [&](int logicIndex) {
        for (int k = 0; k < nodeCount; ++k)
            if (nodes[static_cast<std::size_t>(k)].LogicIndex() == logicIndex) return k;
        return -1;
    };
    BitWriter out;
    out.Put(kVersion, kVersionBits);
    out.Put(1, 1);
    out.Put(nodeCount - 1, 6);
    out.Put(minX, 6);
    out.Put(minY, 6);
    out.Put(maxX - minX, 6);
    out.Put(maxY - minY, 6);
    // The widths themselves are not written: the decoder computes them again from the spans.
    const int xBits = BitsFor(maxX - minX + 1), yBits = BitsFor(maxY - minY + 1);
    for (const Node& n : nodes) {
        out.Put(n.LogicIndex() % kLattice - minX, xBits);
        out.Put(n.LogicIndex() / kLattice - minY, yBits);
        // Special values other than kReversingNode are written as 0 and so read back as 0.
        out.Put(n.IsSpecial() == kReversingNode ? 1 : 0, 1);
    }
    out.Put(edgeCount, 8);
    const int indexBits = BitsFor(nodeCount);
    int previousEnd = -1;
    for (const Line& l : figure.Lines) {
        const int a = indexOf(l.StartIndex()), b = indexOf(l.EndIndex());
        if (a < 0 || b < 0) return {};
        // An edge that starts where the last one ended leaves out its start. With 5 nodes that is
        // 5 bits, a single letter, instead of 8.
        const bool continues = a == previousEnd;
        out.Put(continues ? 1 : 0, 1);
        if (!continues) out.Put(a, indexBits);
        out.Put(b, indexBits);
        out.Put(l.HaveDir() == 1 ? 1 : 0, 1);
        previousEnd = b;
    }
    return out.Finish();
}

// Adds padding and check letters to bits written out as text, without testing that they describe a
// board. Characters other than 0 and 1 are skipped, so the fields may be spaced apart; the version
// and mode bits must be part of the text.
std::string BoardCodeFromBits(std::string_view bits) {
    BitWriter out;
    for (char c : bits)
        if (c == '0' || c == '1') out.Put(c == '1' ? 1 : 0, 1);
    return out.Finish();
}

BoardCodeResult DecodeBoardCode(std::string_view code) {
    // The limit counts separators too and is applied before anything is stored, which bounds the
    // work for a long text.
    if (code.size() > kCodeMaxLength) return BoardCodeError::TooLarge;
    std::vector<int> letters;
    for (char c : code) {
        if (IsSeparator(c)) continue;
        const auto v = LetterValue(c);
        if (!v) return BoardCodeError::BadCharacter;
        letters.push_back(*v);
    }
    if (letters.empty()) return BoardCodeError::Empty;
    // Two letters are the check and at least one must carry bits; this also keeps the access to
    // the last two letters in range.
    if (letters.size() < 3) return BoardCodeError::BadCheck;
    std::vector<bool> bits;
    for (std::size_t i = 0; i + 2 < letters.size(); ++i)
        for (int b = 4; b >= 0; --b) bits.push_back(((letters[i] >> b) & 1) != 0);
    // The first of the two letters holds the upper five bits: values 3 and 7 give 3 * 32 + 7 =
    // 103.
    const int check = letters[letters.size() - 2] * 32 + letters.back();
    // Tested before the version is read, so that a mistyped first letter is reported as a wrong
    // letter and not as a newer version.
    if (check != CheckOf(bits)) return BoardCodeError::BadCheck;
    BitReader in(std::move(bits));
    const auto version = in.Take(kVersionBits);
    const auto line = in.Take(1);
    if (!version || !line) return BoardCodeError::Malformed;
    // The layout after these bits belongs to one version, so the mode bit is not acted on for
    // another.
    if (*version != kVersion) return BoardCodeError::UnknownVersion;
    return *line ? DecodeLine(in) : DecodeFill(in);
}

}  // namespace DataManager::RuntimeData
