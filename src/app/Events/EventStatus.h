#pragma once

namespace quillrun {

enum class EventStatus {
    /// The event has no calendar, or its manager has not been initialised.
    NotAvailable,
    /// Between two occurrences.
    Undefined,
    InProgress,
    /// The occurrence has ended and waits to be completed.
    TimeOver,
};

} // namespace quillrun
