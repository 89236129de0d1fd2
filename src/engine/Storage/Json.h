#pragma once

#include "engine/Storage/FieldVisitor.h"
#include "engine/Storage/JsonLeaves.h"

#include <optional>
#include <string>
#include <vector>

// Typed JSON. A value is a leaf (JsonLeaves.h), a record with a field list (Fields.h), or an optional,
// vector, array or map of values. Include this only where something is read or written.

namespace quillrun {

/// Saves tolerate keys that a record lacks; in a hand-written file such a key is a slip.
enum class UnknownKeys { Ignore, Reject };

template <class T>
void FromJsonValue(const JsonValue& json, T& value, UnknownKeys unknown = UnknownKeys::Ignore);
template <class T>
JsonValue ToJsonValue(const T& value);

namespace json_detail {

template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;
template <class T>
concept Map = requires {
    typename T::mapped_type;
};
template <class T>
concept Vector = std::same_as<T, std::vector<typename T::value_type>>;
template <class T>
concept FixedArray = requires(T array) {
    array.fill(array[0]);
};

void RejectUnknownKeys(const JsonValue& object, const std::vector<std::string_view>& known);

template <class Step, class T>
void ReadInside(Step step, const JsonValue& json, T& value, UnknownKeys unknown) {
    try {
        if (Optional<T> || !json.isNull())
            FromJsonValue(json, value, unknown);
    } catch (const JsonError& error) {
        throw error.Inside(step);
    }
}

struct RecordReader : FieldVisitor<RecordReader> {
    RecordReader(const JsonValue& json, UnknownKeys policy) : object(json), unknown(policy) {}

    template <class T>
    void Field(std::string_view key, T& field) {
        if (unknown == UnknownKeys::Reject)
            known.push_back(key);
        if (const JsonValue* member = object.Find(key))
            ReadInside(key, *member, field, unknown);
    }

    const JsonValue& object;
    UnknownKeys unknown;
    std::vector<std::string_view> known;
};

struct RecordWriter : FieldVisitor<RecordWriter> {
    template <class T>
    void Field(std::string_view key, const T& field) {
        object.Add(key, ToJsonValue(field));
    }

    JsonValue object = JsonValue::Object();
};

template <class T>
concept Record = requires(T& record, RecordWriter& writer) {
    FieldAccess::Visit(record, writer);
};

/// An object's keys are strings, so a number or an enumeration is spelt out.
template <class Key>
Key ReadKey(const std::string& text) {
    Key key{};
    ReadJson(std::same_as<Key, std::string> ? JsonValue(text) : JsonValue::Parse(text), key);
    return key;
}

template <class Key>
std::string WriteKey(const Key& key) {
    if constexpr (std::same_as<Key, std::string>)
        return key;
    else
        return WriteJson(key).Dump();
}

} // namespace json_detail

/// Overwrites what the JSON names, and throws a JsonError at the first bad value. An absent or null field
/// keeps its value, except that null empties an optional; so `optional<vector<T>>` tells null from `[]`.
template <class T>
void FromJsonValue(const JsonValue& json, T& value, UnknownKeys unknown) {
    using namespace json_detail;
    if constexpr (Record<T>) {
        RecordReader reader(json, unknown);
        FieldAccess::Visit(value, reader);
        if (unknown == UnknownKeys::Reject)
            RejectUnknownKeys(json, reader.known);
    } else if constexpr (Optional<T>) {
        if (json.isNull())
            value.reset();
        else
            FromJsonValue(json, *(value = typename T::value_type()), unknown);
    } else if constexpr (Vector<T>) {
        value.clear();
        for (const JsonValue& item : json.items()) {
            auto element = typename T::value_type();
            ReadInside(value.size(), item, element, unknown);
            value.push_back(std::move(element));
        }
    } else if constexpr (FixedArray<T>) {
        const auto& items = json.items(value.size());
        for (std::size_t i = 0; i < items.size(); ++i)
            ReadInside(i, items[i], value[i], unknown);
    } else if constexpr (Map<T>) {
        value.clear();
        for (const auto& [key, item] : json.members())
            ReadInside(std::string_view(key), item, value[ReadKey<typename T::key_type>(key)], unknown);
    } else {
        ReadJson(json, value);
    }
}

template <class T>
JsonValue ToJsonValue(const T& value) {
    using namespace json_detail;
    if constexpr (Record<T>) {
        RecordWriter writer;
        FieldAccess::Visit(const_cast<T&>(value),
                           writer); // One list serves both ways; the writer only reads.
        return std::move(writer.object);
    } else if constexpr (Optional<T>) {
        return value ? ToJsonValue(*value) : JsonValue();
    } else if constexpr (Vector<T> || FixedArray<T>) {
        JsonValue array = JsonValue::Array();
        for (const typename T::value_type& element : value)
            array.Add(ToJsonValue(element));
        return array;
    } else if constexpr (Map<T>) {
        static_assert(
            requires { typename T::key_compare; }, "only an ordered map always gives the same text");
        JsonValue object = JsonValue::Object();
        for (const auto& [key, element] : value)
            object.Add(WriteKey(key), ToJsonValue(element));
        return object;
    } else {
        return WriteJson(value);
    }
}

/// Compact text, the same for equal values. Throws a JsonError for a number that is not finite.
template <class T>
std::string ToJson(const T& value) {
    return ToJsonValue(value).Dump();
}

/// A default T overwritten by the text; nothing for a bad text, with the reason in `error`.
template <class T>
std::optional<T> FromJson(std::string_view text, std::string* error = nullptr) {
    try {
        auto value = T();
        FromJsonValue(JsonValue::Parse(text), value);
        return value;
    } catch (const JsonError& failure) {
        if (error)
            *error = failure.what();
        return std::nullopt;
    }
}

} // namespace quillrun
