/*
 * Gathers the event names in one place as compile-time strings, so that a misspelt constant fails
 * to compile instead of logging an unknown event. Each text is the same as its constant's name.
 * Renaming a constant is caught by the compiler wherever it is used, whereas editing a text
 * silently changes the name that is logged.
 */
#pragma once

namespace quillrun {

/// The names of analytics events.
struct FirebaseEvent {
    static constexpr auto video_ads_available = "video_ads_available";
    static constexpr auto video_ads_started = "video_ads_started";
    static constexpr auto video_ads_watch = "video_ads_watch";
    static constexpr auto pop_up = "pop_up";
    // FirebaseValues has a tutorial of the same text, which serves as a parameter's value rather
    // than an event's name.
    static constexpr auto tutorial = "tutorial";
    static constexpr auto technical = "technical";
    static constexpr auto settings = "settings";
    static constexpr auto subscription = "subscription";
    static constexpr auto payment_succeed = "payment_succeed";
    static constexpr auto rate_us = "rate_us";
    static constexpr auto tech_data = "tech_data";
    static constexpr auto ab_group = "ab_group";
    // The texts of level_start and level_finish also occur in FirebaseValues, so the struct's name
    // is what tells an event from a value.
    static constexpr auto level_start = "level_start";
    static constexpr auto level_finish = "level_finish";
    static constexpr auto open_tab = "open_tab";
    // This begins with the whole of open_tab, so a search by prefix finds both.
    static constexpr auto open_tab_shop = "open_tab_shop";
    static constexpr auto soft_currency = "soft_currency";
    static constexpr auto upgrade = "upgrade";
    static constexpr auto booster_received = "booster_received";
    static constexpr auto booster_open = "booster_open";
    static constexpr auto chest_action = "chest_action";
    static constexpr auto energy_currency = "energy_currency";
    static constexpr auto skipits_currency = "skipits_currency";
    static constexpr auto result_window = "result_window";
    static constexpr auto powerup_get = "powerup_get";
    static constexpr auto powerup_activate = "powerup_activate";
    static constexpr auto card_action = "card_action";
    static constexpr auto mask_action = "mask_action";
    static constexpr auto offer_action = "offer_action";
    static constexpr auto season_bp = "season_bp";
    static constexpr auto quest_action = "quest_action";
    static constexpr auto drusk_league = "drusk_league";
    static constexpr auto event_snake = "event_snake";
    // FirebaseCategory and FirebaseValues each hold the same text.
    static constexpr auto purchase = "purchase";
    static constexpr auto af_max_ilrd_revenue = "af_max_ilrd_revenue";
    static constexpr auto ad_impression = "ad_impression";
    static constexpr auto gpp_ss_check = "gpp_ss_check";
    static constexpr auto gpp_status = "gpp_status";
};

} // namespace quillrun
