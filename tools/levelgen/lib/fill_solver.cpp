#include "tools/levelgen/lib/fill_solver.h"

#include <algorithm>
#include <array>

#include "tools/levelgen/lib/fill_path_count.h"

namespace levelgen {
namespace {

// The rules a person applies when looking at a partly drawn path, kept up to date as cells
// are drawn and taken back.
class LocalRules {
  public:
    explicit LocalRules(const FillBoard& board)
        : _board(board),
          _visited(Size(), 0),
          _stack(Size()),
          _seen(Size(), 0),
          _free(Size()),
          _bucketSign(Size(), 0) {
        for (int c = 0; c < board.CellCount(); ++c) {
            _free[At(c)] = _board.Degree(c);
            Bucket(c);
        }
    }

    // Every unvisited cell keeps a way in, at most one cell is left with a single way (it
    // must be the end), and the rest stays connected.
    bool Feasible(int head, int remaining) {
        if (remaining == 0) return true;
        return LinksFeasible(head) && Connected(head, remaining);
    }

    void Visit(int c) {
        Bucket(c);
        _visited[At(c)] = 1;
        for (int v : _board.Neighbours(c)) {
            if (v < 0) break;
            if (!_visited[At(v)]) Bucket(v);
            --_free[At(v)];
            if (!_visited[At(v)]) Bucket(v);
        }
    }
    void Unvisit(int c) {
        for (int v : _board.Neighbours(c)) {
            if (v < 0) break;
            if (!_visited[At(v)]) Bucket(v);
            ++_free[At(v)];
            if (!_visited[At(v)]) Bucket(v);
        }
        _visited[At(c)] = 0;
        Bucket(c);
    }

  private:
    size_t Size() const { return static_cast<size_t>(_board.CellCount()); }
    static size_t At(int i) { return static_cast<size_t>(i); }

    // Toggles cell c in the tallies of unvisited cells with no or one unvisited neighbour
    // (called once to take it out and once to put it back around every change).
    void Bucket(int c) {
        const int f = _free[At(c)];
        if (f > 1) return;
        _fewCount[f] += _bucketSign[At(c)] ? -1 : 1;
        _bucketSign[At(c)] ^= 1;
    }

    // The ways into an unvisited cell are its unvisited neighbours and the head, if it is
    // next to it. Only cells with at most one unvisited neighbour can fall short, and only
    // those next to the head gain a way, so the tallies and a look at the head suffice.
    bool LinksFeasible(int head) const {
        int nearNone = 0, nearOne = 0;
        bool headHasNext = false;
        for (int v : _board.Neighbours(head)) {
            if (v < 0) break;
            if (_visited[At(v)]) continue;
            headHasNext = true;
            if (_free[At(v)] == 0) ++nearNone;
            if (_free[At(v)] == 1) ++nearOne;
        }
        if (_fewCount[0] - nearNone > 0) return false;  // a cell with no way in
        return _fewCount[1] - nearOne + nearNone <= 1 && headHasNext;
    }

    bool Connected(int head, int remaining) {
        if (++_stamp == 0) {
            std::fill(_seen.begin(), _seen.end(), 0);
            _stamp = 1;
        }
        int top = 0;
        for (int v : _board.Neighbours(head)) {
            if (v < 0) break;
            if (!_visited[At(v)]) {
                _seen[At(v)] = _stamp;
                _stack[At(top++)] = v;
                break;
            }
        }
        int reached = 0;
        while (top > 0) {
            const int u = _stack[At(--top)];
            ++reached;
            for (int v : _board.Neighbours(u)) {
                if (v < 0) break;
                if (!_visited[At(v)] && _seen[At(v)] != _stamp) {
                    _seen[At(v)] = _stamp;
                    _stack[At(top++)] = v;
                }
            }
        }
        return reached == remaining;
    }

    const FillBoard& _board;
    std::vector<char> _visited;
    std::vector<int> _stack;
    std::vector<unsigned> _seen;
    unsigned _stamp = 0;
    std::vector<int> _free;  // unvisited neighbours of every cell
    std::vector<char> _bucketSign;
    int _fewCount[2] = {0, 0};  // unvisited cells with 0 and with 1 unvisited neighbour
};

}  // namespace

FillCount CountFillSolutions(const FillBoard& board, int startPos, int limit, std::int64_t budget,
                             bool exactFallback) {
    FillCount out;
    const int start = board.CellAt(startPos);
    if (start < 0 || limit <= 0) return out;
    if (board.CellCount() == 1) {
        out.count = 1;
        out.first = {startPos};
        return out;
    }
    CountFillPaths(board, start, limit, budget, out);
    if (!out.decided && exactFallback) {
        const int exact = CountFillSolutionsExact(board, startPos, limit);
        if (exact >= 0) {
            out.count = exact;
            out.decided = true;
            out.usedExact = true;
        }
    }
    return out;
}

int FillDecisionPoints(const FillBoard& board, const std::vector<int>& solution) {
    if (solution.empty()) return 0;
    LocalRules rules(board);
    const int n = board.CellCount();
    for (int pos : solution)
        if (board.CellAt(pos) < 0) return 0;
    int decisions = 0;
    rules.Visit(board.CellAt(solution[0]));
    for (size_t i = 0; i + 1 < solution.size(); ++i) {
        const int head = board.CellAt(solution[i]);
        const int remaining = n - static_cast<int>(i) - 1;
        int survivors = 0;
        for (int v : board.Neighbours(head)) {
            if (v < 0) break;
            if (v == board.CellAt(solution[i + 1])) {
                ++survivors;
                continue;
            }
            // Cells already on the path are never candidates.
            bool onPath = false;
            for (size_t k = 0; k <= i && !onPath; ++k) onPath = board.CellAt(solution[k]) == v;
            if (onPath) continue;
            rules.Visit(v);
            if (rules.Feasible(v, remaining - 1)) ++survivors;
            rules.Unvisit(v);
        }
        if (survivors > 1) ++decisions;
        rules.Visit(board.CellAt(solution[i + 1]));
    }
    return decisions;
}

}  // namespace levelgen
