#pragma once

#include <string_view>

namespace quillrun {

/// A hash of a UTF-8 text's UTF-16 code units, up to the first zero. Keys made with it are stored on the
/// players' devices, so it must never change.
int StableHash(std::string_view text);

} // namespace quillrun
