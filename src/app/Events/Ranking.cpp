/*
 * Ranks participants by score, with the earlier time winning a tie. Sorted and AllRanks share one
 * ordering of indexes by shown score, while RankOf sorts nothing and counts who is ahead, by
 * either score.
 */
#include "app/Events/Ranking.h"

#include "app/Events/Indexes.h"

namespace quillrun {
namespace {

// Strict, so with equal score and time neither is ahead; sorting relies on that.
bool IsAhead(const EventPlayerData& a, const EventPlayerData& b, Ranking::By by) {
    if (by == Ranking::By::LiveScore)
        return a.score1 != b.score1 ? a.score1 > b.score1 : a.ts1 < b.ts1;
    return a.score != b.score ? a.score > b.score : a.ts < b.ts;
}

/// Indexes of the participants, the leader's first.
std::vector<int> Order(std::span<const EventPlayerData> players) {
    std::vector<int> order = Indexes(static_cast<int>(players.size()));
    std::ranges::stable_sort(
        order, [&](int a, int b) { return IsAhead(players[a], players[b], Ranking::By::ShownScore); });
    return order;
}

} // namespace

std::vector<EventPlayerData> Ranking::Sorted(std::span<const EventPlayerData> players) {
    std::vector<EventPlayerData> sorted;
    for (const int index : Order(players))
        sorted.push_back(players[index]);
    return sorted;
}

std::vector<int> Ranking::AllRanks(std::span<const EventPlayerData> players) {
    std::vector<int> ranks(players.size());
    int rank = 0;
    // Scores 10, 30, 20 give the order 1, 2, 0 and so the ranks 2, 0, 1.
    for (const int index : Order(players))
        ranks[index] = rank++;
    return ranks;
}

// `user` may be among `players`, since nobody is ahead of themselves.
int Ranking::RankOf(const EventPlayerData& user, std::span<const EventPlayerData> players, By by) {
    return static_cast<int>(std::ranges::count_if(
        players, [&](const EventPlayerData& other) { return IsAhead(other, user, by); }));
}

} // namespace quillrun
