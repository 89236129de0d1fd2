#pragma once

#include <functional>

namespace quillrun {

/// Calls `job` once for each number below `count`, on up to `threads` threads. Each call has a fresh headless
/// engine to itself, so its outcome does not depend on the others. The first exception is thrown on when all
/// have ended.
void RunOnEngines(int count, int threads, const std::function<void(int)>& job);

} // namespace quillrun
