#pragma once

#include "app/Events/Indexes.h"
#include "engine/Core/Random.h"
#include "helpers/Logs/Log.h"

#include <limits>
#include <string>

namespace quillrun {

/// Indexes that are drawn at random, each once. Content that is too small for the draws is logged as an
/// error, and the pool is then filled again.
class DrawPool {
public:
    /// `name` goes into the error.
    DrawPool(std::string name, std::vector<int> indexes)
        : _name(std::move(name)), _all(indexes), _left(std::move(indexes)) {}
    DrawPool(std::string name, int count) : DrawPool(std::move(name), Indexes(count)) {}

    bool empty() const { return _left.empty(); }
    void Remove(int index) { std::erase(_left, index); }

    /// One of the first `among` that are left. 0 from a pool that never held anything.
    int Draw(int among = std::numeric_limits<int>::max()) {
        if (empty()) {
            Log::Error("[DrawPool] There are too few " + _name);
            _left = _all;
        }
        if (empty())
            return 0;
        const int index = _left[Random::Range(0, std::min(among, static_cast<int>(_left.size())))];
        Remove(index);
        return index;
    }

private:
    std::string _name;
    std::vector<int> _all;
    std::vector<int> _left;
};

} // namespace quillrun
