/*
 * Gathers the analytics names as compile-time strings, events in one struct and parameters in the
 * other, used without creating either.
 */
#pragma once

namespace quillrun {

/// The names of the events of the second analytics sink.
struct MaxEvent {
    // Each constant is a `const char*` to a literal that lives as long as the program, so a view
    // of it never dangles. Compare by content through `std::string_view`, because `==` on two
    // pointers compares addresses.
    static constexpr auto rewarded_ad_opportunity = "rewarded_ad_opportunity";
    static constexpr auto ad_view = "ad_view ";
    static constexpr auto ad_clicked = "ad_clicked";
    static constexpr auto level_start = "level_start";
    static constexpr auto level_complete = "level_complete";
    static constexpr auto virtual_resource_transaction = "virtual_resource_transaction";
    static constexpr auto tutorial_complete = "tutorial_complete";
    static constexpr auto energy_depleted = "energy_depleted";
    static constexpr auto game_shop_enter = "game_shop_enter";
    static constexpr auto app_open = "app_open";
    static constexpr auto subscribe = "subscribe";
    static constexpr auto start_trial = "start_trial";
};

/// The names of their parameters.
struct MaxParameters {
    static constexpr auto level_number = "level_number";
    static constexpr auto transaction_amount = "transaction_amount";
};

} // namespace quillrun
