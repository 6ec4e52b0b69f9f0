#pragma once
// The run-time level records the board, the rules and the hints work on. They hold only
// numbers, so a copy is a deep copy; boards always work on copies of the stored records.
#include <vector>

namespace DataManager::RuntimeData {

// One cell of a fill level.
class Fill {
  public:
    Fill() = default;
    Fill(int index, int orderValue) : _index(index), _orderValue(orderValue) {}
    // Row * Width + column, row 0 at the top.
    int Index() const { return _index; }
    void SetIndex(int v) { _index = v; }
    // 1-based position in the solution path; 1 is the start cell.
    int OrderValue() const { return _orderValue; }
    void SetOrderValue(int v) { _orderValue = v; }
    bool operator==(const Fill&) const = default;

  private:
    int _index = 0;
    int _orderValue = 0;
};

// One node of a line level.
class Node {
  public:
    Node() = default;
    Node(int logicIndex, int isSpecial, int orderValue)
        : _logicIndex(logicIndex), _isSpecial(isSpecial), _orderValue(orderValue) {}
    // Row * 64 + column on the 64 x 64 lattice.
    int LogicIndex() const { return _logicIndex; }
    void SetLogicIndex(int v) { _logicIndex = v; }
    // 2: a reversing node; any other value: an ordinary node.
    int IsSpecial() const { return _isSpecial; }
    void SetIsSpecial(int v) { _isSpecial = v; }
    int OrderValue() const { return _orderValue; }
    void SetOrderValue(int v) { _orderValue = v; }
    bool operator==(const Node&) const = default;

  private:
    int _logicIndex = 0;
    int _isSpecial = 0;
    int _orderValue = 0;
};

// One edge of a line level; two entries with the same ends make an edge drawn twice.
class Line {
  public:
    Line() = default;
    Line(int startIndex, int endIndex, int haveDir)
        : _startIndex(startIndex), _endIndex(endIndex), _haveDir(haveDir) {}
    int StartIndex() const { return _startIndex; }
    void SetStartIndex(int v) { _startIndex = v; }
    int EndIndex() const { return _endIndex; }
    void SetEndIndex(int v) { _endIndex = v; }
    // 1: one-way, drawable only from StartIndex to EndIndex; 0: two-way.
    int HaveDir() const { return _haveDir; }
    void SetHaveDir(int v) { _haveDir = v; }
    // Drawn in the current attempt (run-time only).
    bool IsConnect() const { return _isConnect; }
    void SetIsConnect(bool v) { _isConnect = v; }
    bool operator==(const Line&) const = default;

  private:
    int _startIndex = 0;
    int _endIndex = 0;
    int _haveDir = 0;
    bool _isConnect = false;
};

class ModeClassDataManager {
  public:
    struct FillData {
        std::vector<Fill> Fills;  // file order
        int Width = 0;            // side of the index space, 5 to 12
    };
    struct LineData {
        std::vector<Node> Nodes;  // file order
        std::vector<Line> Lines;  // file order: one solution stroke
    };
};

using FillData = ModeClassDataManager::FillData;
using LineData = ModeClassDataManager::LineData;

}  // namespace DataManager::RuntimeData
