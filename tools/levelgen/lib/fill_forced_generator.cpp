#include "tools/levelgen/lib/fill_forced_generator.h"
#include "tools/levelgen/lib/seed_mix.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <random>
#include <vector>

#include "tools/levelgen/lib/fill_rules.h"
#include "tools/levelgen/lib/fill_solver.h"

namespace levelgen {
namespace {

// The edge rules of the header over a path's cells, in positions of the width x width grid.
// Edges are numbered from their upper or left cell: 2 * pos to the right, 2 * pos + 1 down.
class EdgeForcing {
  public:
    explicit EdgeForcing(int w)
        : _w(w),
          _on(static_cast<size_t>(w * w), 0),
          _need(_on.size()),
          _usable(_on.size()),
          _forced(_on.size()),
          _otherEnd(_on.size()),
          _fragment(_on.size()),
          _queued(_on.size(), 0),
          _state(2 * _on.size()) {}

    // Edges of the path p that the rules force (p.size() - 1 when they force all of it), or -1
    // when they contradict themselves (never for a path of its own cells).
    int ForcedEdges(const std::vector<int>& p) {
        std::fill(_on.begin(), _on.end(), 0);
        for (int x : p) _on[At(x)] = 1;
        _cells = static_cast<int>(p.size());
        _start = p.front();
        _end = p.back();
        for (int x : p) {
            _need[At(x)] = 2;
            _usable[At(x)] = 0;
            _forced[At(x)] = 0;
            _otherEnd[At(x)] = x;
            _fragment[At(x)] = 1;
        }
        _need[At(_start)] = 1;
        _need[At(_end)] = 1;
        for (int x : p) {
            if (Right(x) >= 0) {
                _state[At(2 * x)] = kUsable;
                ++_usable[At(x)];
                ++_usable[At(x + 1)];
            }
            if (Down(x) >= 0) {
                _state[At(2 * x + 1)] = kUsable;
                ++_usable[At(x)];
                ++_usable[At(x + _w)];
            }
        }
        _endDegree = _usable[At(_end)];
        _forcedCount = 0;
        _contradiction = false;
        _queue.clear();
        for (int x : p) Push(x);
        while (!_queue.empty() && !_contradiction) {
            const int x = _queue.back();
            _queue.pop_back();
            _queued[At(x)] = 0;
            if (_usable[At(x)] < _need[At(x)] || _forced[At(x)] > _need[At(x)]) {
                _contradiction = true;
                break;
            }
            const bool saturated = _forced[At(x)] == _need[At(x)];
            const bool tight = _usable[At(x)] == _need[At(x)];
            if (!saturated && !tight) continue;
            int nb[4], edge[4];
            const int k = Neighbours(x, nb, edge);
            for (int i = 0; i < k && !_contradiction; ++i) {
                if (_state[At(edge[i])] != kUsable) continue;
                if (saturated)
                    Exclude(edge[i], x, nb[i]);
                else
                    Force(edge[i], x, nb[i]);
            }
        }
        return _contradiction ? -1 : _forcedCount;
    }

    // Board neighbours of the path's far end (one for a board the rules can prove).
    int EndDegree() const { return _endDegree; }

  private:
    static constexpr char kUsable = 0, kForced = 1, kRuledOut = 2;

    static size_t At(int i) { return static_cast<size_t>(i); }
    int Right(int x) const { return x % _w < _w - 1 && _on[At(x + 1)] ? x + 1 : -1; }
    int Down(int x) const { return x + _w < _w * _w && _on[At(x + _w)] ? x + _w : -1; }

    int Neighbours(int x, int* nb, int* edge) const {
        int k = 0;
        if (x % _w > 0 && _on[At(x - 1)]) nb[k] = x - 1, edge[k++] = 2 * (x - 1);
        if (Right(x) >= 0) nb[k] = x + 1, edge[k++] = 2 * x;
        if (x >= _w && _on[At(x - _w)]) nb[k] = x - _w, edge[k++] = 2 * (x - _w) + 1;
        if (Down(x) >= 0) nb[k] = x + _w, edge[k++] = 2 * x + 1;
        return k;
    }

    // The edge between two board cells, or -1.
    int EdgeBetween(int a, int b) const {
        if (a > b) std::swap(a, b);
        if (b == a + 1 && a % _w < _w - 1) return 2 * a;
        if (b == a + _w) return 2 * a + 1;
        return -1;
    }

    void Push(int x) {
        if (_queued[At(x)]) return;
        _queued[At(x)] = 1;
        _queue.push_back(x);
    }

    void Exclude(int e, int a, int b) {
        _state[At(e)] = kRuledOut;
        --_usable[At(a)];
        --_usable[At(b)];
        Push(a);
        Push(b);
    }

    void ExcludeIfUsable(int a, int b) {
        const int e = EdgeBetween(a, b);
        if (e >= 0 && _on[At(a)] && _on[At(b)] && _state[At(e)] == kUsable) Exclude(e, a, b);
    }

    void Force(int e, int a, int b) {
        const int ea = _otherEnd[At(a)], eb = _otherEnd[At(b)];
        if (ea == b) {  // a loop: the rule before this one should have ruled it out
            _contradiction = true;
            return;
        }
        _state[At(e)] = kForced;
        ++_forced[At(a)];
        ++_forced[At(b)];
        ++_forcedCount;
        const int size = _fragment[At(ea)] + _fragment[At(eb)];
        _otherEnd[At(ea)] = eb;
        _otherEnd[At(eb)] = ea;
        _fragment[At(ea)] = _fragment[At(eb)] = size;
        Push(a);
        Push(b);
        // The joined stretch's ends may not meet: that would close a loop.
        ExcludeIfUsable(ea, eb);
        // The stretches from the start and to the far end may join only as the whole path.
        const int s = _otherEnd[At(_start)], t = _otherEnd[At(_end)];
        if (s != _end && _fragment[At(_start)] + _fragment[At(_end)] < _cells)
            ExcludeIfUsable(s, t);
    }

    int _w;
    std::vector<char> _on;
    std::vector<int> _need, _usable, _forced, _otherEnd, _fragment;
    std::vector<char> _queued;
    std::vector<char> _state;
    std::vector<int> _queue;
    int _cells = 0, _start = 0, _end = 0, _endDegree = 0, _forcedCount = 0;
    bool _contradiction = false;
};

class ForcedAnnealer {
  public:
    ForcedAnnealer(const FillTargets& t, std::uint64_t seed, int iterations)
        : _t(t),
          _w(t.width),
          _iterations(iterations),
          _rng(seed),
          _forcing(t.width),
          _in(static_cast<size_t>(_w * _w), 0) {}

    // A path its own cells force, meeting the shape targets, or nothing.
    std::optional<std::vector<int>> Run() {
        RandomWalk();
        double energy = Energy(_path);
        const double t0 = 1.5, t1 = 0.03;
        std::vector<int> cand;
        for (int it = 0; it < _iterations && energy > 0.0; ++it) {
            const double temp =
                t0 * std::pow(t1 / t0, static_cast<double>(it) / static_cast<double>(_iterations));
            cand = _path;
            if (!Mutate(cand)) continue;
            const double e = Energy(cand);
            if (e > energy && !(Uniform() < std::exp((energy - e) / temp))) continue;
            _path.swap(cand);
            energy = e;
        }
        if (energy > 0.0) return std::nullopt;
        return _path;
    }

  private:
    int Rand(int n) { return static_cast<int>(_rng() % static_cast<std::uint64_t>(n)); }
    // The top 53 bits as a fraction: the same draw under every standard library.
    double Uniform() { return static_cast<double>(_rng() >> 11) * 0x1.0p-53; }
    static size_t At(int i) { return static_cast<size_t>(i); }

    int GridNeighbours(int pos, int* out) const {
        int n = 0;
        const int r = pos / _w, c = pos % _w;
        if (c > 0) out[n++] = pos - 1;
        if (c < _w - 1) out[n++] = pos + 1;
        if (r > 0) out[n++] = pos - _w;
        if (r < _w - 1) out[n++] = pos + _w;
        return n;
    }

    bool Adjacent(int a, int b) const {
        const int d = std::abs(a - b);
        return d == _w || (d == 1 && a / _w == b / _w);
    }

    // A self-avoiding walk from a random cell that prefers the free neighbour with the fewest
    // free neighbours, up to the target density of the whole grid or until it is stuck.
    void RandomWalk() {
        std::fill(_in.begin(), _in.end(), 0);
        _path.assign(1, Rand(_w * _w));
        _in[At(_path[0])] = 1;
        const int target =
            std::max(2, static_cast<int>(std::ceil(_t.minDensity * _w * _w)) - Rand(_w + 1));
        while (static_cast<int>(_path.size()) < target) {
            int nb[4];
            const int n = GridNeighbours(_path.back(), nb);
            int best = -1, bestFree = 1 << 20;
            for (int i = 0; i < n; ++i) {
                if (_in[At(nb[i])]) continue;
                int nb2[4];
                const int m = GridNeighbours(nb[i], nb2);
                int free = 0;
                for (int j = 0; j < m; ++j) free += !_in[At(nb2[j])];
                free = free * 4 + Rand(6);
                if (free < bestFree) {
                    bestFree = free;
                    best = nb[i];
                }
            }
            if (best < 0) break;
            _path.push_back(best);
            _in[At(best)] = 1;
        }
    }

    // One random move of the path p: the end bites back into the path, grows, is cut, a
    // corner flips, or a step grows into or loses a two-cell bump. Either end may move.
    bool Mutate(std::vector<int>& p) {
        std::fill(_in.begin(), _in.end(), 0);
        for (int x : p) _in[At(x)] = 1;
        const int len = static_cast<int>(p.size());
        const bool atHead = Rand(2) == 0;
        if (atHead) std::reverse(p.begin(), p.end());
        bool ok = false;
        int nb[4];
        switch (Rand(10)) {
            case 0:
            case 1:
            case 2: {  // the end bites into the path: join it there and reverse the tail
                const int pick = nb[Rand(GridNeighbours(p.back(), nb))];
                if (!_in[At(pick)] || len < 3 || pick == p[At(len - 2)]) break;
                std::reverse(std::find(p.begin(), p.end(), pick) + 1, p.end());
                ok = true;
                break;
            }
            case 3:
            case 4: {  // grow the end
                const int pick = nb[Rand(GridNeighbours(p.back(), nb))];
                if (_in[At(pick)]) break;
                p.push_back(pick);
                ok = true;
                break;
            }
            case 5: {  // cut the end
                if (len <= 2) break;
                p.pop_back();
                ok = true;
                break;
            }
            case 6: {  // flip a corner to the other side of its square
                if (len < 3) break;
                const int i = 1 + Rand(len - 2);
                const int a = p[At(i - 1)], b = p[At(i)], c = p[At(i + 1)];
                const int other = a + c - b;
                if (Adjacent(a, c) || other < 0 || other >= _w * _w) break;
                if (!Adjacent(other, a) || !Adjacent(other, c) || _in[At(other)]) break;
                p[At(i)] = other;
                ok = true;
                break;
            }
            case 7:
            case 8: {  // push a step out into a two-cell bump
                if (len < 2) break;
                const int i = Rand(len - 1);
                const int a = p[At(i)], b = p[At(i + 1)];
                const bool horizontal = std::abs(a - b) == 1;
                const int side = Rand(2) ? 1 : -1;
                if (!horizontal && ((side < 0 && a % _w == 0) || (side > 0 && a % _w == _w - 1)))
                    break;
                const int d = horizontal ? side * _w : side;
                const int a2 = a + d, b2 = b + d;
                if (a2 < 0 || b2 < 0 || a2 >= _w * _w || b2 >= _w * _w) break;
                if (_in[At(a2)] || _in[At(b2)]) break;
                p.insert(p.begin() + i + 1, {a2, b2});
                ok = true;
                break;
            }
            default: {  // flatten a two-cell bump
                if (len < 5) break;
                const int i = Rand(len - 3);
                if (!Adjacent(p[At(i)], p[At(i + 3)])) break;
                p.erase(p.begin() + i + 1, p.begin() + i + 3);
                ok = true;
                break;
            }
        }
        if (atHead) std::reverse(p.begin(), p.end());
        return ok;
    }

    // Unforced edges, a far end with more than one neighbour, missing box sides and missing
    // density; zero for a board the edge rules prove.
    double Energy(const std::vector<int>& p) {
        int minR = _w, maxR = -1, minC = _w, maxC = -1;
        for (int x : p) {
            minR = std::min(minR, x / _w);
            maxR = std::max(maxR, x / _w);
            minC = std::min(minC, x % _w);
            maxC = std::max(maxC, x % _w);
        }
        const int bw = maxC - minC + 1, bh = maxR - minR + 1;
        const double need = std::ceil(_t.minDensity * bw * bh - 1e-9);
        double e = 4.0 * (std::max(0, _t.minBoxSide - bw) + std::max(0, _t.minBoxSide - bh));
        e += 0.7 * std::max(0.0, need - static_cast<double>(p.size()));
        const int forced = _forcing.ForcedEdges(p);
        if (forced < 0) return 1e9;
        e += static_cast<double>(static_cast<int>(p.size()) - 1 - forced) * 0.5;
        if (_forcing.EndDegree() != 1) e += 2.0;
        return e;
    }

    FillTargets _t;
    int _w;
    int _iterations;
    std::mt19937_64 _rng;
    EdgeForcing _forcing;
    std::vector<char> _in;
    std::vector<int> _path;
};

// Annealing steps of one attempt: enough for most attempts on a side-20 grid to settle.
int IterationsFor(int width) {
    return 1500 + 60 * width * width;
}

// The path as a level: its bounding box moved to the top left, the cells in path order. The
// count-to-2 must find this path and no other.
std::optional<FillLevel> ProvedLevel(int w, const std::vector<int>& path) {
    int minR = w, minC = w;
    for (int x : path) {
        minR = std::min(minR, x / w);
        minC = std::min(minC, x % w);
    }
    std::vector<int> shifted;
    shifted.reserve(path.size());
    for (int x : path) shifted.push_back((x / w - minR) * w + x % w - minC);
    const FillBoard board(w, shifted);
    const FillCount count = CountFillSolutions(board, shifted.front(), 2);
    if (!count.decided || count.count != 1 || count.first != shifted) return std::nullopt;
    FillLevel level;
    level.width = w;
    int order = 1;
    for (int x : shifted) level.cells.push_back({x, order++});
    return level;
}

}  // namespace

FillResult GenerateForcedFillLevel(const FillTargets& targetsIn, std::uint64_t seed) {
    FillTargets targets = targetsIn;
    targets.width = std::max(2, targets.width);  // one cell has no far end to prove
    constexpr int kAttemptsPerDecision = 16;
    constexpr int kAttemptsBeforeShape = 64;
    std::optional<FillResult> best;
    for (int attempt = 0;; ++attempt) {
        ForcedAnnealer annealer(targets,
                                MixSeed(seed ^ MixSeed(static_cast<std::uint64_t>(attempt))),
                                IterationsFor(targets.width));
        if (const auto path = annealer.Run())
            if (auto level = ProvedLevel(targets.width, *path)) {
                FillResult r;
                r.level = std::move(*level);
                r.decisions = FillDecisionPoints(BoardOf(r.level), StoredPath(r.level));
                r.attempts = attempt + 1;
                if (r.decisions >= targets.minDecisions) return r;
                if (!best || r.decisions > best->decisions) best = std::move(r);
            }
        if ((attempt + 1) % kAttemptsPerDecision != 0) continue;
        // A proved board that falls short only of the decision points is taken after a few
        // attempts; the shape gives way only when no attempt at all gets there.
        if (best) {
            best->attempts = attempt + 1;
            return *best;
        }
        if (attempt + 1 >= kAttemptsBeforeShape) {
            if (targets.minDensity > 0.3)
                targets.minDensity -= 0.03;
            else if (targets.minBoxSide > 2)
                --targets.minBoxSide;
        }
    }
}

}  // namespace levelgen
