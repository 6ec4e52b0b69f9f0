// The search behind CountFillSolutions: paths from the start grown cell by cell, with the
// path's far end fixed as soon as some cell can only be the last one; from then on the path
// grows from both ends with edge forcing. Subproblems already counted are looked up.
#include "tools/levelgen/lib/fill_path_count.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <set>
#include <vector>

namespace levelgen {
namespace {

// Counts of finished subproblems, keyed by the cells still to fill and the two ends. The
// whole key is kept and compared, so a lookup never mistakes one subproblem for another.
class SubproblemTable {
  public:
    explicit SubproblemTable(int cells)
        : _words((cells + 63) / 64 + 1), _maxEntries(kMaxBytes / (8 * (_words + 2))) {}

    // The stored count for the key, or -1.
    int Find(std::uint64_t hash, const std::uint64_t* key) const {
        if (_slots.empty()) return -1;
        for (size_t i = hash & _mask;; i = (i + 1) & _mask) {
            const std::uint32_t e = _slots[i];
            if (e == 0) return -1;
            const std::uint64_t* k = &_keys[static_cast<size_t>(e - 1) * (_words + 1)];
            if (k[0] == hash && std::equal(key, key + _words, k + 1))
                return _counts[static_cast<size_t>(e - 1)];
        }
    }

    void Store(std::uint64_t hash, const std::uint64_t* key, int count) {
        if (_counts.size() >= _maxEntries) return;  // full: later subproblems are searched again
        if ((_counts.size() + 1) * 2 > _slots.size()) Grow();
        _keys.push_back(hash);
        _keys.insert(_keys.end(), key, key + _words);
        _counts.push_back(count);
        Place(hash, static_cast<std::uint32_t>(_counts.size()));
    }

    size_t Words() const { return _words; }

  private:
    static constexpr size_t kMaxBytes = size_t{16} << 20;

    void Place(std::uint64_t hash, std::uint32_t entry) {
        size_t i = hash & _mask;
        while (_slots[i] != 0) i = (i + 1) & _mask;
        _slots[i] = entry;
    }
    void Grow() {
        const size_t size = _slots.empty() ? 1024 : _slots.size() * 2;
        _slots.assign(size, 0);
        _mask = size - 1;
        for (size_t e = 0; e < _counts.size(); ++e)
            Place(_keys[e * (_words + 1)], static_cast<std::uint32_t>(e + 1));
    }

    size_t _words;
    size_t _maxEntries;
    size_t _mask = 0;
    std::vector<std::uint32_t> _slots;  // entry number + 1, or 0 for an empty slot
    std::vector<std::uint64_t> _keys;   // per entry: the hash, then the key words
    std::vector<int> _counts;
};

// Node budgets of CountFillPaths: the first search from both ends, and the unit of the runs
// from the start alone.
constexpr std::int64_t kQuickNodes = 1'000;
constexpr std::int64_t kGrowNodes = 1'000;

// The i-th term (from 1) of the sequence 1 1 2 1 1 2 4 1 1 2 1 1 2 4 8 ...: restart lengths
// that waste at most a small factor against the best fixed length, whatever it is.
std::int64_t RestartLength(std::uint64_t i) {
    for (;;) {
        int k = 1;
        while (((std::uint64_t{1} << k) - 1) < i) ++k;
        if (i == (std::uint64_t{1} << k) - 1) return std::int64_t{1} << (k - 1);
        i -= (std::uint64_t{1} << (k - 1)) - 1;
    }
}
constexpr int kMaxGrowLimit = 16;

class PathCounter {
  public:
    // With table, subproblems are looked up in (and added to) that table, kept from run to run.
    PathCounter(const FillBoard& board, int limit, std::int64_t budget,
                SubproblemTable* table = nullptr)
        : _board(board),
          _n(board.CellCount()),
          _limit(limit),
          _budget(budget),
          _visited(Size(), 0),
          _free(Size()),
          _bucketSign(Size(), 0),
          _seen(Size(), 0),
          _stack(Size()),
          _disc(Size()),
          _low(Size()),
          _size(Size()),
          _dark(Size()),
          _hasEnd(Size()),
          _cutChildren(Size()),
          _parent(Size()),
          _iter(Size()),
          _edgeOf(Size()),
          _availCount(Size()),
          _forcedCount(Size()),
          _group(Size()),
          _groupSize(Size()),
          _queued(Size()),
          _ownTable(table ? 0 : _n),
          _table(table ? *table : _ownTable),
          _key(_table.Words(), 0) {
        for (int c = 0; c < _n; ++c) {
            _edgeOf[At(c)] = {-1, -1, -1, -1};
            for (int k = 0; k < 4; ++k) {
                const int v = Nb(c, k);
                if (v < 0) break;
                if (v > c) {
                    _edgeOf[At(c)][At(k)] = static_cast<int>(_edgeEnds.size());
                    _edgeEnds.push_back({c, v});
                } else {
                    for (int j = 0; j < 4; ++j)
                        if (Nb(v, j) == c) _edgeOf[At(c)][At(k)] = _edgeOf[At(v)][At(j)];
                }
            }
        }
        _edgeState.resize(_edgeEnds.size());
    }

    // The search from both ends; with shuffle other than 0, ties among the far ends tried and
    // among the moves are broken in another order; paths found are added to paths if given.
    void Run(int start, FillCount& out, std::uint64_t shuffle = 0,
             std::vector<std::vector<int>>* paths = nullptr) {
        _out = &out;
        _collect = paths;
        _shuffle = shuffle;
        for (int c = 0; c < _n; ++c) {
            _free[At(c)] = _board.Degree(c);
            ++_colourLeft[_board.Colour(c)];
            Bucket(c);
        }
        Visit(start);
        _ends[0] = start;
        _paths[0].push_back(start);
        ChooseEnd(_n - 1);
    }

    // Paths from the start grown at the one end only, the next cell always the one with the
    // fewest ways left (so the path hugs the border and the holes, as a person fills a board),
    // the far end left open. It finds paths of an open board at once where fixing the far end
    // first can pick an end no path reaches and then spend the whole budget proving it.
    void RunFromStartOnly(int start, FillCount& out, std::uint64_t shuffle,
                          std::vector<std::vector<int>>& paths) {
        _out = &out;
        _collect = &paths;
        _shuffle = shuffle;
        for (int c = 0; c < _n; ++c) {
            _free[At(c)] = _board.Degree(c);
            ++_colourLeft[_board.Colour(c)];
            Bucket(c);
        }
        Visit(start);
        _ends[0] = start;
        _paths[0].push_back(start);
        GrowOneEnd(_n - 1);
    }

  private:
    void GrowOneEnd(int remaining) {
        if (_stopped) return;
        if (remaining == 0) {
            Record();
            return;
        }
        if (_budget > 0 && _out->nodes >= _budget) {
            _out->decided = false;
            _stopped = true;
            return;
        }
        ++_out->nodes;
        if (!OneEndFeasible(_ends[0], remaining)) return;
        const int head = _ends[0];
        int moves[4], count = 0;
        for (int v : _board.Neighbours(head)) {
            if (v < 0) break;
            if (!_visited[At(v)]) moves[count++] = v;
        }
        if (_shuffle != 0)  // ties in a different order on every run
            for (int i = count - 1; i > 0; --i) {
                _shuffle = _shuffle * 6364136223846793005ull + 1442695040888963407ull;
                std::swap(moves[i], moves[static_cast<int>((_shuffle >> 33) % (i + 1))]);
            }
        for (int i = 1; i < count; ++i)  // fewest ways left first
            for (int j = i; j > 0 && _free[At(moves[j])] < _free[At(moves[j - 1])]; --j)
                std::swap(moves[j], moves[j - 1]);
        for (int i = 0; i < count && !_stopped; ++i) {
            const int u = moves[i];
            Visit(u);
            _ends[0] = u;
            _paths[0].push_back(u);
            GrowOneEnd(remaining - 1);
            _paths[0].pop_back();
            _ends[0] = head;
            Unvisit(u);
        }
    }

    size_t Size() const { return static_cast<size_t>(_n); }
    static size_t At(int i) { return static_cast<size_t>(i); }
    int Nb(int c, int k) const { return _board.Neighbours(c)[At(k)]; }
    bool Adjacent(int a, int b) const {
        if (a < 0 || b < 0) return false;
        for (int v : _board.Neighbours(a))
            if (v == b) return true;
        return false;
    }

    void Visit(int c) {
        Bucket(c);
        _visited[At(c)] = 1;
        _key[At(c) >> 6] ^= std::uint64_t{1} << (c & 63);
        --_colourLeft[_board.Colour(c)];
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
        _key[At(c) >> 6] ^= std::uint64_t{1} << (c & 63);
        ++_colourLeft[_board.Colour(c)];
        Bucket(c);
    }

    // Toggles cell c in the tallies of unvisited cells with no or one unvisited neighbour
    // (called once to take it out and once to put it back around every change).
    void Bucket(int c) {
        const int f = _free[At(c)];
        if (f > 1) return;
        _fewCount[f] += _bucketSign[At(c)] ? -1 : 1;
        _bucketSign[At(c)] ^= 1;
        if (f == 1) _oneXor ^= c;
    }

    // --- Growing from the start only: the far end is not known yet. ---

    // The ways into an unvisited cell are its unvisited neighbours and the head, if it is
    // next to it. Only cells with at most one unvisited neighbour can fall short, and only
    // those next to the head gain a way, so the tallies and a look at the head suffice.
    // Leaves in _endCandidate the one cell that can only be last, if there is one.
    bool LinksFeasible(int head) {
        _endCandidate = -1;
        int nearNone = 0, nearOne = 0, nearOneXor = 0, nearEnd = -1;
        bool headHasNext = false;
        for (int v : _board.Neighbours(head)) {
            if (v < 0) break;
            if (_visited[At(v)]) continue;
            headHasNext = true;
            if (_free[At(v)] == 0) {
                ++nearNone;
                nearEnd = v;
            } else if (_free[At(v)] == 1) {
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

    bool OneEndFeasible(int head, int remaining) {
        // Colours alternate along the path: the remaining cells must split evenly.
        const int ch = _board.Colour(head);
        if (_colourLeft[1 - ch] != (remaining + 1) / 2 || _colourLeft[ch] != remaining / 2)
            return false;
        if (!LinksFeasible(head)) return false;
        if (_endCandidate >= 0) {
            const int lastColour = (remaining & 1) ? 1 - ch : ch;
            if (_board.Colour(_endCandidate) != lastColour) return false;
        }
        return OneEndCutsFeasible(head, remaining);
    }

    void NewStamp() {
        if (++_stamp == 0) {
            std::fill(_seen.begin(), _seen.end(), 0);
            _stamp = 1;
        }
    }

    // Depth-first numbering of the unvisited cells and the head (the root). The rest of the
    // path enters a part cut off by one cell v once, through v, and never comes back: so no
    // cell may cut off two parts, a cut-off part must hold the end, and its colours must
    // balance starting from the colour after v's. Also checks that everything is reached.
    bool OneEndCutsFeasible(int head, int remaining) {
        NewStamp();
        int timer = 0;
        int top = 0;
        const auto open = [&](int v, int parent) {
            _seen[At(v)] = _stamp;
            _disc[At(v)] = _low[At(v)] = ++timer;
            _size[At(v)] = 1;
            _dark[At(v)] = _board.Colour(v);
            _hasEnd[At(v)] = v == _endCandidate;
            _cutChildren[At(v)] = 0;
            _parent[At(v)] = parent;
            _iter[At(v)] = 0;
            _stack[At(top++)] = v;
        };
        open(head, -1);
        int lastCut = -1;  // the root of the last cut-off part found
        while (top > 0) {
            const int v = _stack[At(top - 1)];
            bool descended = false;
            while (_iter[At(v)] < 4) {
                const int u = Nb(v, _iter[At(v)]++);
                if (u < 0) break;
                if (_visited[At(u)] && u != head) continue;
                if (_seen[At(u)] != _stamp) {
                    open(u, v);
                    descended = true;
                    break;
                }
                if (u != _parent[At(v)]) _low[At(v)] = std::min(_low[At(v)], _disc[At(u)]);
            }
            if (descended) continue;
            --top;
            const int p = _parent[At(v)];
            if (p < 0) break;
            _low[At(p)] = std::min(_low[At(p)], _low[At(v)]);
            _size[At(p)] += _size[At(v)];
            _dark[At(p)] += _dark[At(v)];
            _hasEnd[At(p)] |= _hasEnd[At(v)];
            if (p == head) {
                // A second tree child of the head means the rest is not connected.
                if (++_cutChildren[At(p)] > 1) return false;
                continue;
            }
            if (_low[At(v)] >= _disc[At(p)]) {
                if (++_cutChildren[At(p)] > 1) return false;
                if (_endCandidate >= 0 && !_hasEnd[At(v)]) return false;
                // The end lies in every cut-off part, so they nest: the one found before
                // (parts close inner first) must lie inside this one.
                if (lastCut >= 0 && (_disc[At(lastCut)] < _disc[At(v)] ||
                                     _disc[At(lastCut)] >= _disc[At(v)] + _size[At(v)]))
                    return false;
                lastCut = v;
                const int m = _size[At(v)];
                const int first = 1 - _board.Colour(p);  // colour of the part's first cell
                const int firstCount = first == 1 ? _dark[At(v)] : m - _dark[At(v)];
                if (firstCount != (m + 1) / 2) return false;
            }
        }
        return _size[At(head)] == remaining + 1;
    }

    // --- Growing from both ends. ---

    // Ways into unvisited cell u: its unvisited neighbours and the ends it touches.
    int Links(int u) const { return _free[At(u)] + Adjacent(u, _ends[0]) + Adjacent(u, _ends[1]); }

    bool TwoEndFeasible(int remaining) {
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
                if (_visited[At(u)] || _free[At(u)] > 1) continue;
                if (e == 1 && Adjacent(u, _ends[0])) continue;  // counted from the first end
                if (Links(u) < 2) return false;
                ++rescued;
            }
        if (rescued != _fewCount[0] + _fewCount[1]) return false;
        return TwoEndCutsFeasible(remaining) && Propagate(remaining);
    }

    // After the forcing, every active cell still needs its share of the open edges: two for
    // an unvisited cell, one for an end, less the forced ones. Ignoring that the path is one
    // piece, that is a matching problem between the two colours (each edge joins a dark and a
    // light cell): a board where no choice of open edges gives every cell its share has no
    // path. The choice is kept from node to node and repaired, so a check costs little.
    bool DegreesFeasible() {
        const auto active = [&](int c) {
            return !_visited[At(c)] || c == _ends[0] || c == _ends[1];
        };
        for (int c = 0; c < _n; ++c)
            _want[At(c)] =
                active(c) ? ((c == _ends[0] || c == _ends[1]) ? 1 : 2) - _forcedCount[At(c)] : 0;
        // Drop chosen edges that are no longer open, then any a cell has beyond its share.
        for (size_t e = 0; e < _edgeEnds.size(); ++e) {
            if (!_chosen[e]) continue;
            const auto [a, b] = _edgeEnds[e];
            if (_edgeState[e] != 0 || _degree[At(a)] > _want[At(a)] ||
                _degree[At(b)] > _want[At(b)]) {
                _chosen[e] = 0;
                --_degree[At(a)];
                --_degree[At(b)];
            }
        }
        for (int c = 0; c < _n; ++c) {
            if (_board.Colour(c) != 0) continue;
            while (_degree[At(c)] < _want[At(c)])
                if (!Augment(c)) return false;
        }
        return true;
    }

    // Searches alternating paths (open unchosen edge from a dark cell, chosen edge back from
    // a light one) from dark cell u to a light cell short of its share, and flips the path.
    bool Augment(int u) {
        NewStamp();
        int head = 0, tail = 0;
        _bfs[At(tail++)] = u;
        _seen[At(u)] = _stamp;
        _via[At(u)] = -1;
        while (head < tail) {
            const int x = _bfs[At(head++)];
            for (int k = 0; k < 4; ++k) {
                const int e = _edgeOf[At(x)][At(k)];
                if (e < 0) break;
                if (_edgeState[At(e)] != 0 || _chosen[At(e)]) continue;
                const int w = Nb(x, k);
                if (_seen[At(w)] == _stamp) continue;
                _seen[At(w)] = _stamp;
                _via[At(w)] = e;
                if (_degree[At(w)] < _want[At(w)]) {
                    // Flip back along the path: light w, dark x, light, dark ... u.
                    int light = w;
                    for (;;) {
                        const int up = _via[At(light)];
                        const auto [a, b] = _edgeEnds[At(up)];
                        const int dark = a == light ? b : a;
                        _chosen[At(up)] = 1;
                        ++_degree[At(a)];
                        ++_degree[At(b)];
                        const int back = _via[At(dark)];
                        if (back < 0) break;
                        const auto [c, d] = _edgeEnds[At(back)];
                        _chosen[At(back)] = 0;
                        --_degree[At(c)];
                        --_degree[At(d)];
                        light = c == dark ? d : c;
                    }
                    return true;
                }
                for (int j = 0; j < 4; ++j) {
                    const int f = _edgeOf[At(w)][At(j)];
                    if (f < 0) break;
                    if (!_chosen[At(f)]) continue;
                    const int y = Nb(w, j);
                    if (_seen[At(y)] == _stamp) continue;
                    _seen[At(y)] = _stamp;
                    _via[At(y)] = f;
                    _bfs[At(tail++)] = y;
                }
            }
        }
        return false;
    }

    int Find(int x) {
        while (_group[At(x)] != x) {
            _group[At(x)] = _group[At(_group[At(x)])];
            x = _group[At(x)];
        }
        return x;
    }

    // Edge forcing, as a person fills a board: an unvisited cell needs two path edges and an
    // end one; a cell with only as many usable edges as it needs uses them all, and a cell
    // with all it needs loses its other edges. Forced edges may not close a loop, nor join
    // the two ends before every cell is on the path. Leaves the verdict on every edge in
    // _edgeState.
    bool Propagate(int remaining) {
        const auto active = [&](int c) {
            return !_visited[At(c)] || c == _ends[0] || c == _ends[1];
        };
        const int activeCount = remaining + 2;
        _queue.clear();
        for (int c = 0; c < _n; ++c) {
            _availCount[At(c)] = 0;
            _forcedCount[At(c)] = 0;
            _group[At(c)] = c;
            _groupSize[At(c)] = 1;
            _queued[At(c)] = 0;
        }
        for (size_t e = 0; e < _edgeEnds.size(); ++e) {
            const auto [a, b] = _edgeEnds[e];
            const bool endsJoined =
                (a == _ends[0] && b == _ends[1]) || (a == _ends[1] && b == _ends[0]);
            if (active(a) && active(b) && !endsJoined) {
                _edgeState[e] = 0;
                ++_availCount[At(a)];
                ++_availCount[At(b)];
            } else {
                _edgeState[e] = 2;
            }
        }
        const auto push = [&](int c) {
            if (!_queued[At(c)]) {
                _queued[At(c)] = 1;
                _queue.push_back(c);
            }
        };
        // Only cells with no spare edge can force anything until a neighbour changes.
        for (int c = 0; c < _n; ++c) {
            if (!active(c)) continue;
            const int need = (c == _ends[0] || c == _ends[1]) ? 1 : 2;
            if (_availCount[At(c)] <= need) push(c);
        }
        for (;;) {
            for (size_t qi = 0; qi < _queue.size(); ++qi) {
                const int v = _queue[qi];
                _queued[At(v)] = 0;
                const int need = (v == _ends[0] || v == _ends[1]) ? 1 : 2;
                const int avail = _availCount[At(v)];
                const int forced = _forcedCount[At(v)];
                if (forced > need || avail + forced < need) return false;
                if (avail == 0) continue;
                const bool drop = forced == need;
                const bool take = !drop && avail + forced == need;
                if (!drop && !take) continue;
                for (int k = 0; k < 4; ++k) {
                    const int e = _edgeOf[At(v)][At(k)];
                    if (e < 0) break;
                    if (_edgeState[At(e)] != 0) continue;
                    const int w = Nb(v, k);
                    --_availCount[At(v)];
                    --_availCount[At(w)];
                    if (drop) {
                        _edgeState[At(e)] = 2;
                    } else {
                        _edgeState[At(e)] = 1;
                        ++_forcedCount[At(v)];
                        ++_forcedCount[At(w)];
                        const int gv = Find(v), gw = Find(w);
                        if (gv == gw) return false;  // a loop
                        _group[At(gv)] = gw;
                        _groupSize[At(gw)] += _groupSize[At(gv)];
                        if (Find(_ends[0]) == Find(_ends[1]) &&
                            _groupSize[At(Find(_ends[0]))] < activeCount)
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
                --_availCount[At(a)];
                --_availCount[At(b)];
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
    bool TwoEndCutsFeasible(int remaining) {
        NewStamp();
        const int root = _ends[0], goal = _ends[1];
        int timer = 0, top = 0;
        const auto open = [&](int v, int parent) {
            _seen[At(v)] = _stamp;
            _disc[At(v)] = _low[At(v)] = ++timer;
            _size[At(v)] = 1;
            _dark[At(v)] = _board.Colour(v);
            _hasEnd[At(v)] = v == goal;
            _parent[At(v)] = parent;
            _iter[At(v)] = 0;
            _stack[At(top++)] = v;
        };
        open(root, -1);
        int rootChildren = 0;
        while (top > 0) {
            const int v = _stack[At(top - 1)];
            bool descended = false;
            while (_iter[At(v)] < 4) {
                const int u = Nb(v, _iter[At(v)]++);
                if (u < 0) break;
                if (_visited[At(u)] && u != goal && u != root) continue;
                // The two ends may not join while cells remain.
                if (remaining > 0 && ((v == root && u == goal) || (v == goal && u == root)))
                    continue;
                if (_seen[At(u)] != _stamp) {
                    open(u, v);
                    descended = true;
                    break;
                }
                if (u != _parent[At(v)]) _low[At(v)] = std::min(_low[At(v)], _disc[At(u)]);
            }
            if (descended) continue;
            --top;
            const int p = _parent[At(v)];
            if (p < 0) break;
            _low[At(p)] = std::min(_low[At(p)], _low[At(v)]);
            _size[At(p)] += _size[At(v)];
            _dark[At(p)] += _dark[At(v)];
            _hasEnd[At(p)] |= _hasEnd[At(v)];
            if (p == root) {
                if (++rootChildren > 1) return false;
                continue;
            }
            if (_low[At(v)] >= _disc[At(p)]) {
                if (p == goal || !_hasEnd[At(v)]) return false;
                const int m = _size[At(v)];
                const int first = 1 - _board.Colour(p);
                const int firstCount = first == 1 ? _dark[At(v)] : m - _dark[At(v)];
                if (firstCount != (m + 1) / 2) return false;
            }
        }
        return _size[At(root)] == remaining + 2;
    }

    // --- The search. ---

    // The far end: the one cell that can only be last if there is one, else each cell of the
    // colour the last cell must have in turn (fewest neighbours first: ends sit in corners
    // and pockets more often than in the open).
    void ChooseEnd(int remaining) {
        // A known end goes straight to the search from both ends, which checks the rest.
        if (!LinksFeasible(_ends[0])) return;
        if (_endCandidate >= 0) {
            TryEnd(_endCandidate, remaining);
            return;
        }
        if (!OneEndFeasible(_ends[0], remaining)) return;
        const int headColour = _board.Colour(_ends[0]);
        const int lastColour = (remaining & 1) ? 1 - headColour : headColour;
        std::vector<int> ends;
        for (int c = 0; c < _n; ++c)
            if (!_visited[At(c)] && _board.Colour(c) == lastColour) ends.push_back(c);
        for (size_t i = ends.size(); _shuffle != 0 && i > 1; --i) {
            _shuffle = _shuffle * 6364136223846793005ull + 1442695040888963407ull;
            std::swap(ends[i - 1], ends[static_cast<size_t>((_shuffle >> 33) % i)]);
        }
        std::stable_sort(ends.begin(), ends.end(),
                         [&](int a, int b) { return _free[At(a)] < _free[At(b)]; });
        for (int end : ends) {
            if (_stopped) return;
            TryEnd(end, remaining);
        }
    }

    void TryEnd(int end, int remaining) {
        Visit(end);
        _ends[1] = end;
        _paths[1].push_back(end);
        Descend(remaining - 1);
        _paths[1].pop_back();
        _ends[1] = -1;
        Unvisit(end);
    }

    void Record() {
        if (_collect != nullptr) {
            _collect->emplace_back();
            for (int c : _paths[0]) _collect->back().push_back(_board.PositionOf(c));
            for (auto it = _paths[1].rbegin(); it != _paths[1].rend(); ++it)
                _collect->back().push_back(_board.PositionOf(*it));
        }
        if (_out->count == 0) {
            _out->first.clear();
            for (int c : _paths[0]) _out->first.push_back(_board.PositionOf(c));
            for (auto it = _paths[1].rbegin(); it != _paths[1].rend(); ++it)
                _out->first.push_back(_board.PositionOf(*it));
        }
        if (++_out->count >= _limit) _stopped = true;
    }

    // The subproblem's key: the visited cells (kept up to date by Visit and Unvisit) and,
    // in its last word, the two ends. Returns its hash.
    std::uint64_t MakeKey() {
        _key.back() = static_cast<std::uint64_t>(_ends[0]) | static_cast<std::uint64_t>(_ends[1])
                                                                 << 32;
        std::uint64_t h = 0;
        for (std::uint64_t w : _key) {
            h = (h ^ w) * 0x9e3779b97f4a7c15ull;
            h ^= h >> 29;
        }
        return h;
    }

    // Counts the paths between the two ends through every unvisited cell (solutions added to
    // _out as they are found).
    int Descend(int remaining) {
        if (_stopped) return 0;
        if (remaining == 0) {
            if (!Adjacent(_ends[0], _ends[1])) return 0;
            Record();
            return 1;
        }
        if (_budget > 0 && _out->nodes >= _budget) {
            _out->decided = false;
            _stopped = true;
            return 0;
        }
        ++_out->nodes;
        const bool memo = remaining >= kMemoFrom && _out->nodes > kMemoAfter;
        std::uint64_t hash = 0;
        int known = -1;
        if (memo) {
            hash = MakeKey();
            known = _table.Find(hash, _key.data());
            // Counted before, reached by another path through the same cells: as many
            // solutions again. Solutions are taken from the table only once this run has
            // recorded a first one (an earlier run's count comes without its path).
            if (known == 0 || (known > 0 && _out->count > 0)) {
                for (int i = 0; i < known && !_stopped; ++i)
                    if (++_out->count >= _limit) _stopped = true;
                return known;
            }
        }
        const int found = DescendTwoEnds(remaining);
        if (memo && known < 0 && !_stopped) {
            MakeKey();
            _table.Store(hash, _key.data(), found);
        }
        return found;
    }

    int DescendTwoEnds(int remaining) {
        if (!TwoEndFeasible(remaining)) return 0;
        // Walk both ends along their forced edges in one go; the next node checks again.
        int moved[2] = {0, 0};
        for (int e = 0; e < 2; ++e) {
            for (;;) {
                const int c = _ends[e];
                int next = -1;
                for (int k = 0; k < 4 && next < 0; ++k) {
                    const int id = _edgeOf[At(c)][At(k)];
                    if (id < 0) break;
                    const int w = Nb(c, k);
                    if (_edgeState[At(id)] == 1 && !_visited[At(w)]) next = w;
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
            const int found = Descend(remaining);
            for (int e = 0; e < 2; ++e)
                for (int i = 0; i < moved[e]; ++i) {
                    Unvisit(_paths[e].back());
                    _paths[e].pop_back();
                    _ends[e] = _paths[e].back();
                }
            return found;
        }
        // The matching check costs more than the others: only where the search would branch
        // (after a forced walk the next node checks anyway).
        if (!DegreesFeasible()) return 0;
        // Branch at the end with fewer edges left open by the forcing.
        int moves[2][4], counts[2] = {0, 0};
        for (int e = 0; e < 2; ++e) {
            const int c = _ends[e];
            for (int k = 0; k < 4; ++k) {
                const int id = _edgeOf[At(c)][At(k)];
                if (id < 0) break;
                const int w = Nb(c, k);
                if (_edgeState[At(id)] == 0 && !_visited[At(w)]) moves[e][counts[e]++] = w;
            }
            if (counts[e] == 0) return 0;
        }
        const int e = counts[1] < counts[0] ? 1 : 0;
        int* list = moves[e];
        const int count = counts[e];
        // A restarted search breaks ties among the moves afresh as well: the same order that
        // led one run astray would lead the next the same way.
        for (int i = count - 1; _shuffle != 0 && i > 0; --i) {
            _shuffle = _shuffle * 6364136223846793005ull + 1442695040888963407ull;
            std::swap(list[i], list[static_cast<int>((_shuffle >> 33) % (i + 1))]);
        }
        std::stable_sort(list, list + count,
                         [&](int a, int b) { return _free[At(a)] < _free[At(b)]; });
        const int saved = _ends[e];
        int found = 0;
        for (int i = 0; i < count && !_stopped; ++i) {
            const int u = list[i];
            Visit(u);
            _ends[e] = u;
            _paths[e].push_back(u);
            found += Descend(remaining - 1);
            _paths[e].pop_back();
            _ends[e] = saved;
            Unvisit(u);
        }
        return found;
    }

    // Small subproblems are cheaper to search again than to look up, and most searches end
    // before the table would pay for itself.
    static constexpr int kMemoFrom = 8;
    static constexpr std::int64_t kMemoAfter = 256;

    const FillBoard& _board;
    std::uint64_t _shuffle = 0;
    std::vector<std::vector<int>>* _collect = nullptr;  // paths found, when growing one end
    int _n;
    int _limit;
    std::int64_t _budget;
    FillCount* _out = nullptr;
    bool _stopped = false;
    std::vector<char> _visited;
    std::vector<int> _free;  // unvisited neighbours of every cell
    std::vector<char> _bucketSign;
    int _fewCount[2] = {0, 0};  // unvisited cells with 0 and with 1 unvisited neighbour
    int _oneXor = 0;            // xor of the unvisited cells with 1 unvisited neighbour
    int _colourLeft[2] = {0, 0};
    int _ends[2] = {-1, -1};  // the head grown from the start; the far end once fixed
    std::vector<int> _paths[2];
    int _endCandidate = -1;
    std::vector<unsigned> _seen;
    unsigned _stamp = 0;
    std::vector<int> _stack, _disc, _low, _size, _dark, _hasEnd, _cutChildren, _parent, _iter;
    std::vector<std::array<int, 4>> _edgeOf;  // edge number by cell and neighbour slot
    std::vector<std::pair<int, int>> _edgeEnds;
    std::vector<char> _edgeState;  // 0 usable, 1 forced, 2 ruled out
    std::vector<int> _availCount, _forcedCount, _group, _groupSize;
    std::vector<char> _queued;
    std::vector<int> _queue;
    std::vector<char> _chosen = std::vector<char>(4 * Size(), 0);  // by edge: in the matching
    std::vector<int> _degree = std::vector<int>(Size(), 0);        // chosen edges by cell
    std::vector<int> _want = std::vector<int>(Size(), 0);
    std::vector<int> _bfs = std::vector<int>(Size()), _via = std::vector<int>(Size());
    SubproblemTable _ownTable;
    SubproblemTable& _table;
    std::vector<std::uint64_t> _key;
};

}  // namespace

void CountFillPaths(const FillBoard& board, int start, int limit, std::int64_t budget,
                    FillCount& out) {
    // Most boards are settled by the search from both ends within a thousand nodes. The rest
    // are searched in rounds: short runs growing from the start alone, with ties broken
    // afresh on every run (a run that takes a wrong turn early rarely recovers, a new one
    // often goes straight through: open boards have paths they find at once), then the search
    // from both ends once more with twice the nodes of the round before, until one settles the
    // count. The search from both ends is complete, so a board without enough paths is
    // settled by it at worst at about three times the nodes one run would have taken.
    // Each pass takes at most what is left of the budget (0: no bound).
    std::int64_t spent = 0;
    const auto within = [&](std::int64_t b) {
        return budget > 0 ? std::max<std::int64_t>(1, std::min(budget - spent, b)) : b;
    };
    const auto exhausted = [&] { return budget > 0 && spent >= budget; };
    // Paths found by different runs are told apart (so only for small limits: they are kept).
    const bool gather = limit <= kMaxGrowLimit;
    std::set<std::vector<int>> found;
    const auto enough = [&] {
        if (static_cast<int>(found.size()) < limit) return false;
        out = FillCount{};
        out.count = limit;
        out.nodes = spent;
        out.first = *found.begin();
        return true;
    };
    std::uint64_t shuffle = 0;
    for (std::int64_t complete = kQuickNodes;; complete *= 2) {
        FillCount run;
        std::vector<std::vector<int>> paths;
        PathCounter(board, limit, within(complete))
            .Run(start, run, shuffle, gather ? &paths : nullptr);
        spent += run.nodes;
        if (run.decided) {
            out = run;
            out.nodes = spent;
            return;
        }
        found.insert(paths.begin(), paths.end());
        if (enough()) return;
        if (exhausted()) break;
        // Short runs from the start, their lengths in units of kGrowNodes by the sequence
        // 1 1 2 1 1 2 4 ..., together about as many nodes as the search from both ends next.
        for (std::int64_t grown = 0; gather && grown < complete && !exhausted(); ++shuffle) {
            FillCount one;
            paths.clear();
            const std::int64_t nodes = kGrowNodes * RestartLength(shuffle + 1);
            PathCounter(board, limit, within(nodes))
                .RunFromStartOnly(start, one, shuffle * 2 + 1, paths);
            spent += one.nodes;
            grown += one.nodes;
            if (one.decided) {  // every path was found: the count is exact
                out = one;
                out.nodes = spent;
                return;
            }
            found.insert(paths.begin(), paths.end());
            if (enough()) return;
        }
        if (exhausted()) break;
        ++shuffle;
    }
    out = FillCount{};
    out.decided = false;
    out.nodes = spent;
    if (!found.empty()) {
        out.count = static_cast<int>(found.size());
        out.first = *found.begin();
    }
}

}  // namespace levelgen
