#pragma once

namespace quillrun {

/// Which fonts a text is set in. Both have our own Latin and Cyrillic letters; they differ in the ideographs,
/// many of which Japanese writes with other strokes than Chinese.
enum class Typeface { Standard, Japanese };

} // namespace quillrun
