/*
 * Backs the strict reading of records: the first member whose key is not in the known list raises
 * an error.
 */
#include "engine/Storage/Json.h"

#include <algorithm>

namespace quillrun::json_detail {

void RejectUnknownKeys(const JsonValue& object, const std::vector<std::string_view>& known) {
    for (const JsonValue::Member& member : object.members())
        if (std::ranges::find(known, member.key) == known.end())
            throw JsonError("no such field").Inside(member.key);
}

} // namespace quillrun::json_detail
