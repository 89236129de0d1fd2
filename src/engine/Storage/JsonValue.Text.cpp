/*
 * Turns JSON text into a JsonValue tree and back. Parse runs the text through nlohmann's event
 * parser, and TreeBuilder hangs every value it reports on the innermost open container. Dump walks
 * the tree recursively and appends to one string. Whole numbers and reals are kept apart in both
 * directions, so a written number reads back as the same kind.
 */
#include "engine/Storage/JsonValue.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace quillrun {
namespace {

/// Builds a value from the parser's events, whose names the parser fixes.
class TreeBuilder {
public:
    JsonValue root;

    bool null() { return Put({}); }
    bool boolean(bool value) { return Put(value); }
    bool number_integer(std::int64_t value) { return Put(value); }
    // Whole numbers without a minus sign arrive here. 9223372036854775807 still fits and stays an
    // integer; 9223372036854775808 becomes a real, with a double's precision.
    bool number_unsigned(std::uint64_t value) {
        return std::in_range<std::int64_t>(value) ? Put(static_cast<std::int64_t>(value))
                                                  : Put(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) { return Put(value); }
    bool string(std::string& value) { return Put(std::move(value)); }
    bool binary(nlohmann::json::binary_t&) { return false; }
    bool start_object(std::size_t) { return Open(JsonValue::Object()); }
    bool start_array(std::size_t) { return Open(JsonValue::Array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool key(std::string& key) {
        _key = std::move(key);
        return true;
    }
    // Leaves sax_parse by an exception, which is why Parse does not look at its result.
    bool parse_error(std::size_t, const std::string&, const std::exception& error) {
        const std::string message = error.what();
        throw JsonError(message.substr(message.find(' ') + 1)); // The first word is the parser's error code.
    }

private:
    // Inside an object, _key is still the name of this value: Open places a container before the
    // keys within it arrive and overwrite _key.
    JsonValue& Place(JsonValue value) {
        if (_open.empty())
            return root = std::move(value);
        JsonValue& parent = *_open.back();
        return parent.kind() == JsonValue::Kind::Array ? parent.Add(std::move(value))
                                                       : parent.Add(_key, std::move(value));
    }
    bool Put(JsonValue value) {
        Place(std::move(value));
        return true;
    }
    bool Open(JsonValue container) {
        // The 64th nested container still opens; the 65th is refused before it is placed.
        if (_open.size() == JsonValue::MaxDepth)
            throw JsonError(fmt::format("nested more than {} deep", JsonValue::MaxDepth));
        // The pointer holds while the container is open, because its ancestors receive nothing
        // more until it closes and so their vectors do not reallocate.
        _open.push_back(&Place(std::move(container)));
        return true;
    }
    bool Close() {
        _open.pop_back();
        return true;
    }

    std::vector<JsonValue*> _open;
    std::string _key;
};

void AppendQuoted(std::string& text, const std::string& value) {
    // Bytes above ASCII fail this test whether char is signed or not. They go to the library, as
    // do control characters, which it escapes; invalid UTF-8 becomes U+FFFD instead of an
    // exception.
    const auto isPlain = [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; };
    if (std::ranges::all_of(value, isPlain))
        text.append(1, '"').append(value).append(1, '"');
    else
        text += nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void AppendReal(std::string& text, double value) {
    if (!std::isfinite(value))
        throw JsonError(fmt::format("{} cannot be written as JSON", value));
    const std::string digits = fmt::format("{}", value);
    text += digits;
    // A real 1 is formatted as "1", which would read back as an integer, so it becomes "1.0". 0.5
    // and 1e+20 already look like reals.
    if (digits.find_first_of(".e") == std::string::npos)
        text += ".0";
}

} // namespace

JsonValue JsonValue::Parse(std::string_view text) {
    TreeBuilder builder;
    nlohmann::json::sax_parse(text, &builder);
    return std::move(builder.root);
}

std::string JsonValue::Dump() const {
    std::string text;
    DumpTo(text);
    return text;
}

void JsonValue::DumpTo(std::string& text) const {
    // The exchange hands out the old separator and stores a comma, so nothing precedes the first
    // entry.
    const char* separator = "";
    switch (_kind) {
    case Kind::Null: text += "null"; break;
    case Kind::Bool: text += _integer ? "true" : "false"; break;
    case Kind::Integer: text += std::to_string(_integer); break;
    case Kind::Real: AppendReal(text, _real); break;
    case Kind::String: AppendQuoted(text, _string); break;
    case Kind::Array:
        text += '[';
        for (const JsonValue& item : _items) {
            text += std::exchange(separator, ",");
            item.DumpTo(text);
        }
        text += ']';
        break;
    case Kind::Object:
        text += '{';
        // Repeated keys are written as often as they are stored, in the order they were added.
        for (const Member& member : _members) {
            text += std::exchange(separator, ",");
            AppendQuoted(text, member.key);
            text += ':';
            member.value.DumpTo(text);
        }
        text += '}';
        break;
    }
}

} // namespace quillrun
