#pragma once

#include <algorithm>
#include <vector>

namespace quillrun {

/// The items that are paired with true, in order.
template <class Item>
std::vector<Item> DueItems(std::initializer_list<std::pair<Item, bool>> candidates) {
    std::vector<Item> due;
    for (const auto& [item, isDue] : candidates) {
        if (isDue)
            due.push_back(item);
    }
    return due;
}

/// The items behind one "new" badge. An item waits here until the player has seen it, and then stays dark
/// until it is released.
template <class Item>
class BadgeQueue {
public:
    /// In the order in which they came up.
    const std::vector<Item>& toVisit() const { return _toVisit; }
    int count() const { return static_cast<int>(_toVisit.size()); }

    /// Queues those that are neither seen nor waiting.
    void Offer(const std::vector<Item>& due) {
        for (const Item& item : due) {
            if (std::ranges::count(_visited, item) == 0 && std::ranges::count(_toVisit, item) == 0)
                _toVisit.push_back(item);
        }
    }

    /// Answers whether it was waiting.
    bool Visit(Item item) {
        Release(item);
        _visited.push_back(item);
        return std::erase(_toVisit, item) > 0;
    }
    void VisitFirst() {
        if (!_toVisit.empty())
            Visit(_toVisit.front());
    }
    void VisitAll() {
        while (!_toVisit.empty())
            VisitFirst();
    }

    void Release(Item item) { std::erase(_visited, item); }
    /// Empties the queue without marking anything as seen.
    void Withdraw() { _toVisit.clear(); }

private:
    std::vector<Item> _visited;
    std::vector<Item> _toVisit;
};

} // namespace quillrun
