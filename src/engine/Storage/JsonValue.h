#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quillrun {

/// Says what is wrong with a JSON text or value, and where in the document.
class JsonError : public std::runtime_error {
public:
    explicit JsonError(const std::string& problem) : JsonError("", problem) {}

    /// The same error as seen from the enclosing object or array.
    JsonError Inside(std::string_view key) const;
    JsonError Inside(std::size_t index) const;

private:
    JsonError(std::string path, std::string problem);

    std::string _path;
    std::string _problem;
};

/// An untyped JSON document. Objects keep their members in order, so equal values give equal text.
/// Asking a value for what it does not hold throws a JsonError.
class JsonValue {
public:
    enum class Kind { Null, Bool, Integer, Real, String, Array, Object };
    struct Member;

    /// Deeper documents are refused, which bounds every recursion over a value.
    static constexpr std::size_t MaxDepth = 64;

    JsonValue();
    JsonValue(bool value);
    JsonValue(int value);
    JsonValue(std::int64_t value);
    JsonValue(float value);
    JsonValue(double value);
    JsonValue(const char* value);
    JsonValue(std::string value);
    JsonValue(const JsonValue&);
    JsonValue(JsonValue&&) noexcept;
    JsonValue& operator=(const JsonValue&);
    JsonValue& operator=(JsonValue&&) noexcept;
    ~JsonValue();

    static JsonValue Array();
    static JsonValue Object();
    static JsonValue Parse(std::string_view text);
    /// One line without spaces. Throws for a number that is not finite.
    std::string Dump() const;

    Kind kind() const { return _kind; }
    bool isNull() const { return _kind == Kind::Null; }

    bool AsBool() const;
    std::int64_t AsInteger(std::int64_t min, std::int64_t max) const;
    int AsInt() const;
    double AsDouble() const;
    float AsFloat() const;
    const std::string& AsString() const;
    const std::vector<JsonValue>& items() const;
    /// The items of an array that must have exactly this many.
    const std::vector<JsonValue>& items(std::size_t count) const;
    const std::vector<Member>& members() const;

    /// An object's member, or nullptr. Of repeated keys the last one counts.
    const JsonValue* Find(std::string_view key) const;
    /// An object's member, or a null value.
    const JsonValue& operator[](std::string_view key) const;

    /// Appends to an array, or to an object, and answers the stored value.
    JsonValue& Add(JsonValue item);
    JsonValue& Add(std::string_view key, JsonValue value);

private:
    void Expect(Kind kind) const;
    void DumpTo(std::string& text) const;

    Kind _kind = Kind::Null;
    std::int64_t _integer = 0;
    double _real = 0;
    std::string _string;
    std::vector<JsonValue> _items;
    std::vector<Member> _members;
};

struct JsonValue::Member {
    std::string key;
    JsonValue value;
};

} // namespace quillrun
