/*
 * Stores a JSON value as a kind tag beside separate fields for numbers, text, items and members;
 * the tag decides which field counts. The accessors check the tag before they read and throw a
 * JsonError on a mismatch, except that whole numbers and reals stand in for each other where the
 * value allows it. Inside makes a copy of an error with one more step in front of its path, so a
 * path grows from the innermost value outwards.
 */
#include "engine/Storage/JsonValue.h"

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace quillrun {
namespace {

/// Up to here a double holds every whole number.
constexpr double LargestExactWhole = 9007199254740992.0;

std::string_view Describe(JsonValue::Kind kind) {
    // The order must match that of Kind, whose number is the index.
    constexpr std::array Names{"null",     "true or false", "a whole number", "a number",
                               "a string", "an array",      "an object"};
    return Names[static_cast<std::size_t>(kind)];
}

/// The double that prints as the float does: 0.1 and not 0.10000000149.
double Widen(float value) {
    const std::string text = fmt::format("{}", value);
    // Starting from the plain conversion keeps a usable result if the text does not parse. The
    // check below also falls back to it for NaN, which equals nothing.
    double wide = value;
    std::from_chars(text.data(), text.data() + text.size(), wide);
    return static_cast<float>(wide) == value ? wide : value;
}

} // namespace

// A leading dot is dropped for the message, so the path ".size[2]" shows as "size[2]: ...". The
// base is built first and copies both strings, so the members may move them afterwards.
JsonError::JsonError(std::string path, std::string problem)
    : std::runtime_error(path.empty() ? problem : path.substr(path[0] == '.') + ": " + problem),
      _path(std::move(path)), _problem(std::move(problem)) {}

// An error at item 2 of the member "size" passes through Inside(2), giving "[2]", and then
// Inside("size"), giving ".size[2]".
JsonError JsonError::Inside(std::string_view key) const {
    return {fmt::format(".{}{}", key, _path), _problem};
}

JsonError JsonError::Inside(std::size_t index) const {
    return {fmt::format("[{}]{}", index, _path), _problem};
}

JsonValue::JsonValue() = default;
// A bool shares the integer's field, as 0 or 1.
JsonValue::JsonValue(bool value) : _kind(Kind::Bool), _integer(value) {}
JsonValue::JsonValue(int value) : _kind(Kind::Integer), _integer(value) {}
JsonValue::JsonValue(std::int64_t value) : _kind(Kind::Integer), _integer(value) {}
JsonValue::JsonValue(float value) : JsonValue(Widen(value)) {}
JsonValue::JsonValue(double value) : _kind(Kind::Real), _real(value) {}
JsonValue::JsonValue(const char* value) : JsonValue(std::string(value)) {}
JsonValue::JsonValue(std::string value) : _kind(Kind::String), _string(std::move(value)) {}
// Defaulted here because Member is incomplete inside the class. A moved-from value keeps its kind,
// which is merely copied, but not its contents.
JsonValue::JsonValue(const JsonValue&) = default;
JsonValue::JsonValue(JsonValue&&) noexcept = default;
JsonValue& JsonValue::operator=(const JsonValue&) = default;
JsonValue& JsonValue::operator=(JsonValue&&) noexcept = default;
JsonValue::~JsonValue() = default;

JsonValue JsonValue::Array() {
    JsonValue value;
    value._kind = Kind::Array;
    return value;
}

JsonValue JsonValue::Object() {
    JsonValue value;
    value._kind = Kind::Object;
    return value;
}

void JsonValue::Expect(Kind kind) const {
    if (_kind != kind)
        throw JsonError(fmt::format("expected {}, found {}", Describe(kind), Describe(_kind)));
}

bool JsonValue::AsBool() const {
    Expect(Kind::Bool);
    return _integer != 0;
}

// Accepts 3.0 as 3, while 3.5 and NaN fail as not whole. Infinity counts as whole here and is
// caught by the size check, which must come before the cast, since converting a double too large
// for the integer type is undefined.
std::int64_t JsonValue::AsInteger(std::int64_t min, std::int64_t max) const {
    const bool wholeReal = _kind == Kind::Real && std::trunc(_real) == _real;
    if (!wholeReal)
        Expect(Kind::Integer);
    else if (std::abs(_real) > LargestExactWhole)
        throw JsonError(fmt::format("{} is out of range", _real));

    const std::int64_t value = wholeReal ? static_cast<std::int64_t>(_real) : _integer;
    if (value < min || value > max)
        throw JsonError(fmt::format("{} is out of range", value));
    return value;
}

int JsonValue::AsInt() const {
    return static_cast<int>(AsInteger(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

double JsonValue::AsDouble() const {
    if (_kind == Kind::Integer)
        return static_cast<double>(_integer);
    Expect(Kind::Real);
    return _real;
}

float JsonValue::AsFloat() const {
    // A double such as 1e300 turns infinite as a float and is refused instead of stored.
    const auto value = static_cast<float>(AsDouble());
    if (!std::isfinite(value))
        throw JsonError(fmt::format("{} is out of range", AsDouble()));
    return value;
}

const std::string& JsonValue::AsString() const {
    Expect(Kind::String);
    return _string;
}

const std::vector<JsonValue>& JsonValue::items() const {
    Expect(Kind::Array);
    return _items;
}

const std::vector<JsonValue>& JsonValue::items(std::size_t count) const {
    if (items().size() != count)
        throw JsonError(fmt::format("expected {} items, found {}", count, _items.size()));
    return _items;
}

const std::vector<JsonValue::Member>& JsonValue::members() const {
    Expect(Kind::Object);
    return _members;
}

const JsonValue* JsonValue::Find(std::string_view key) const {
    Expect(Kind::Object);
    // Searches from the back, so {"a":1,"a":2} answers 2. An empty object never enters the loop.
    for (const Member* member = _members.data() + _members.size(); member != _members.data();)
        if ((--member)->key == key)
            return &member->value;
    return nullptr;
}

// A missing member and one that is null look alike here; Find tells them apart. A second [] on the
// null result throws, since null is not an object.
const JsonValue& JsonValue::operator[](std::string_view key) const {
    static const JsonValue Null;
    const JsonValue* member = Find(key);
    return member ? *member : Null;
}

// The answered reference holds until the next Add to the same array, which may move the items.
JsonValue& JsonValue::Add(JsonValue item) {
    Expect(Kind::Array);
    return _items.emplace_back(std::move(item));
}

// Does not look for an existing key. The new member comes last and therefore wins in Find.
JsonValue& JsonValue::Add(std::string_view key, JsonValue value) {
    Expect(Kind::Object);
    _members.push_back({std::string(key), std::move(value)});
    return _members.back().value;
}

} // namespace quillrun
