/*
 * Converts the smallest JSON values to and from C++ types. Vectors are arrays of two numbers. A
 * colour is a hex text when bytes can hold it exactly, and otherwise an array of four floats;
 * reading accepts both forms.
 */
#include "engine/Storage/JsonLeaves.h"

#include "engine/Math/Color.h"
#include "engine/Math/Vec2.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace quillrun {
namespace {

template <class... Numbers>
JsonValue ArrayOf(Numbers... numbers) {
    JsonValue array = JsonValue::Array();
    (array.Add(numbers), ...);
    return array;
}

Color ParseHexColor(const std::string& text) {
    // `sizeof` counts the closing zero, which makes up for the `#`: 7 for "#fff600", which becomes
    // the opaque "#fff600ff".
    const std::string digits = text.size() == sizeof("rrggbb") ? text + "ff" : text;
    const char* end = digits.data() + digits.size();
    std::uint32_t rgba = 0;
    // The size is tested first, so `digits[0]` exists. Parsing must reach the end, which rejects a
    // text with a non-hex character anywhere.
    if (digits.size() != sizeof("rrggbbaa") || digits[0] != '#' ||
        std::from_chars(digits.data() + 1, end, rgba, 16).ptr != end)
        throw JsonError(fmt::format("\"{}\" is not a colour like \"#fff600\"", text));
    // For 0xfff600ff, a shift of 16 gives 0xf6, the green 246.
    const auto byte = [rgba](int shift) { return static_cast<int>(rgba >> shift & 0xff); };
    return Color::FromBytes(byte(24), byte(16), byte(8), byte(0));
}

int ToByte(float channel) {
    // Clamped first, so the result is within 0 to 255; 0.5 gives 127.5, rounded to 128.
    return static_cast<int>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
}

} // namespace

void ReadJson(const JsonValue& json, bool& value) {
    value = json.AsBool();
}

void ReadJson(const JsonValue& json, float& value) {
    value = json.AsFloat();
}

void ReadJson(const JsonValue& json, double& value) {
    value = json.AsDouble();
}

void ReadJson(const JsonValue& json, std::string& value) {
    value = json.AsString();
}

void ReadJson(const JsonValue& json, JsonValue& value) {
    value = json;
}

void ReadJson(const JsonValue& json, Vec2& value) {
    const auto& axes = json.items(2);
    value = {axes[0].AsFloat(), axes[1].AsFloat()};
}

void ReadJson(const JsonValue& json, Vec2i& value) {
    const auto& axes = json.items(2);
    value = {axes[0].AsInt(), axes[1].AsInt()};
}

void ReadJson(const JsonValue& json, Color& value) {
    if (json.kind() != JsonValue::Kind::Array) {
        value = ParseHexColor(json.AsString());
        return;
    }
    const auto& channels = json.items(4);
    value = {channels[0].AsFloat(), channels[1].AsFloat(), channels[2].AsFloat(), channels[3].AsFloat()};
}

JsonValue WriteJson(const std::string& value) {
    return value;
}

JsonValue WriteJson(const JsonValue& value) {
    return value;
}

JsonValue WriteJson(const Vec2& value) {
    return ArrayOf(value.x, value.y);
}

JsonValue WriteJson(const Vec2i& value) {
    return ArrayOf(value.x, value.y);
}

JsonValue WriteJson(const Color& value) {
    const int r = ToByte(value.r), g = ToByte(value.g), b = ToByte(value.b), a = ToByte(value.a);
    // Rounding to bytes may lose precision, and clamping cuts a channel above 1. Such a colour is
    // written as floats, so that it reads back unchanged.
    if (Color::FromBytes(r, g, b, a) != value)
        return ArrayOf(value.r, value.g, value.b, value.a);
    // Full alpha is left out, as ParseHexColor adds it again.
    return fmt::format("#{:02x}{:02x}{:02x}{}", r, g, b, value.a == 1 ? "" : fmt::format("{:02x}", a));
}

} // namespace quillrun
