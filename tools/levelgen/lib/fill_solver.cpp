#include "tools/levelgen/lib/fill_solver.h"

#include <algorithm>
#include <unordered_map>

namespace levelgen {
namespace {

// Depth-first search over paths from the start with cheap necessary conditions at each node.
class PathSearch {
  public:
    PathSearch(const FillBoard& board, int limit, std::int64_t budget)
        : _board(board),
          _n(board.CellCount()),
          _limit(limit),
          _budget(budget),
          _visited(static_cast<size_t>(_n), 0),
          _stack(static_cast<size_t>(_n)),
          _seen(static_cast<size_t>(_n), 0) {}

    void Run(int start, FillCount& out) {
        _out = &out;
        _colourLeft[0] = _colourLeft[1] = 0;
        for (int c = 0; c < _n; ++c) ++_colourLeft[_board.Colour(c)];
        Visit(start);
        _path.push_back(start);
        Descend(start, _n - 1);
    }

    // Local conditions only (what a person sees): every unvisited cell keeps a way in, at most
    // one cell is left with a single way (it must be the end), and the rest stays connected.
    bool LocallyFeasible(int head, int remaining) {
        if (remaining == 0) return true;
        int ends = 0;
        bool headHasNext = false;
        for (int u = 0; u < _n; ++u) {
            if (_visited[u]) continue;
            int links = 0;
            bool nextToHead = false;
            for (int v : _board.Neighbours(u)) {
                if (v < 0) break;
                if (!_visited[v]) ++links;
                if (v == head) nextToHead = true;
            }
            if (nextToHead) {
                ++links;
                headHasNext = true;
            }
            if (links == 0) return false;
            if (links == 1) {
                _endCandidate = u;
                if (++ends > 1) return false;
            }
        }
        if (!headHasNext) return false;
        if (ends == 0) _endCandidate = -1;
        return Connected(head, remaining);
    }

    bool Visit(int c) {
        _visited[c] = 1;
        --_colourLeft[_board.Colour(c)];
        return true;
    }
    void Unvisit(int c) {
        _visited[c] = 0;
        ++_colourLeft[_board.Colour(c)];
    }

  private:
    bool Feasible(int head, int remaining) {
        if (remaining == 0) return true;
        // Colours alternate along the path: the remaining cells must split evenly.
        const int ch = _board.Colour(head);
        if (_colourLeft[1 - ch] != (remaining + 1) / 2 || _colourLeft[ch] != remaining / 2)
            return false;
        if (!LocallyFeasible(head, remaining)) return false;
        if (_endCandidate >= 0) {
            const int lastColour = (remaining & 1) ? 1 - ch : ch;
            if (_board.Colour(_endCandidate) != lastColour) return false;
        }
        return true;
    }

    bool Connected(int head, int remaining) {
        ++_stamp;
        if (_stamp == 0) {
            std::fill(_seen.begin(), _seen.end(), 0);
            _stamp = 1;
        }
        int top = 0;
        for (int v : _board.Neighbours(head)) {
            if (v < 0) break;
            if (!_visited[v]) {
                _seen[v] = _stamp;
                _stack[static_cast<size_t>(top++)] = v;
                break;
            }
        }
        int reached = 0;
        while (top > 0) {
            const int u = _stack[static_cast<size_t>(--top)];
            ++reached;
            for (int v : _board.Neighbours(u)) {
                if (v < 0) break;
                if (!_visited[v] && _seen[v] != _stamp) {
                    _seen[v] = _stamp;
                    _stack[static_cast<size_t>(top++)] = v;
                }
            }
        }
        return reached == remaining;
    }

    void Descend(int head, int remaining) {
        if (_stopped) return;
        if (remaining == 0) {
            if (_out->count == 0) {
                _out->first.clear();
                for (int c : _path) _out->first.push_back(_board.PositionOf(c));
            }
            if (++_out->count >= _limit) _stopped = true;
            return;
        }
        if (_budget > 0 && _out->nodes >= _budget) {
            _out->decided = false;
            _stopped = true;
            return;
        }
        ++_out->nodes;
        if (!Feasible(head, remaining)) return;
        for (int v : _board.Neighbours(head)) {
            if (v < 0) break;
            if (_visited[v]) continue;
            Visit(v);
            _path.push_back(v);
            Descend(v, remaining - 1);
            _path.pop_back();
            Unvisit(v);
            if (_stopped) return;
        }
    }

    const FillBoard& _board;
    int _n;
    int _limit;
    std::int64_t _budget;
    FillCount* _out = nullptr;
    bool _stopped = false;
    std::vector<char> _visited;
    std::vector<int> _stack;
    std::vector<unsigned> _seen;
    unsigned _stamp = 0;
    std::vector<int> _path;
    int _colourLeft[2] = {0, 0};
    int _endCandidate = -1;
};

// Frontier state: 2 bits per slot (0 none, 1 opening end, 2 closing end, 3 end whose other
// end is a path terminal), slots 0..width, and bit 30 for "the free end is placed".
constexpr std::uint32_t kEndUsedBit = 1u << 30;

int Slot(std::uint32_t s, int k) {
    return static_cast<int>((s >> (2 * k)) & 3u);
}
std::uint32_t SetSlot(std::uint32_t s, int k, int v) {
    return (s & ~(3u << (2 * k))) | (static_cast<std::uint32_t>(v) << (2 * k));
}
int MatchOf(std::uint32_t s, int k, int slots) {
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

}  // namespace

FillCount CountFillSolutions(const FillBoard& board, int startPos, int limit, std::int64_t budget,
                             bool exactFallback) {
    FillCount out;
    const int start = board.CellAt(startPos);
    if (start < 0 || limit <= 0) return out;
    PathSearch search(board, limit, budget);
    search.Run(start, out);
    if (!out.decided && exactFallback) {
        out.count = CountFillSolutionsExact(board, startPos, std::min(limit, 255));
        out.decided = true;
        out.usedExact = true;
    }
    return out;
}

int CountFillSolutionsExact(const FillBoard& board, int startPos, int cap) {
    const int w = board.Width();
    const int slots = w + 1;
    if (board.CellAt(startPos) < 0) return 0;
    if (board.CellCount() == 1) return 1;
    int lastPos = -1;
    for (int p = 0; p < w * w; ++p)
        if (board.CellAt(p) >= 0) lastPos = p;
    const auto isCell = [&](int r, int c) {
        return r < w && c < w && board.CellAt(r * w + c) >= 0;
    };
    const auto add = [cap](std::uint8_t a, int b) {
        return static_cast<std::uint8_t>(std::min(cap, static_cast<int>(a) + b));
    };

    std::unordered_map<std::uint32_t, std::uint8_t> cur{{0u, 1}}, next;
    int result = 0;
    for (int pos = 0; pos < w * w; ++pos) {
        const int r = pos / w, c = pos % w;
        if (c == 0 && pos > 0) {
            // New row: the slots move one place to the right and the left slot starts empty.
            next.clear();
            for (const auto& [s, n] : cur) {
                if (Slot(s, w) != 0) continue;
                const std::uint32_t plugs = ((s & ~kEndUsedBit) << 2) & ((1u << (2 * slots)) - 1);
                auto& e = next[plugs | (s & kEndUsedBit)];
                e = add(e, n);
            }
            cur.swap(next);
        }
        next.clear();
        const bool cell = board.CellAt(pos) >= 0;
        const bool canRight = isCell(r, c + 1);
        const bool canDown = isCell(r + 1, c);
        for (const auto& [s, n] : cur) {
            const int left = Slot(s, c), up = Slot(s, c + 1);
            const auto emit = [&](std::uint32_t t) {
                auto& e = next[t];
                e = add(e, n);
            };
            if (!cell) {
                if (left == 0 && up == 0) emit(s);
                continue;
            }
            const int in = (left != 0) + (up != 0);
            const std::uint32_t base = SetSlot(SetSlot(s, c, 0), c + 1, 0);
            const bool othersEmpty = (base & ~kEndUsedBit) == 0;
            // Degree 2: an inner cell of the path.
            if (pos != startPos) {
                if (in == 0 && canRight && canDown) emit(SetSlot(SetSlot(base, c, 1), c + 1, 2));
                if (in == 1) {
                    const int x = left ? left : up;
                    if (canDown) emit(SetSlot(base, c, x));
                    if (canRight) emit(SetSlot(base, c + 1, x));
                }
                if (in == 2) {
                    if (left == 3 && up == 3) {
                        if (pos == lastPos && othersEmpty) result = std::min(cap, result + n);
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
            const bool mayEnd = pos == startPos || !(s & kEndUsedBit);
            if (!mayEnd) continue;
            const std::uint32_t tb = pos == startPos ? base : (base | kEndUsedBit);
            if (in == 0) {
                if (canDown) emit(SetSlot(tb, c, 3));
                if (canRight) emit(SetSlot(tb, c + 1, 3));
            } else if (in == 1) {
                const int x = left ? left : up;
                if (x == 3) {
                    if (pos == lastPos && othersEmpty) result = std::min(cap, result + n);
                } else {
                    const int m = MatchOf(s, left ? c : c + 1, slots);
                    if (m >= 0) emit(SetSlot(tb, m, 3));
                }
            }
        }
        cur.swap(next);
    }
    return result;
}

int FillDecisionPoints(const FillBoard& board, const std::vector<int>& solution) {
    if (solution.empty()) return 0;
    PathSearch search(board, 1, 0);
    const int n = board.CellCount();
    for (int pos : solution)
        if (board.CellAt(pos) < 0) return 0;
    int decisions = 0;
    search.Visit(board.CellAt(solution[0]));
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
            search.Visit(v);
            if (search.LocallyFeasible(v, remaining - 1)) ++survivors;
            search.Unvisit(v);
        }
        if (survivors > 1) ++decisions;
        search.Visit(board.CellAt(solution[i + 1]));
    }
    return decisions;
}

}  // namespace levelgen
