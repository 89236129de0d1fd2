#pragma once

#include "engine/Storage/JsonValue.h"
#include "tests/app/Saves/EveryFieldSave.h"

#include <climits>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quillrun {

namespace damaged_saves {

/// A copy in which the value that `skip` counts down to is replaced, or is dropped when there is no
/// replacement.
inline JsonValue Damaged(const JsonValue& json, int& skip, const std::optional<JsonValue>& replacement) {
    const auto damage = [&](const JsonValue& child) {
        return skip-- == 0 ? replacement : std::optional(Damaged(child, skip, replacement));
    };
    if (json.kind() == JsonValue::Kind::Array) {
        JsonValue array = JsonValue::Array();
        for (const JsonValue& item : json.items())
            if (const auto value = damage(item))
                array.Add(*value);
        return array;
    }
    if (json.kind() == JsonValue::Kind::Object) {
        JsonValue object = JsonValue::Object();
        for (const auto& [key, member] : json.members())
            if (const auto value = damage(member))
                object.Add(key, *value);
        return object;
    }
    return json;
}

} // namespace damaged_saves

/// The save with every field, with the value at `place` (counted depth first) replaced, or dropped when there
/// is no replacement. Nothing once `place` lies beyond the last value.
inline std::optional<std::string> DamagedSave(int place, const std::optional<JsonValue>& replacement) {
    static const JsonValue sound = JsonValue::Parse(EveryFieldSave);
    int skip = place;
    std::string text = damaged_saves::Damaged(sound, skip, replacement).Dump();
    return skip < 0 ? std::optional(std::move(text)) : std::nullopt;
}

/// Values that a field may hold in a damaged save: null, retyped, negative or out of all bounds.
inline const std::vector<JsonValue> DamagedValues = {JsonValue(), "text", -1, INT_MAX, INT_MIN, 1e30};

/// Hands over the text of every save that differs from the one with every field in one value, dropped or
/// replaced by one of the DamagedValues.
inline void ForEachDamagedSave(const std::function<void(const std::string&)>& visit) {
    for (int place = 0; const std::optional<std::string> text = DamagedSave(place, std::nullopt); ++place)
        visit(*text);
    for (const JsonValue& value : DamagedValues) {
        for (int place = 0; const std::optional<std::string> text = DamagedSave(place, value); ++place)
            visit(*text);
    }
}

} // namespace quillrun
