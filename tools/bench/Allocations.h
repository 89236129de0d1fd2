#pragma once

#include <cstdint>

namespace quillrun {

/// How often this thread has asked for heap memory so far. The benchmarks replace the global allocator to
/// count.
std::int64_t AllocationCount();

} // namespace quillrun
