#pragma once

namespace quillrun {

/// The places where a banner may be shown.
struct BannerPlacement {
    static constexpr auto Default = "Default";
};

} // namespace quillrun
