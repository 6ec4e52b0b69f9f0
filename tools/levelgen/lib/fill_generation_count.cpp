#include "tools/levelgen/lib/fill_generation_count.h"

#include <algorithm>
#include <array>

// The generator's own count: the search the shipped packs were made with, kept as it was. The
// generator keeps or drops a candidate board by where this search runs out of its node budget,
// so a stronger search (CountFillSolutions) would keep other boards and the packs would no
// longer come out of their seeds as shipped. Everything that needs a count, not a generator's
// choice, uses CountFillSolutions.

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
          _seen(static_cast<size_t>(_n), 0),
          _disc(static_cast<size_t>(_n)),
          _low(static_cast<size_t>(_n)),
          _size(static_cast<size_t>(_n)),
          _dark(static_cast<size_t>(_n)),
          _hasEnd(static_cast<size_t>(_n)),
          _cutChildren(static_cast<size_t>(_n)),
          _parent(static_cast<size_t>(_n)),
          _iter(static_cast<size_t>(_n)),
          _free(static_cast<size_t>(_n)) {
        for (int c = 0; c < _n; ++c) {
            _free[c] = _board.Degree(c);
            Bucket(c);
        }
    }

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
        return LinksFeasible(head) && Connected(head, remaining);
    }

    bool Visit(int c) {
        Bucket(c);
        _visited[c] = 1;
        --_colourLeft[_board.Colour(c)];
        for (int v : _board.Neighbours(c)) {
            if (v < 0) break;
            if (!_visited[v]) Bucket(v);
            --_free[v];
            if (!_visited[v]) Bucket(v);
        }
        return true;
    }
    void Unvisit(int c) {
        for (int v : _board.Neighbours(c)) {
            if (v < 0) break;
            if (!_visited[v]) Bucket(v);
            ++_free[v];
            if (!_visited[v]) Bucket(v);
        }
        _visited[c] = 0;
        ++_colourLeft[_board.Colour(c)];
        Bucket(c);
    }

  private:
    // Toggles cell c in the tallies of unvisited cells with no or one unvisited neighbour
    // (called once to take it out and once to put it back around every change).
    void Bucket(int c) {
        const int f = _free[c];
        if (f > 1) return;
        _fewCount[f] += _bucketSign[c] ? -1 : 1;
        _bucketSign[c] ^= 1;
        if (f == 1) _oneXor ^= c;
    }

    // The ways into an unvisited cell are its unvisited neighbours and the head, if it is
    // next to it. Only cells with at most one unvisited neighbour can fall short, and only
    // those next to the head gain a way, so the tallies and a look at the head suffice.
    bool LinksFeasible(int head) {
        _endCandidate = -1;
        int nearNone = 0, nearOne = 0, nearOneXor = 0, nearEnd = -1;
        bool headHasNext = false;
        for (int v : _board.Neighbours(head)) {
            if (v < 0) break;
            if (_visited[v]) continue;
            headHasNext = true;
            if (_free[v] == 0) {
                ++nearNone;
                nearEnd = v;
            } else if (_free[v] == 1) {
                ++nearOne;
                nearOneXor ^= v;
            }
        }
        if (_fewCount[0] - nearNone > 0) return false;  // a cell with no way in
        const int farEnds = _fewCount[1] - nearOne;
        const int ends = farEnds + nearNone;
        if (ends > 1) return false;
        if (ends == 1) _endCandidate = nearNone ? nearEnd : (_oneXor ^ nearOneXor);
        return headHasNext;
    }

    bool Feasible(int head, int remaining) {
        if (remaining == 0) return true;
        // Colours alternate along the path: the remaining cells must split evenly.
        const int ch = _board.Colour(head);
        if (_colourLeft[1 - ch] != (remaining + 1) / 2 || _colourLeft[ch] != remaining / 2)
            return false;
        if (!LinksFeasible(head)) return false;
        if (_endCandidate >= 0) {
            const int lastColour = (remaining & 1) ? 1 - ch : ch;
            if (_board.Colour(_endCandidate) != lastColour) return false;
        }
        return CutsFeasible(head, remaining);
    }

    // Depth-first numbering of the unvisited cells and the head (the root). The rest of the
    // path enters a part cut off by one cell v once, through v, and never comes back: so no
    // cell may cut off two parts, a cut-off part must hold the end, and its colours must
    // balance starting from the colour after v's. Also checks that everything is reached.
    bool CutsFeasible(int head, int remaining) {
        ++_stamp;
        if (_stamp == 0) {
            std::fill(_seen.begin(), _seen.end(), 0);
            _stamp = 1;
        }
        int timer = 0;
        int top = 0;
        const auto open = [&](int v, int parent) {
            _seen[v] = _stamp;
            _disc[v] = _low[v] = ++timer;
            _size[v] = 1;
            _dark[v] = _board.Colour(v);
            _hasEnd[v] = v == _endCandidate;
            _cutChildren[v] = 0;
            _parent[v] = parent;
            _iter[v] = 0;
            _stack[static_cast<size_t>(top++)] = v;
        };
        open(head, -1);
        while (top > 0) {
            const int v = _stack[static_cast<size_t>(top - 1)];
            const auto& nb = _board.Neighbours(v);
            bool descended = false;
            while (_iter[v] < 4) {
                const int u = nb[static_cast<size_t>(_iter[v]++)];
                if (u < 0) break;
                if (_visited[u] && u != head) continue;
                if (_seen[u] != _stamp) {
                    open(u, v);
                    descended = true;
                    break;
                }
                if (u != _parent[v]) _low[v] = std::min(_low[v], _disc[u]);
            }
            if (descended) continue;
            --top;
            const int p = _parent[v];
            if (p < 0) break;
            _low[p] = std::min(_low[p], _low[v]);
            _size[p] += _size[v];
            _dark[p] += _dark[v];
            _hasEnd[p] |= _hasEnd[v];
            if (p == head) {
                // A second tree child of the head means the rest is not connected.
                if (++_cutChildren[p] > 1) return false;
                continue;
            }
            if (_low[v] >= _disc[p]) {
                if (++_cutChildren[p] > 1) return false;
                if (_endCandidate >= 0 && !_hasEnd[v]) return false;
                const int m = _size[v];
                const int first = 1 - _board.Colour(p);  // colour of the part's first cell
                const int firstCount = first == 1 ? _dark[v] : m - _dark[v];
                if (firstCount != (m + 1) / 2) return false;
            }
        }
        return _size[head] == remaining + 1;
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
    std::vector<int> _disc, _low, _size, _dark, _hasEnd, _cutChildren, _parent, _iter;
    std::vector<int> _free;  // unvisited neighbours of every cell
    std::vector<char> _bucketSign = std::vector<char>(static_cast<size_t>(_n), 0);
    int _fewCount[2] = {0, 0};  // unvisited cells with 0 and with 1 unvisited neighbour
    int _oneXor = 0;            // xor of the unvisited cells with 1 unvisited neighbour
    std::vector<int> _path;
    int _colourLeft[2] = {0, 0};
    int _endCandidate = -1;
};

// Search for boards whose end is known (the one cell other than the start with a single
// neighbour): the path grows from both ends, always at the end with fewer choices, and
// every unvisited cell must keep two ways in. Cells with at most one unvisited neighbour are
// counted as they appear, so that check costs only a look at the two ends.
class TwoEndSearch {
  public:
    TwoEndSearch(const FillBoard& board, int limit, std::int64_t budget)
        : _board(board),
          _n(board.CellCount()),
          _limit(limit),
          _budget(budget),
          _visited(static_cast<size_t>(_n), 0),
          _free(static_cast<size_t>(_n), 0),
          _seen(static_cast<size_t>(_n), 0),
          _stack(static_cast<size_t>(_n)),
          _disc(static_cast<size_t>(_n)),
          _low(static_cast<size_t>(_n)),
          _size(static_cast<size_t>(_n)),
          _dark(static_cast<size_t>(_n)),
          _hasEnd(static_cast<size_t>(_n)),
          _parent(static_cast<size_t>(_n)),
          _iter(static_cast<size_t>(_n)),
          _edgeOf(static_cast<size_t>(_n)),
          _availCount(static_cast<size_t>(_n)),
          _forcedCount(static_cast<size_t>(_n)),
          _group(static_cast<size_t>(_n)),
          _groupSize(static_cast<size_t>(_n)),
          _queued(static_cast<size_t>(_n)) {
        for (int c = 0; c < _n; ++c) {
            _edgeOf[static_cast<size_t>(c)] = {-1, -1, -1, -1};
            for (int k = 0; k < 4; ++k) {
                const int v = _board.Neighbours(c)[static_cast<size_t>(k)];
                if (v < 0) break;
                if (v > c) {
                    _edgeOf[static_cast<size_t>(c)][static_cast<size_t>(k)] =
                        static_cast<int>(_edgeEnds.size());
                    _edgeEnds.push_back({c, v});
                } else {
                    for (int j = 0; j < 4; ++j)
                        if (_board.Neighbours(v)[static_cast<size_t>(j)] == c)
                            _edgeOf[static_cast<size_t>(c)][static_cast<size_t>(k)] =
                                _edgeOf[static_cast<size_t>(v)][static_cast<size_t>(j)];
                }
            }
        }
        _edgeState.resize(_edgeEnds.size());
    }

    void Run(int start, int end, FillCount& out) {
        _out = &out;
        for (int c = 0; c < _n; ++c) {
            _free[c] = _board.Degree(c);
            ++_colourLeft[_board.Colour(c)];
        }
        _low1 = 0;
        for (int c = 0; c < _n; ++c) _low1 += _free[c] <= 1;
        Visit(start);
        Visit(end);
        _ends[0] = start;
        _ends[1] = end;
        _paths[0].push_back(start);
        _paths[1].push_back(end);
        Descend(_n - 2);
    }

  private:
    bool Adjacent(int a, int b) const {
        for (int v : _board.Neighbours(a))
            if (v == b) return true;
        return false;
    }

    void Visit(int c) {
        if (_free[c] <= 1) --_low1;
        _visited[c] = 1;
        --_colourLeft[_board.Colour(c)];
        for (int v : _board.Neighbours(c)) {
            if (v < 0) break;
            if (--_free[v] == 1 && !_visited[v]) ++_low1;
        }
    }
    void Unvisit(int c) {
        for (int v : _board.Neighbours(c)) {
            if (v < 0) break;
            if (_free[v]++ == 1 && !_visited[v]) --_low1;
        }
        _visited[c] = 0;
        ++_colourLeft[_board.Colour(c)];
        if (_free[c] <= 1) ++_low1;
    }

    // Ways into unvisited cell u: its unvisited neighbours and the ends it touches.
    int Links(int u) const { return _free[u] + Adjacent(u, _ends[0]) + Adjacent(u, _ends[1]); }

    bool Feasible(int remaining) {
        // Colours alternate from one end to the other through the remaining cells.
        const int c1 = _board.Colour(_ends[0]);
        if (_colourLeft[1 - c1] != (remaining + 1) / 2 || _colourLeft[c1] != remaining / 2)
            return false;
        if (_board.Colour(_ends[1]) != ((remaining & 1) ? c1 : 1 - c1)) return false;
        // Every cell with at most one unvisited neighbour must touch an end to keep two ways in.
        int rescued = 0;
        for (int e = 0; e < 2; ++e)
            for (int u : _board.Neighbours(_ends[e])) {
                if (u < 0) break;
                if (_visited[u] || _free[u] > 1) continue;
                if (e == 1 && Adjacent(u, _ends[0])) continue;  // counted from the first end
                if (Links(u) < 2) return false;
                ++rescued;
            }
        if (rescued != _low1) return false;
        return CutsFeasible(remaining) && Propagate(remaining);
    }

    int Find(int x) {
        while (_group[static_cast<size_t>(x)] != x) {
            _group[static_cast<size_t>(x)] =
                _group[static_cast<size_t>(_group[static_cast<size_t>(x)])];
            x = _group[static_cast<size_t>(x)];
        }
        return x;
    }

    // Edge forcing, as a person fills a board: an unvisited cell needs two path edges and an
    // end one; a cell with only as many usable edges as it needs uses them all, and a cell
    // with all it needs loses its other edges. Forced edges may not close a loop, nor join
    // the two ends before every cell is on the path. Leaves the verdict on every edge in
    // _edgeState.
    bool Propagate(int remaining) {
        const auto active = [&](int c) { return !_visited[c] || c == _ends[0] || c == _ends[1]; };
        const int activeCount = remaining + 2;
        _queue.clear();
        for (int c = 0; c < _n; ++c) {
            _availCount[static_cast<size_t>(c)] = 0;
            _forcedCount[static_cast<size_t>(c)] = 0;
            _group[static_cast<size_t>(c)] = c;
            _groupSize[static_cast<size_t>(c)] = 1;
            _queued[static_cast<size_t>(c)] = 0;
        }
        for (size_t e = 0; e < _edgeEnds.size(); ++e) {
            const auto [a, b] = _edgeEnds[e];
            const bool endsJoined =
                (a == _ends[0] && b == _ends[1]) || (a == _ends[1] && b == _ends[0]);
            if (active(a) && active(b) && !endsJoined) {
                _edgeState[e] = 0;
                ++_availCount[static_cast<size_t>(a)];
                ++_availCount[static_cast<size_t>(b)];
            } else {
                _edgeState[e] = 2;
            }
        }
        // Only cells with no spare edge can force anything until a neighbour changes.
        for (int c = 0; c < _n; ++c) {
            if (!active(c)) continue;
            const int need = (c == _ends[0] || c == _ends[1]) ? 1 : 2;
            if (_availCount[static_cast<size_t>(c)] <= need) {
                _queue.push_back(c);
                _queued[static_cast<size_t>(c)] = 1;
            }
        }
        const auto push = [&](int c) {
            if (!_queued[static_cast<size_t>(c)]) {
                _queued[static_cast<size_t>(c)] = 1;
                _queue.push_back(c);
            }
        };
        for (;;) {
            for (size_t qi = 0; qi < _queue.size(); ++qi) {
                const int v = _queue[qi];
                _queued[static_cast<size_t>(v)] = 0;
                const int need = (v == _ends[0] || v == _ends[1]) ? 1 : 2;
                const int avail = _availCount[static_cast<size_t>(v)];
                const int forced = _forcedCount[static_cast<size_t>(v)];
                if (forced > need || avail + forced < need) return false;
                if (avail == 0) continue;
                const bool drop = forced == need;
                const bool take = !drop && avail + forced == need;
                if (!drop && !take) continue;
                for (int k = 0; k < 4; ++k) {
                    const int e = _edgeOf[static_cast<size_t>(v)][static_cast<size_t>(k)];
                    if (e < 0) break;
                    if (_edgeState[static_cast<size_t>(e)] != 0) continue;
                    const int w = _board.Neighbours(v)[static_cast<size_t>(k)];
                    --_availCount[static_cast<size_t>(v)];
                    --_availCount[static_cast<size_t>(w)];
                    if (drop) {
                        _edgeState[static_cast<size_t>(e)] = 2;
                    } else {
                        _edgeState[static_cast<size_t>(e)] = 1;
                        ++_forcedCount[static_cast<size_t>(v)];
                        ++_forcedCount[static_cast<size_t>(w)];
                        const int gv = Find(v), gw = Find(w);
                        if (gv == gw) return false;  // a loop
                        _group[static_cast<size_t>(gv)] = gw;
                        _groupSize[static_cast<size_t>(gw)] += _groupSize[static_cast<size_t>(gv)];
                        if (Find(_ends[0]) == Find(_ends[1]) &&
                            _groupSize[static_cast<size_t>(Find(_ends[0]))] < activeCount)
                            return false;
                    }
                    push(w);
                }
            }
            // An open edge between two cells already joined by forced edges would close a
            // loop: rule it out and go on while that changes something.
            _queue.clear();
            for (size_t e = 0; e < _edgeEnds.size(); ++e) {
                if (_edgeState[e] != 0) continue;
                const auto [a, b] = _edgeEnds[e];
                if (Find(a) != Find(b)) continue;
                _edgeState[e] = 2;
                --_availCount[static_cast<size_t>(a)];
                --_availCount[static_cast<size_t>(b)];
                push(a);
                push(b);
            }
            if (_queue.empty()) break;
        }
        return true;
    }

    // Depth-first numbering from the first end over the unvisited cells and the second end.
    // A cell that cuts off a part must have the second end in that part (the path goes in
    // once and finishes there), the second end cuts nothing off, and the colours of a cut-off
    // part balance from the colour after the cutting cell's.
    bool CutsFeasible(int remaining) {
        ++_stamp;
        if (_stamp == 0) {
            std::fill(_seen.begin(), _seen.end(), 0);
            _stamp = 1;
        }
        const int root = _ends[0], goal = _ends[1];
        int timer = 0, top = 0;
        const auto open = [&](int v, int parent) {
            _seen[v] = _stamp;
            _disc[v] = _low[v] = ++timer;
            _size[v] = 1;
            _dark[v] = _board.Colour(v);
            _hasEnd[v] = v == goal;
            _parent[v] = parent;
            _iter[v] = 0;
            _stack[static_cast<size_t>(top++)] = v;
        };
        open(root, -1);
        int rootChildren = 0;
        while (top > 0) {
            const int v = _stack[static_cast<size_t>(top - 1)];
            const auto& nb = _board.Neighbours(v);
            bool descended = false;
            while (_iter[v] < 4) {
                const int u = nb[static_cast<size_t>(_iter[v]++)];
                if (u < 0) break;
                if (_visited[u] && u != goal && u != root) continue;
                // The two ends may not join while cells remain.
                if (remaining > 0 && ((v == root && u == goal) || (v == goal && u == root)))
                    continue;
                if (_seen[u] != _stamp) {
                    open(u, v);
                    descended = true;
                    break;
                }
                if (u != _parent[v]) _low[v] = std::min(_low[v], _disc[u]);
            }
            if (descended) continue;
            --top;
            const int p = _parent[v];
            if (p < 0) break;
            _low[p] = std::min(_low[p], _low[v]);
            _size[p] += _size[v];
            _dark[p] += _dark[v];
            _hasEnd[p] |= _hasEnd[v];
            if (p == root) {
                if (++rootChildren > 1) return false;
                continue;
            }
            if (_low[v] >= _disc[p]) {
                if (p == goal || !_hasEnd[v]) return false;
                const int m = _size[v];
                const int first = 1 - _board.Colour(p);
                const int firstCount = first == 1 ? _dark[v] : m - _dark[v];
                if (firstCount != (m + 1) / 2) return false;
            }
        }
        return _size[root] == remaining + 2;
    }

    void Descend(int remaining) {
        if (_stopped) return;
        if (remaining == 0) {
            if (!Adjacent(_ends[0], _ends[1])) return;
            if (_out->count == 0) {
                _out->first.clear();
                for (int c : _paths[0]) _out->first.push_back(_board.PositionOf(c));
                for (auto it = _paths[1].rbegin(); it != _paths[1].rend(); ++it)
                    _out->first.push_back(_board.PositionOf(*it));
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
        if (!Feasible(remaining)) return;
        // Walk both ends along their forced edges in one go; the next node checks again.
        int moved[2] = {0, 0};
        for (int e = 0; e < 2; ++e) {
            for (;;) {
                const int c = _ends[e];
                int next = -1;
                for (int k = 0; k < 4 && next < 0; ++k) {
                    const int id = _edgeOf[static_cast<size_t>(c)][static_cast<size_t>(k)];
                    if (id < 0) break;
                    const int w = _board.Neighbours(c)[static_cast<size_t>(k)];
                    if (_edgeState[static_cast<size_t>(id)] == 1 && !_visited[w]) next = w;
                }
                if (next < 0) break;
                Visit(next);
                _ends[e] = next;
                _paths[e].push_back(next);
                ++moved[e];
                --remaining;
            }
        }
        if (moved[0] + moved[1] > 0) {
            Descend(remaining);
            for (int e = 0; e < 2; ++e)
                for (int i = 0; i < moved[e]; ++i) {
                    Unvisit(_paths[e].back());
                    _paths[e].pop_back();
                    _ends[e] = _paths[e].back();
                }
            return;
        }
        // Branch at the end with fewer edges left open by the forcing.
        int moves[2][4], counts[2] = {0, 0};
        for (int e = 0; e < 2; ++e) {
            const int c = _ends[e];
            for (int k = 0; k < 4; ++k) {
                const int id = _edgeOf[static_cast<size_t>(c)][static_cast<size_t>(k)];
                if (id < 0) break;
                const int w = _board.Neighbours(c)[static_cast<size_t>(k)];
                if (_edgeState[static_cast<size_t>(id)] == 0 && !_visited[w])
                    moves[e][counts[e]++] = w;
            }
            if (counts[e] == 0) return;
        }
        const int e = counts[1] < counts[0] ? 1 : 0;
        const int* list = moves[e];
        const int count = counts[e];
        const int saved = _ends[e];
        for (int i = 0; i < count; ++i) {
            const int u = list[i];
            Visit(u);
            _ends[e] = u;
            _paths[e].push_back(u);
            Descend(remaining - 1);
            _paths[e].pop_back();
            _ends[e] = saved;
            Unvisit(u);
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
    std::vector<int> _free;
    std::vector<unsigned> _seen;
    unsigned _stamp = 0;
    std::vector<int> _stack, _disc, _low, _size, _dark, _hasEnd, _parent, _iter;
    int _ends[2] = {-1, -1};
    std::vector<int> _paths[2];
    int _colourLeft[2] = {0, 0};
    int _low1 = 0;  // unvisited cells with at most one unvisited neighbour
    std::vector<std::array<int, 4>> _edgeOf;  // edge number by cell and neighbour slot
    std::vector<std::pair<int, int>> _edgeEnds;
    std::vector<char> _edgeState;  // 0 usable, 1 forced, 2 ruled out
    std::vector<int> _availCount, _forcedCount, _group, _groupSize;
    std::vector<char> _queued;
    std::vector<int> _queue;
};

}  // namespace

FillCount CountForGeneration(const FillBoard& board, int startPos, int limit, std::int64_t budget) {
    FillCount out;
    const int start = board.CellAt(startPos);
    if (start < 0 || limit <= 0) return out;
    if (board.CellCount() == 1) {
        out.count = 1;
        out.first = {startPos};
        return out;
    }
    // Every cell but the start needs two ways in unless it is the end: two or more cells
    // with one neighbour leave no solution, exactly one is the end.
    int pendant = -1, pendants = 0;
    for (int c = 0; c < board.CellCount(); ++c)
        if (c != start && board.Degree(c) <= 1) {
            pendant = c;
            ++pendants;
        }
    if (pendants >= 2) return out;
    if (pendants == 1) {
        TwoEndSearch search(board, limit, budget);
        search.Run(start, pendant, out);
    } else {
        PathSearch search(board, limit, budget);
        search.Run(start, out);
    }
    return out;
}

}  // namespace levelgen
