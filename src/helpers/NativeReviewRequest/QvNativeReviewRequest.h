#pragma once

namespace quillrun {

/// The store's own "rate this app" sheet.
class QvNativeReviewRequest {
public:
    /// Whether the sheet was shown. This edition has none, so the caller goes on with its own prompt.
    static bool RequestReview() { return false; }
};

} // namespace quillrun
