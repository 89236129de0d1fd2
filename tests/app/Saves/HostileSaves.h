#pragma once

#include "engine/Storage/JsonValue.h"
#include "tests/app/Saves/EveryFieldSave.h"

#include <fmt/format.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace quillrun {

/// A save that no play makes, and what makes it so.
struct HostileSave {
    std::string what;
    std::string text;
};

namespace hostile_saves {

/// A list is made this long from copies of its first item.
constexpr std::size_t HugeList = 100'000;
/// An id that no catalogue holds.
constexpr int UnknownId = 99'999;

/// For the keys that name an entry of a catalogue, or a value of an enumeration, the first number past the
/// end.
inline const std::map<std::string, int, std::less<>> PastTheEnd = {{"activeStoryStage", 1},
                                                                   {"activeMaskId", 64},
                                                                   {"maskId", 64},
                                                                   {"id", 64},
                                                                   {"type", 16},
                                                                   {"gameplay", 8},
                                                                   {"startType", 4},
                                                                   {"reviveType", 5},
                                                                   {"result", 7},
                                                                   {"boosterPacks", 4},
                                                                   {"stageIndex", 400},
                                                                   {"imagesPackIndex", 8},
                                                                   {"index", 64},
                                                                   {"spriteIndex", 64},
                                                                   {"colorsIndex", 64},
                                                                   {"wallsIndex", 64},
                                                                   {"setId", 64},
                                                                   {"imageId", 64},
                                                                   {"grade", 5},
                                                                   {"icon", 64}};

/// The values that a whole number under this key is tried with.
inline std::vector<JsonValue> ValuesFor(std::string_view key, bool real) {
    if (real)
        return {-1.0, 0.0, double{std::numeric_limits<float>::max()},
                double{std::numeric_limits<float>::lowest()}};
    std::vector<JsonValue> values;
    if (key == "allScore")
        values = {-1, 0, std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::min()};
    else
        values = {-1, 0, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()};
    if (const auto end = PastTheEnd.find(key); end != PastTheEnd.end())
        values.insert(values.end(), {end->second, UnknownId});
    return values;
}

/// What a value under a key becomes: `applies` tells the values that it changes, `make` makes the new one.
/// Keys of array items are the array's.
struct Change {
    std::function<bool(std::string_view key, const JsonValue& value)> applies;
    std::function<JsonValue(std::string_view key, const JsonValue& value)> make;
};

/// A copy in which the value that `skip` counts down to, among those that the change applies to, is changed.
inline JsonValue Changed(const JsonValue& json, std::string_view key, int& skip, const Change& change,
                         std::string& what) {
    if (change.applies(key, json) && skip-- == 0) {
        std::optional<JsonValue> changed = change.make(key, json);
        what = fmt::format("{} {} for {}", key,
                           changed->kind() == JsonValue::Kind::Array
                               ? fmt::format("of {} items", changed->items().size())
                               : changed->Dump(),
                           json.Dump().substr(0, 40));
        return std::move(*changed);
    }
    if (json.kind() == JsonValue::Kind::Array) {
        JsonValue array = JsonValue::Array();
        for (const JsonValue& item : json.items())
            array.Add(Changed(item, key, skip, change, what));
        return array;
    }
    if (json.kind() == JsonValue::Kind::Object) {
        JsonValue object = JsonValue::Object();
        for (const auto& [name, member] : json.members())
            object.Add(name, Changed(member, name, skip, change, what));
        return object;
    }
    return json;
}

/// Every text of EveryFieldSave with one place changed in turn.
inline void ForEachPlace(const Change& change, std::vector<HostileSave>& saves) {
    static const JsonValue sound = JsonValue::Parse(EveryFieldSave);
    for (int place = 0;; ++place) {
        int skip = place;
        std::string what;
        std::string text = Changed(sound, "", skip, change, what).Dump();
        if (skip >= 0)
            return;
        saves.push_back({std::move(what), std::move(text)});
    }
}

inline bool IsNumber(const JsonValue& value) {
    return value.kind() == JsonValue::Kind::Integer || value.kind() == JsonValue::Kind::Real;
}

} // namespace hostile_saves

/// The table: each whole number of the save with every field set in turn to -1, 0 and the limits of its type,
/// and, for an id or an enumeration, one past the end and an id that no catalogue has; and each list that has
/// an item made huge from copies of it.
inline std::vector<HostileSave> HostileSaves() {
    using namespace hostile_saves;
    std::vector<HostileSave> saves;
    // Each pass gives every number the value of that place in its list, as far as its list goes.
    const auto valuesOf = [](std::string_view key, const JsonValue& value) {
        return ValuesFor(key, value.kind() == JsonValue::Kind::Real);
    };
    for (std::size_t pass = 0; pass < ValuesFor("id", false).size(); ++pass) {
        ForEachPlace(
            {[&](std::string_view key, const JsonValue& value) {
                 return IsNumber(value) && pass < valuesOf(key, value).size();
             },
             [&](std::string_view key, const JsonValue& value) { return valuesOf(key, value)[pass]; }},
            saves);
    }
    ForEachPlace({[](std::string_view, const JsonValue& value) {
                      return value.kind() == JsonValue::Kind::Array && !value.items().empty();
                  },
                  [](std::string_view, const JsonValue& value) {
                      JsonValue huge = JsonValue::Array();
                      for (std::size_t i = 0; i < HugeList; ++i)
                          huge.Add(value.items().front());
                      return huge;
                  }},
                 saves);
    return saves;
}

} // namespace quillrun
