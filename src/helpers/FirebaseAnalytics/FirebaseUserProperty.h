#pragma once

namespace quillrun {

/// The names of the properties that describe a player.
struct FirebaseUserProperty {
    static constexpr auto is_payer = "is_payer";
};

} // namespace quillrun
