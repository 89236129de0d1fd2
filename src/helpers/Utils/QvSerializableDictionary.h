#pragma once

#include "engine/Storage/Fields.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <vector>

namespace quillrun {

template <class Key, class Value>
struct QvKeyValuePair {
    Key key{};
    Value value{};
    QUILLRUN_FIELDS(key, value)
};

/// A table that a settings asset gives as a list of pairs. The first look-up indexes the list, and throws
/// std::invalid_argument for a repeated key; later changes to the list are not seen.
template <class Key, class Value>
class QvSerializableDictionary {
public:
    std::vector<QvKeyValuePair<Key, Value>> keyValuePairs;
    QUILLRUN_FIELDS(keyValuePairs)

    /// Throws std::out_of_range for a missing key.
    const Value& operator[](const Key& key) const { return dictionary().at(key); }
    bool ContainsKey(const Key& key) const { return dictionary().contains(key); }
    bool ContainsValue(const Value& value) const {
        return std::ranges::any_of(dictionary(), [&](const auto& entry) { return entry.second == value; });
    }
    std::optional<Value> TryGetValue(const Key& key) const {
        return ContainsKey(key) ? std::optional((*this)[key]) : std::nullopt;
    }

private:
    using Table = std::unordered_map<Key, Value>;

    const Table& dictionary() const {
        if (!_dictionary) {
            Table table(keyValuePairs.size());
            for (const auto& [key, value] : keyValuePairs)
                if (!table.emplace(key, value).second)
                    throw std::invalid_argument("A dictionary in a settings asset repeats a key");
            _dictionary = std::move(table);
        }
        return *_dictionary;
    }

    mutable std::optional<Table> _dictionary;
};

} // namespace quillrun
