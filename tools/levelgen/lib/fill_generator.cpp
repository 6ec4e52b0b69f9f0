#include "tools/levelgen/lib/fill_generator.h"
#include "tools/levelgen/lib/seed_mix.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <random>
#include <vector>

#include "tools/levelgen/lib/fill_generation_count.h"
#include "tools/levelgen/lib/fill_rules.h"
#include "tools/levelgen/lib/fill_solver.h"

namespace levelgen {
namespace {

constexpr int kSolutionCap = 6;
constexpr std::int64_t kSearchBudget = 20000;

// Solutions of a candidate board from its start: those found by local changes of the path,
// and, once searched, the count (-1 before) and decision points.
struct BoardCount {
    int found = 1;
    int solutions = -1;
    int decisions = 0;
};

class Annealer {
  public:
    Annealer(const FillTargets& t, std::uint64_t seed)
        : _t(t), _w(t.width), _rng(seed), _in(static_cast<size_t>(_w * _w), 0) {}

    std::optional<FillResult> Run() {
        RandomWalk();
        double energy = Energy(_path, nullptr);
        const double t0 = 2.0, t1 = 0.05;
        for (int it = 0; it < _t.iterations; ++it) {
            if (energy == 0.0) break;
            const double temp = t0 * std::pow(t1 / t0, static_cast<double>(it) / _t.iterations);
            std::vector<int> cand = _path;
            if (!Mutate(cand)) continue;
            // The shape terms and the solutions known without a search bound the energy from
            // below: a candidate the bound already puts above the current energy meets its
            // random draw before its board is searched, and one the draw refuses at the bound
            // is refused whatever the search would find.
            const double shape = ShapeEnergy(cand);
            BoardCount& board = Known(cand);
            const double bound = EnergyWith(shape, board.found, _t.minDecisions);
            double e;
            if (bound > energy) {
                const double draw = std::uniform_real_distribution<double>(0, 1)(_rng);
                if (!(draw < std::exp((energy - bound) / temp))) continue;
                e = EnergyWith(shape, Settled(board, cand));
                if (!(draw < std::exp((energy - e) / temp))) continue;
            } else {
                e = EnergyWith(shape, Settled(board, cand));
                if (!(e <= energy || std::uniform_real_distribution<double>(0, 1)(_rng) <
                                         std::exp((energy - e) / temp)))
                    continue;
            }
            SetPath(cand);
            energy = e;
        }
        int decisions = 0;
        if (Energy(_path, &decisions) != 0.0) return std::nullopt;
        FillResult r;
        r.decisions = decisions;
        r.level = ToLevel(_path);
        return r;
    }

  private:
    int Rand(int n) { return static_cast<int>(_rng() % static_cast<std::uint64_t>(n)); }

    int GridNeighbours(int pos, int* out) const {
        int n = 0;
        const int r = pos / _w, c = pos % _w;
        if (c > 0) out[n++] = pos - 1;
        if (c < _w - 1) out[n++] = pos + 1;
        if (r > 0) out[n++] = pos - _w;
        if (r < _w - 1) out[n++] = pos + _w;
        return n;
    }

    void SetPath(const std::vector<int>& p) {
        std::fill(_in.begin(), _in.end(), 0);
        for (int x : p) _in[static_cast<size_t>(x)] = 1;
        _path = p;
    }

    // A self-avoiding walk that prefers the free neighbour with the fewest free neighbours,
    // which packs the walk tightly.
    void RandomWalk() {
        std::vector<int> p{Rand(_w * _w)};
        std::fill(_in.begin(), _in.end(), 0);
        _in[static_cast<size_t>(p[0])] = 1;
        const int target = std::max(4, static_cast<int>(_w * _w * (0.3 + 0.4 * Rand(100) / 100.0)));
        while (static_cast<int>(p.size()) < target) {
            int nb[4];
            const int n = GridNeighbours(p.back(), nb);
            int best = -1, bestFree = 9;
            for (int i = 0; i < n; ++i) {
                if (_in[static_cast<size_t>(nb[i])]) continue;
                int nb2[4];
                const int m = GridNeighbours(nb[i], nb2);
                int free = 0;
                for (int j = 0; j < m; ++j) free += !_in[static_cast<size_t>(nb2[j])];
                free = free * 2 + Rand(3);
                if (free < bestFree) {
                    bestFree = free;
                    best = nb[i];
                }
            }
            if (best < 0) break;
            p.push_back(best);
            _in[static_cast<size_t>(best)] = 1;
        }
        SetPath(p);
    }

    bool Adjacent(int a, int b) const {
        const int d = std::abs(a - b);
        return (d == _w) || (d == 1 && a / _w == b / _w);
    }

    // One random move on the path p (cells marked in _in for the current path).
    bool Mutate(std::vector<int>& p) {
        std::vector<char> in(static_cast<size_t>(_w * _w), 0);
        for (int x : p) in[static_cast<size_t>(x)] = 1;
        const int len = static_cast<int>(p.size());
        const int kind = Rand(10);
        const bool atHead = Rand(2) == 0;
        if (atHead) std::reverse(p.begin(), p.end());
        bool ok = false;
        int nb[4];
        switch (kind) {
            case 0:
            case 1:
            case 2: {  // reroute the end: join it to a path neighbour and reverse the tail
                const int n = GridNeighbours(p.back(), nb);
                const int pick = nb[Rand(n)];
                if (!in[static_cast<size_t>(pick)] || len < 3 ||
                    pick == p[static_cast<size_t>(len - 2)])
                    break;
                const auto it = std::find(p.begin(), p.end(), pick);
                std::reverse(it + 1, p.end());
                ok = true;
                break;
            }
            case 3:
            case 4: {  // grow the end
                const int n = GridNeighbours(p.back(), nb);
                const int pick = nb[Rand(n)];
                if (in[static_cast<size_t>(pick)]) break;
                p.push_back(pick);
                ok = true;
                break;
            }
            case 5: {  // cut the end
                if (len <= 4) break;
                p.pop_back();
                ok = true;
                break;
            }
            case 6:
            case 7: {  // flip a corner to the other side of its square
                if (len < 3) break;
                const int i = 1 + Rand(len - 2);
                const int a = p[static_cast<size_t>(i - 1)], b = p[static_cast<size_t>(i)],
                          c = p[static_cast<size_t>(i + 1)];
                const int other = a + c - b;
                if (Adjacent(a, c) || other < 0 || other >= _w * _w) break;
                if (!Adjacent(other, a) || !Adjacent(other, c) || in[static_cast<size_t>(other)])
                    break;
                p[static_cast<size_t>(i)] = other;
                ok = true;
                break;
            }
            case 8: {  // push a step out into a two-cell bump
                if (len < 2) break;
                const int i = Rand(len - 1);
                const int a = p[static_cast<size_t>(i)], b = p[static_cast<size_t>(i + 1)];
                const bool horizontal = std::abs(a - b) == 1;
                const int side = Rand(2) ? 1 : -1;
                const int d = horizontal ? side * _w : side;
                const int a2 = a + d, b2 = b + d;
                if (!horizontal && ((side == -1 && a % _w == 0) || (side == 1 && a % _w == _w - 1)))
                    break;
                if (a2 < 0 || b2 < 0 || a2 >= _w * _w || b2 >= _w * _w) break;
                if (in[static_cast<size_t>(a2)] || in[static_cast<size_t>(b2)]) break;
                p.insert(p.begin() + i + 1, {a2, b2});
                ok = true;
                break;
            }
            case 9: {  // flatten a two-cell bump
                if (len < 5) break;
                const int i = Rand(len - 3);
                if (!Adjacent(p[static_cast<size_t>(i)], p[static_cast<size_t>(i + 3)])) break;
                p.erase(p.begin() + i + 1, p.begin() + i + 3);
                ok = true;
                break;
            }
        }
        if (atHead) std::reverse(p.begin(), p.end());
        return ok;
    }

    // Distinct solutions from p[0] (up to kSolutionCap) reached from the path p by local
    // changes that keep every cell and the start, applied again to each path found.
    int SolutionsByLocalChanges(const std::vector<int>& p) {
        _onBoard.assign(static_cast<size_t>(_w * _w), -1);
        _found.assign(1, p);
        for (size_t next = 0; next < _found.size(); ++next) {
            const std::vector<int> q = _found[next];
            for (size_t k = 0; k < q.size(); ++k)
                _onBoard[static_cast<size_t>(q[k])] = static_cast<int>(k);
            if (ReverseStretches(q) || MoveStretches(q)) return kSolutionCap;
        }
        return static_cast<int>(_found.size());
    }

    // Keeps a path not found before; true once kSolutionCap paths are known.
    bool Found(std::vector<int>&& other) {
        if (std::find(_found.begin(), _found.end(), other) == _found.end())
            _found.push_back(std::move(other));
        return static_cast<int>(_found.size()) >= kSolutionCap;
    }

    // Where q[i] is a board neighbour of q[j] (j > i + 1) and q[j + 1] one of q[i + 1], or j
    // is the end, q[i + 1..j] backwards gives another path.
    bool ReverseStretches(const std::vector<int>& q) {
        const int len = static_cast<int>(q.size());
        for (int i = 0; i + 2 < len; ++i) {
            int nb[4];
            const int n = GridNeighbours(At(q, i), nb);
            for (int m = 0; m < n; ++m) {
                const int j = _onBoard[static_cast<size_t>(nb[m])];
                if (j <= i + 1) continue;
                if (j + 1 < len && !Adjacent(At(q, i + 1), At(q, j + 1))) continue;
                std::vector<int> other = q;
                std::reverse(other.begin() + i + 1, other.begin() + j + 1);
                if (Found(std::move(other))) return true;
            }
        }
        return false;
    }

    // Where q[i] is a board neighbour of q[j] (j > i + 1), or j is past the end, the stretch
    // q[i + 1..j - 1] can leave and go, either way round, between two consecutive cells
    // elsewhere (or after the end) that neighbour its ends.
    bool MoveStretches(const std::vector<int>& q) {
        const int len = static_cast<int>(q.size());
        for (int i = 0; i + 1 < len; ++i) {
            int nb[4];
            const int n = GridNeighbours(At(q, i), nb);
            int joins[5], joinCount = 0;
            for (int m = 0; m < n; ++m) {
                const int j = _onBoard[static_cast<size_t>(nb[m])];
                if (j > i + 1) joins[joinCount++] = j;
            }
            joins[joinCount++] = len;
            for (int t = 0; t < joinCount; ++t) {
                const int j = joins[t], a = i + 1, b = j - 1;
                for (const bool backwards : {false, true}) {
                    if (backwards && a == b) break;
                    const int head = At(q, backwards ? b : a), tail = At(q, backwards ? a : b);
                    int hn[4];
                    const int hc = GridNeighbours(head, hn);
                    for (int m = 0; m < hc; ++m) {
                        const int c = _onBoard[static_cast<size_t>(hn[m])];
                        if (c < 0 || (c >= i && c < j)) continue;
                        if (c + 1 < len && !Adjacent(tail, At(q, c + 1))) continue;
                        std::vector<int> other;
                        other.reserve(q.size());
                        const auto stretch = [&] {
                            if (backwards)
                                for (int k = b; k >= a; --k) other.push_back(At(q, k));
                            else
                                for (int k = a; k <= b; ++k) other.push_back(At(q, k));
                        };
                        const auto span = [&](int from, int to) {
                            for (int k = from; k <= to; ++k) other.push_back(At(q, k));
                        };
                        if (c < i) {
                            span(0, c);
                            stretch();
                            span(c + 1, i);
                            span(j, len - 1);
                        } else {
                            span(0, i);
                            span(j, c);
                            stretch();
                            span(c + 1, len - 1);
                        }
                        if (Found(std::move(other))) return true;
                    }
                }
            }
        }
        return false;
    }

    static int At(const std::vector<int>& q, int k) { return q[static_cast<size_t>(k)]; }

    double Energy(const std::vector<int>& p, int* decisionsOut) {
        BoardCount& board = Known(p);
        const BoardCount& settled = Settled(board, p);
        if (decisionsOut && settled.solutions == 1) *decisionsOut = settled.decisions;
        return EnergyWith(ShapeEnergy(p), settled);
    }

    // Missing box sides and missing density.
    double ShapeEnergy(const std::vector<int>& p) const {
        int minR = _w, maxR = -1, minC = _w, maxC = -1;
        for (int x : p) {
            minR = std::min(minR, x / _w);
            maxR = std::max(maxR, x / _w);
            minC = std::min(minC, x % _w);
            maxC = std::max(maxC, x % _w);
        }
        const int bw = maxC - minC + 1, bh = maxR - minR + 1;
        const double need = std::ceil(_t.minDensity * bw * bh);
        double e = 0.0;
        e += 4.0 * (std::max(0, _t.minBoxSide - bw) + std::max(0, _t.minBoxSide - bh));
        e += std::max(0.0, need - static_cast<double>(p.size())) * 0.7;
        return e;
    }

    // The shape energy plus extra solutions and missing decision points.
    double EnergyWith(double shape, int solutions, int decisions) const {
        double e = shape;
        e += 2.5 * (solutions - 1);
        if (solutions == 1 && _t.minDecisions > 0)
            e += 1.5 * std::max(0, _t.minDecisions - decisions);
        return e;
    }
    double EnergyWith(double shape, const BoardCount& board) const {
        return EnergyWith(shape, board.solutions, board.decisions);
    }

    // What is known of the board of a path from its start. The board and the start settle the
    // count, so each board is searched at most once per run.
    BoardCount& Known(const std::vector<int>& p) {
        if (_w * _w > kKeyCells) {
            _unkeyed = {SolutionsByLocalChanges(p), -1, 0};
            return _unkeyed;
        }
        BoardKey key{};
        for (int x : p) key[static_cast<size_t>(x / 64)] |= 1ull << (x % 64);
        key[kKeyWords - 1] |= static_cast<std::uint64_t>(p[0]) << kKeyStartShift;
        auto known = _counted.find(key);
        if (known == _counted.end())
            known = _counted.emplace(key, BoardCount{SolutionsByLocalChanges(p), -1, 0}).first;
        return known->second;
    }

    // The board's solutions (saturated at kSolutionCap, which an unfinished search also
    // gives) and, with one solution, its decision points. Local changes of the path may
    // already have found as many solutions as the count is capped at: no search is needed.
    const BoardCount& Settled(BoardCount& board, const std::vector<int>& p) {
        if (board.solutions >= 0) return board;
        if (board.found >= kSolutionCap) {
            board.solutions = kSolutionCap;
            return board;
        }
        const FillBoard cells(_w, p);
        const FillCount count = CountForGeneration(cells, p[0], kSolutionCap, kSearchBudget);
        board.solutions = count.decided ? count.count : kSolutionCap;
        if (board.solutions == 1) board.decisions = FillDecisionPoints(cells, count.first);
        return board;
    }

    FillLevel ToLevel(const std::vector<int>& p) const {
        int minR = _w, minC = _w;
        for (int x : p) {
            minR = std::min(minR, x / _w);
            minC = std::min(minC, x % _w);
        }
        // The solution found by the search is the board's only one; store it (it may differ
        // from the witness path only if the witness was not the unique solution).
        const FillBoard board(_w, p);
        const FillCount count = CountForGeneration(board, p[0], 1, 0);
        FillLevel level;
        level.width = _w;
        int order = 1;
        for (int x : count.first) {
            const int r = x / _w - minR, c = x % _w - minC;
            level.cells.push_back({r * _w + c, order++});
        }
        return level;
    }

    FillTargets _t;
    int _w;
    std::mt19937_64 _rng;
    std::vector<char> _in;
    std::vector<int> _path;
    std::vector<int> _onBoard;             // position in the path being turned, or -1
    std::vector<std::vector<int>> _found;  // solutions found by local changes
    // A board's cells as bits, its start in the top bits of the last word.
    static constexpr size_t kKeyWords = 3;
    static constexpr int kKeyStartShift = 48;
    static constexpr int kKeyCells = 64 * (kKeyWords - 1) + kKeyStartShift;
    using BoardKey = std::array<std::uint64_t, kKeyWords>;
    std::map<BoardKey, BoardCount> _counted;
    BoardCount _unkeyed;
};

}  // namespace

FillResult GenerateFillLevel(FillTargets targets, std::uint64_t seed) {
    for (int round = 0;; ++round) {
        for (int attempt = 0; attempt < targets.maxAttempts; ++attempt) {
            Annealer annealer(
                targets,
                MixSeed(seed ^ MixSeed(static_cast<std::uint64_t>(round * 1000 + attempt))));
            if (auto r = annealer.Run()) {
                r->attempts = round * targets.maxAttempts + attempt + 1;
                return *r;
            }
        }
        // Relax: first the decision points, then the density, then the box.
        if (targets.minDecisions > 0)
            --targets.minDecisions;
        else if (targets.minDensity > 0.3)
            targets.minDensity -= 0.03;
        else if (targets.minBoxSide > 2)
            --targets.minBoxSide;
    }
}

}  // namespace levelgen
