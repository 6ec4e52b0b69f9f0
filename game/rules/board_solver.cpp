/*
 * Decides whether a board can still be completed from its current path, and with which moves. The
 * stored solution answers at once when the path follows it; otherwise a depth-first search runs,
 * over dense cell numbers for a fill board or on a copy of the stroke for a line board. Both
 * searches count down a budget, drop positions that cannot succeed, and take back each step that
 * fails. The longest finishable prefix is found by putting the same question to shorter replays of
 * the path.
 */
#include "game/rules/board_solver.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

namespace CtrlManager {

namespace {

bool IsPrefix(const std::vector<int>& prefix, const std::vector<int>& of) {
    return prefix.size() <= of.size() && std::equal(prefix.begin(), prefix.end(), of.begin());
}

// Only entry 0 of the whole path is flagged as the start move: path {7, 8, 9} from 2 gives just
// {9, false}, while from 0 it begins with {7, true}.
BoardMoves MovesFrom(const std::vector<int>& path, std::size_t from) {
    BoardMoves moves;
    for (std::size_t k = from; k < path.size(); ++k) moves.push_back({path[k], k == 0});
    return moves;
}

// A depth-first search for a path over every free cell, on dense cell numbers.
class FillSearch {
  public:
    FillSearch(const FillCells& cells, long budget) : budget_(budget) {
        const auto& all = cells.all();
        // All cells are numbered before any neighbour is looked up, since a neighbour may come
        // later in the list.
        for (std::size_t k = 0; k < all.size(); ++k) id_[all[k].CurrentIndex] = static_cast<int>(k);
        index_.resize(all.size());
        next_.resize(all.size());
        for (std::size_t k = 0; k < all.size(); ++k) {
            index_[k] = all[k].CurrentIndex;
            for (int n : all[k].NeighborList)
                if (auto it = id_.find(n); it != id_.end()) next_[k].push_back(it->second);
        }
        free_.assign(all.size(), 1);
    }

    // From the path given (not empty): the rest of a covering path, or nothing.
    Finish Run(const std::vector<int>& path, std::vector<int>& rest) {
        // Neither the taken cells nor the budget are reset, so one object serves one run.
        for (int c : path) {
            auto it = id_.find(c);
            if (it == id_.end()) return Finish::Stuck;
            free_[static_cast<std::size_t>(it->second)] = 0;
        }
        left_ = static_cast<int>(std::count(free_.begin(), free_.end(), 1));
        route_.clear();
        const Finish f = Search(id_[path.back()]);
        if (f == Finish::Solved)
            for (int c : route_) rest.push_back(index_[static_cast<std::size_t>(c)]);
        return f;
    }

  private:
    int FreeDegree(int c) const {
        int d = 0;
        for (int n : next_[static_cast<std::size_t>(c)]) d += free_[static_cast<std::size_t>(n)];
        return d;
    }

    // Every free cell is reachable from the head, and at most one free cell is a dead end
    // (it can only be the last).
    bool Promising(int head) {
        if (left_ == 0) return true;
        mark_.assign(free_.size(), 0);
        std::vector<int> stack;
        for (int n : next_[static_cast<std::size_t>(head)])
            if (free_[static_cast<std::size_t>(n)] && !mark_[static_cast<std::size_t>(n)]) {
                mark_[static_cast<std::size_t>(n)] = 1;
                stack.push_back(n);
            }
        int reached = 0, deadEnds = 0;
        while (!stack.empty()) {
            const int c = stack.back();
            stack.pop_back();
            ++reached;
            bool touchesHead = false;
            for (int n : next_[static_cast<std::size_t>(c)]) {
                if (n == head) touchesHead = true;
                if (free_[static_cast<std::size_t>(n)] && !mark_[static_cast<std::size_t>(n)]) {
                    mark_[static_cast<std::size_t>(n)] = 1;
                    stack.push_back(n);
                }
            }
            // A cell beside the head can be entered from it next, so one free neighbour is enough
            // for it. Elsewhere a cell with one free neighbour can be entered but not left, so two
            // of them rule the position out.
            if (FreeDegree(c) + (touchesHead ? 1 : 0) <= 1 && !touchesHead) ++deadEnds;
            // The path would have to end here, which works only for the last free cell.
            if (FreeDegree(c) == 0 && left_ > 1) return false;
        }
        return reached == left_ && deadEnds <= 1;
    }

    Finish Search(int head) {
        if (left_ == 0) return Finish::Solved;
        // The budget is shared by the whole recursion; a full board is recognised before it is
        // charged.
        if (--budget_ < 0) return Finish::Unknown;
        if (!Promising(head)) return Finish::Stuck;
        std::vector<int> options;
        for (int n : next_[static_cast<std::size_t>(head)])
            if (free_[static_cast<std::size_t>(n)]) options.push_back(n);
        // Fewest onward ways first: a cell about to be cut off is taken while it still can be.
        std::sort(options.begin(), options.end(),
                  [&](int a, int b) { return FreeDegree(a) < FreeDegree(b); });
        bool unknown = false;
        for (int n : options) {
            free_[static_cast<std::size_t>(n)] = 0;
            --left_;
            route_.push_back(n);
            const Finish f = Search(n);
            // Returning without undoing leaves the whole way in route_ for Run to read.
            if (f == Finish::Solved) return f;
            route_.pop_back();
            ++left_;
            free_[static_cast<std::size_t>(n)] = 1;
            // Options are left untried from here on, so the answer must be Unknown: Stuck would
            // claim that every way had failed.
            if (f == Finish::Unknown) {
                unknown = true;
                break;
            }
        }
        return unknown ? Finish::Unknown : Finish::Stuck;
    }

    long budget_;
    std::unordered_map<int, int> id_;
    std::vector<int> index_;
    std::vector<std::vector<int>> next_;
    // free_ holds 1 for a cell not on the path, and left_ must equal its count of ones, so both
    // change together. mark_ is scratch space that Promising refills.
    std::vector<char> free_, mark_;
    std::vector<int> route_;
    int left_ = 0;
};

// A depth-first search over the line stroke's own rules (one-way edges, reversing nodes).
class LineSearch {
  public:
    // The stroke is taken by value because the search draws and undoes edges on it.
    LineSearch(LineStroke stroke, long budget) : stroke_(std::move(stroke)), budget_(budget) {
        for (const LineNodeRule& n : stroke_.Nodes) nodes_.push_back(n.LogicIndex);
    }

    Finish Run(std::vector<int>& rest) {
        const Finish f = Search();
        if (f == Finish::Solved) rest = route_;
        return f;
    }

  private:
    // Every undrawn edge is joined to the stroke's end through undrawn edges.
    bool Connected() const {
        // Arrow directions are ignored, so true only means the position is not ruled out.
        const int end = stroke_.PointNodes.back();
        std::vector<int> reached{end};
        std::vector<char> used(stroke_.Edges.size(), 0);
        // Passes repeat until one adds nothing, as an edge may be listed before the one that links
        // it. From end 1 with edges 2-3 and 1-2, the first pass takes only 1-2 and the second
        // takes 2-3.
        for (bool grew = true; grew;) {
            grew = false;
            for (std::size_t k = 0; k < stroke_.Edges.size(); ++k) {
                const LineEdge& e = stroke_.Edges[k];
                if (e.IsConnect || used[k]) continue;
                const bool a =
                    std::find(reached.begin(), reached.end(), e.StartIndex) != reached.end();
                const bool b =
                    std::find(reached.begin(), reached.end(), e.EndIndex) != reached.end();
                if (!a && !b) continue;
                used[k] = 1;
                grew = true;
                if (!a) reached.push_back(e.StartIndex);
                if (!b) reached.push_back(e.EndIndex);
            }
        }
        for (std::size_t k = 0; k < stroke_.Edges.size(); ++k)
            if (!stroke_.Edges[k].IsConnect && !used[k]) return false;
        return true;
    }

    Finish Search() {
        if (stroke_.IsPassLineLevel()) return Finish::Solved;
        if (--budget_ < 0) return Finish::Unknown;
        if (!Connected()) return Finish::Stuck;
        const int end = stroke_.PointNodes.back();
        bool unknown = false;
        for (int n : nodes_) {
            if (n == end || stroke_.FindDrawableEdge(end, n) < 0) continue;
            stroke_.OnTriggerNode(n, false);
            route_.push_back(n);
            const Finish f = Search();
            if (f == Finish::Solved) return f;
            route_.pop_back();
            stroke_.GoBack();
            // Taking back the stroke's first edge can forget its start as well. The end is put
            // back because the loop goes on trying nodes from it and Connected reads the last
            // entry.
            if (stroke_.PointNodes.empty()) stroke_.PointNodes.assign(1, end);
            if (f == Finish::Unknown) {
                unknown = true;
                break;
            }
        }
        return unknown ? Finish::Unknown : Finish::Stuck;
    }

    LineStroke stroke_;
    long budget_;
    std::vector<int> nodes_;
    std::vector<int> route_;
};

}  // namespace

BoardRules WithPathPrefix(const BoardRules& rules, std::size_t length) {
    BoardRules fresh = rules;
    // The copy is emptied here, so the path to replay is read from `rules`.
    fresh.Clear();
    const std::vector<int> path = rules.Path();
    for (std::size_t k = 0; k < length && k < path.size(); ++k) fresh.Apply({path[k], k == 0});
    return fresh;
}

FinishResult FinishBoard(const BoardRules& rules, const std::vector<int>& solution, long budget) {
    FinishResult result;
    if (rules.over()) {
        result.answer = Finish::Solved;
        return result;
    }
    const std::vector<int> path = rules.Path();
    // On the stored solution's track: its rest.
    if (!solution.empty() && IsPrefix(path, solution)) {
        // An empty path is a prefix too, so a board with nothing drawn gets the whole solution,
        // start move included. No budget is spent.
        result.answer = Finish::Solved;
        result.moves = MovesFrom(solution, path.size());
        return result;
    }
    std::vector<int> rest;
    if (rules.isFill()) {
        // The answer stays Unknown, as FillSearch needs a head cell to start from.
        if (path.empty()) return result;  // the stored solution is the answer from empty
        FillSearch search(rules.cells(), budget);
        result.answer = search.Run(path, rest);
    } else if (path.empty()) {
        // No stroke yet and no stored order to go by: a start at each node in turn.
        bool unknown = false;
        for (const LineNodeRule& n : rules.stroke().Nodes) {
            BoardRules started = rules;
            if (!started.Apply({n.LogicIndex, true}).changed()) continue;
            // With an empty solution the prefix test is skipped. Each start gets the full budget,
            // so the total work can grow with the number of nodes.
            FinishResult from = FinishBoard(started, {}, budget);
            if (from.answer == Finish::Solved) {
                from.moves.insert(from.moves.begin(), BoardMove{n.LogicIndex, true});
                return from;
            }
            unknown = unknown || from.answer == Finish::Unknown;
        }
        result.answer = unknown ? Finish::Unknown : Finish::Stuck;
        return result;
    } else {
        LineSearch search(rules.stroke(), budget);
        result.answer = search.Run(rest);
    }
    // A start is already laid at this point, so none of these moves is flagged as one.
    if (result.answer == Finish::Solved)
        for (int c : rest) result.moves.push_back({c, false});
    return result;
}

std::size_t FinishablePrefix(const BoardRules& rules, const std::vector<int>& solution,
                             long budget) {
    const std::vector<int> path = rules.Path();
    if (FinishBoard(rules, solution, budget).answer != Finish::Stuck) return path.size();
    // The stored solution's track can always be finished; past it, a prefix that cannot be
    // finished has no longer one that can: halve the range between.
    std::size_t good = 0;
    while (good < path.size() && good < solution.size() && path[good] == solution[good]) ++good;
    if (rules.isFill() && good == 0 && !path.empty()) good = 1;  // the start cell always can
    std::size_t bad = path.size();
    // `bad` is a length known to be Stuck and `good` the longest accepted so far. From good = 4
    // and bad = 10, if 7 is Stuck, 5 is not and 6 is, the result is 5. `mid` is at least 1, so a
    // trial never has an empty path.
    while (bad - good > 1) {
        const std::size_t mid = good + (bad - good) / 2;
        // Unknown counts as finishable, so only a proven Stuck shortens the prefix.
        if (FinishBoard(WithPathPrefix(rules, mid), solution, budget).answer == Finish::Stuck)
            bad = mid;
        else
            good = mid;
    }
    return good;
}

}  // namespace CtrlManager
