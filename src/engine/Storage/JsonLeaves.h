#pragma once

#include "engine/Storage/JsonValue.h"

#include <concepts>
#include <limits>
#include <string>
#include <type_traits>

// The JSON forms of values that hold no records. Any other type becomes a field by declaring the same pair of
// functions beside itself; its ReadJson throws a JsonError for a bad value.

namespace quillrun {

struct Color;
struct Vec2;
struct Vec2i;

void ReadJson(const JsonValue& json, bool& value);
void ReadJson(const JsonValue& json, float& value);
void ReadJson(const JsonValue& json, double& value);
void ReadJson(const JsonValue& json, std::string& value);
void ReadJson(const JsonValue& json, JsonValue& value);
/// [x, y]
void ReadJson(const JsonValue& json, Vec2& value);
void ReadJson(const JsonValue& json, Vec2i& value);
/// "#rrggbb", "#rrggbbaa" or [r, g, b, a] from 0 to 1.
void ReadJson(const JsonValue& json, Color& value);

JsonValue WriteJson(const std::string& value);
JsonValue WriteJson(const JsonValue& value);
JsonValue WriteJson(const Vec2& value);
JsonValue WriteJson(const Vec2i& value);
JsonValue WriteJson(const Color& value);

template <std::integral T>
void ReadJson(const JsonValue& json, T& value) {
    static_assert(std::is_signed_v<T> || sizeof(T) < sizeof(std::int64_t), "JSON integers are signed 64-bit");
    value = static_cast<T>(json.AsInteger(std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}

/// An enumeration is its number. One without a name is kept, since a newer version may have written it.
template <class T>
    requires std::is_enum_v<T>
void ReadJson(const JsonValue& json, T& value) {
    std::underlying_type_t<T> number{};
    ReadJson(json, number);
    value = static_cast<T>(number);
}

template <class T>
    requires std::is_arithmetic_v<T> || std::is_enum_v<T> JsonValue WriteJson(T value) {
        if constexpr (std::same_as<T, bool> || std::floating_point<T>)
            return value;
        else
            return static_cast<std::int64_t>(value);
    }

} // namespace quillrun
