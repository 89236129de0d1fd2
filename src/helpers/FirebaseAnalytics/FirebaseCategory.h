/*
 * Names the reasons for a change of balance as compile-time strings, each spelled like its
 * constant.
 */
#pragma once

namespace quillrun {

/// Why a balance of coins or skipits changed.
struct FirebaseCategory {
    // These are pointers to literals, so they need no copy to outlive a call, but == between two
    // of them compares addresses, not text.
    static constexpr auto inapp = "inapp";
    static constexpr auto collected = "collected";
    static constexpr auto purchase = "purchase";
    static constexpr auto upgrade = "upgrade";
    static constexpr auto reward = "reward";
    static constexpr auto free = "free";
    static constexpr auto event_reward = "event_reward";
    static constexpr auto all_dots = "all_dots";
    static constexpr auto chest_open = "chest_open";
    static constexpr auto chest_double = "chest_double";
    static constexpr auto arcade_dots = "arcade_dots";
};

} // namespace quillrun
