/*
 * Splits the text of a field list into keys, one entry per call.
 */
#include "engine/Storage/FieldVisitor.h"

#include <algorithm>

namespace quillrun {

std::string_view TakeFieldName(std::string_view& names) {
    std::size_t end = names.find_first_of(",(");
    // The comma inside `JsonKey("n", name)` is no separator, so the search resumes after `)`.
    if (end != std::string_view::npos && names[end] == '(')
        end = names.find(',', names.find(')', end));
    const std::string_view name = names.substr(0, end);
    names.remove_prefix(std::min(names.find_first_not_of(", ", name.size()), names.size()));
    return name.substr(0, name.find(' '));
}

} // namespace quillrun
