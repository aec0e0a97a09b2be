#include "SearchTeam.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <system_error>
#include <thread>

namespace corvella {
namespace {

// An iteration is searched below shared nodes once the one before it expanded this many nodes (a
// fifth of a millisecond; the next one is several times larger): below that, collecting the nodes
// and starting a thread cost more than they save.
constexpr std::uint64_t kShareAbove = 5'000;
// Nodes collected to share: about one for every eight nodes of the iteration before (the next is
// several times larger), so that collecting and reaching them stays a small part of the work;
// enough for the threads to finish close together although the work below them differs a lot,
// and for the order to pay.
constexpr std::uint64_t kNodesPerShared = 8;
constexpr std::uint64_t kFewestShared = 256;
constexpr std::uint64_t kMostShared = 4096;
constexpr int kFirstSplitDepth = 4;
constexpr int kLastSplitDepth = 40;
constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();

}  // namespace

SearchTeam::SearchTeam(const PatternTables& tables, const Board& start, std::stop_token stop,
                       int threads)
    : stop_(stop) {
    const auto count = static_cast<std::size_t>(std::max(threads, 1));
    searches_.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        searches_.emplace_back(tables, start, stop);
    }
    nextBounds_.resize(count);
    found_.resize(count);
}

bool SearchTeam::Run() {
    int bound = searches_.front().StartEstimate();
    if (bound == 0) {
        solved_ = true;
        return true;
    }
    std::uint64_t lastNodes = 0;
    while (!stop_.stop_requested()) {
        const bool share = lastNodes >= kShareAbove;
        const Iteration iteration = share ? Shared(bound, lastNodes) : Alone(bound);
        counted_ += iteration.nodes;
        lastNodes = iteration.nodes;
        if (iteration.found) {
            winner_ = iteration.winner;
            solved_ = true;
            return true;
        }
        // No solvable board needs kMaxDepth moves; the guard only keeps the path in bounds.
        if (iteration.stopped || iteration.nextBound >= IdaSearch::kMaxDepth) {
            return false;
        }
        bound = iteration.nextBound;
    }
    return false;
}

std::uint64_t SearchTeam::Expanded() const {
    if (solved_) {
        return counted_;
    }
    return std::accumulate(
        searches_.begin(), searches_.end(), std::uint64_t{0},
        [](std::uint64_t sum, const IdaSearch& s) { return sum + s.Expanded(); });
}

SearchTeam::Iteration SearchTeam::Alone(int bound) {
    IdaSearch& lead = searches_.front();
    const std::uint64_t before = lead.Expanded();
    const bool found = lead.Iterate(bound);
    return {found, lead.Stopped(), lead.NextBound(), lead.Expanded() - before, 0};
}

SearchTeam::Iteration SearchTeam::Shared(int bound, std::uint64_t lastNodes) {
    IdaSearch& lead = searches_.front();
    // Deep enough for enough nodes to share, each try a little deeper than the last, from one
    // move less than the iteration before took (the count grows with the bound). The depth and so
    // the nodes do not depend on the number of threads.
    const std::size_t enough = std::clamp(lastNodes / kNodesPerShared, kFewestShared, kMostShared);
    std::uint64_t before = 0;
    for (splitDepth_ = std::max(splitDepth_ - 1, kFirstSplitDepth);; ++splitDepth_) {
        before = lead.Expanded();
        if (lead.Collect(bound, splitDepth_, frontier_) || lead.Stopped()) {
            return {!lead.Stopped(), lead.Stopped(), lead.NextBound(), lead.Expanded() - before, 0};
        }
        if (frontier_.Size() >= enough || splitDepth_ + 1 >= std::min(bound, kLastSplitDepth)) {
            break;
        }
    }
    const std::uint64_t collected = lead.Expanded() - before;
    const int collectedBound = lead.NextBound();
    // The nodes that look nearest the goal first, ties in the order they were reached: in the
    // last iteration that finds a solution sooner (on Korf's 100, a quarter fewer nodes).
    order_.resize(frontier_.Size());
    std::iota(order_.begin(), order_.end(), std::size_t{0});
    std::stable_sort(order_.begin(), order_.end(), [this](std::size_t a, std::size_t b) {
        return frontier_.estimates[a] < frontier_.estimates[b];
    });

    next_.store(0);
    firstFound_.store(kNone);
    nodeCounts_.assign(frontier_.Size(), 0);
    std::fill(nextBounds_.begin(), nextBounds_.end(), std::numeric_limits<int>::max());
    std::fill(found_.begin(), found_.end(), kNone);
    {
        std::vector<std::jthread> helpers;
        try {
            for (std::size_t search = 1; search < searches_.size(); ++search) {
                helpers.emplace_back([this, search, bound] { Work(search, bound); });
            }
        } catch (const std::system_error&) {
            // No thread to spare: the ones started, and this one, share the nodes alone.
        }
        Work(0, bound);
    }  // joins the helpers

    Iteration iteration;
    if (stop_.stop_requested()) {
        iteration.stopped = true;
        return iteration;
    }
    const std::size_t first = firstFound_.load();
    const auto searched = static_cast<std::ptrdiff_t>(first == kNone ? order_.size() : first + 1);
    // What a single thread would have expanded: the collection, and the search below every node
    // up to the one solved.
    iteration.nodes = collected + std::accumulate(nodeCounts_.begin(),
                                                  nodeCounts_.begin() + searched, std::uint64_t{0});
    if (first != kNone) {
        iteration.found = true;
        iteration.winner = static_cast<std::size_t>(std::find(found_.begin(), found_.end(), first) -
                                                    found_.begin());
        return iteration;
    }
    iteration.nextBound =
        std::min(collectedBound, *std::min_element(nextBounds_.begin(), nextBounds_.end()));
    return iteration;
}

void SearchTeam::Work(std::size_t search, int bound) {
    IdaSearch& mine = searches_[search];
    for (;;) {
        // Turns are taken in order_; firstFound_ and nodeCounts_ count in turns too.
        const std::size_t turn = next_.fetch_add(1);
        if (turn >= order_.size() || turn > firstFound_.load()) {
            return;
        }
        const std::uint64_t before = mine.Expanded();
        const bool found = mine.IterateBelow(bound, frontier_.Way(order_[turn]), firstFound_, turn);
        nodeCounts_[turn] = mine.Expanded() - before;
        if (found) {
            // Lower the first solved turn to this one unless another thread solved an earlier one.
            std::size_t first = firstFound_.load();
            while (turn < first && !firstFound_.compare_exchange_weak(first, turn)) {
            }
            found_[search] = turn;
            return;
        }
        if (mine.Stopped()) {
            return;
        }
        nextBounds_[search] = std::min(nextBounds_[search], mine.NextBound());
    }
}

}  // namespace corvella
