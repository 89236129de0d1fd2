#pragma once

#include <list>
#include <map>
#include <utility>

namespace quillrun {

/// Values by key, in the order of their last use. The owner decides when to let the oldest go, so that it can
/// weigh them by size or keep those that are still in use. Finding and adding are logarithmic in the size.
template <class Key, class Value>
class LruCache {
public:
    /// Null when the key has no value; otherwise the value becomes the most recently used.
    Value* Find(const Key& key) {
        const auto place = _places.find(key);
        if (place == _places.end())
            return nullptr;
        _order.splice(_order.begin(), _order, place->second);
        return &place->second->second;
    }

    /// Adds a value under a key that has none, as the most recently used.
    Value& Add(const Key& key, Value value) {
        _order.emplace_front(key, std::move(value));
        _places.emplace(key, _order.begin());
        return _order.front().second;
    }

    /// The least recently used value; null when there is none.
    const Value* Oldest() const { return _order.empty() ? nullptr : &_order.back().second; }
    /// Lets the least recently used value go. There has to be one.
    void DropOldest() {
        _places.erase(_order.back().first);
        _order.pop_back();
    }

    std::size_t size() const { return _order.size(); }

private:
    using Order = std::list<std::pair<Key, Value>>;

    /// The most recently used first.
    Order _order;
    std::map<Key, typename Order::iterator> _places;
};

} // namespace quillrun
