/*
 * Carries the game's tuning numbers, switches and JSON texts in one flat record that is stored by
 * field name. QvRemoteConfig holds the live copy and replaces it as a whole when the preferences
 * contain one, while a freshly built record supplies the compiled defaults that TuningText falls
 * back on. The names listed in QUILLRUN_FIELDS at the end must match the members, so a new field
 * needs an entry there as well as a declaration. Renaming a field changes its key, and a copy
 * stored under the old name no longer fills it.
 */
#pragma once

#include "engine/Storage/Fields.h"

#include <string>

namespace quillrun {

/// Every tuning value that is not in a settings asset, with the default that the game plays with. A field's
/// name is its key in a stored copy. Tables, schedules and offers are JSON texts that their readers parse.
struct QvRemoteConfigValues {
    // Versions and test group.
    std::string ab_group_name;
    // Versions are text, so they need comparing part by part: as plain strings "1.10.0" sorts
    // before "1.9.0".
    std::string minimum_supported_version = "1.0.0";
    std::string recommended_version = "1.0.0";

    // Adverts.
    bool is_need_show_ads_in_tutorial = false;
    bool is_banners_enabled = false;
    int min_level_for_banner_showing = 0;
    bool is_banner_custom_refresh_enabled = false;
    int banner_custom_refresh_rate = 15;
    // Separate from the placement switches below, of which only before_result and arcade_finished
    // start as true.
    bool is_interstitials_enabled = true;
    int min_level_for_interstitial_showing = 0;
    float interstitials_delay_after_start = 30;
    float interstitials_delay_after_rewarded = 30;
    float interstitials_cooldown = 30;
    // Goes with is_need_show_interstitial_inactivity, which is false by default, so changing the
    // 40 does not turn that placement on.
    float seconds_to_inactivity_interstitial = 40;
    float seconds_to_after_background_interstitial = 30;
    // Counted in hours while the waits above are in seconds: half an hour is 0.5 here and would be
    // 1800 there. The default of 0 adds no wait.
    float hours_to_interstitials_start_show_after_install = 0;
    bool is_need_show_interstitial_inactivity = false;
    bool is_need_show_interstitial_after_background = false;
    bool is_need_show_interstitial_before_result = true;
    bool is_need_show_interstitial_arcade_finished = true;
    bool is_need_show_interstitial_after_result = false;
    bool is_need_show_interstitial_in_game_restart = false;
    bool is_need_show_interstitial_settings_open = false;
    bool is_need_show_interstitial_settings_close = false;
    bool is_need_show_interstitial_masks_open = false;
    bool is_need_show_interstitial_powerups_open = false;
    bool is_need_show_interstitial_shop_open = false;
    bool is_need_show_interstitial_shop_close = false;
    bool is_need_show_interstitial_chest_reward_close = false;
    bool is_need_show_interstitial_play_stage_pressed = false;
    bool is_need_show_interstitial_play_arcade_pressed = false;
    bool is_need_show_interstitial_missions_open = false;
    bool is_need_show_interstitial_missions_close = false;
    bool is_need_show_interstitial_no_ads_close = false;
    bool is_need_show_interstitial_pause_stage_open = false;
    bool is_need_show_interstitial_pause_stage_resume = false;
    bool is_need_show_interstitial_pause_stage_exit = false;
    bool is_need_show_interstitial_pause_arcade_open = false;
    bool is_need_show_interstitial_pause_arcade_resume = false;
    bool is_need_show_interstitial_pause_arcade_exit = false;
    bool is_need_show_interstitial_between_arcade_zones = false;
    bool is_need_show_interstitial_color_quest_open = false;
    bool is_need_show_interstitial_color_quest_close = false;
    bool is_need_show_interstitial_color_quest_play = false;
    bool is_need_show_interstitial_color_quest_before_result = false;
    bool is_need_show_interstitial_color_quest_after_result = false;
    bool is_need_show_interstitial_color_quest_pause_open = false;
    bool is_need_show_interstitial_color_quest_pause_resume = false;
    bool is_need_show_interstitial_color_quest_pause_exit = false;
    bool is_need_show_interstitial_masquerade_open = false;
    bool is_need_show_interstitial_masquerade_close = false;
    bool is_need_show_interstitial_drusk_season_open = false;
    bool is_need_show_interstitial_drusk_season_close = false;
    bool is_need_show_interstitial_tournament_open = false;
    bool is_need_show_interstitial_tournament_close = false;
    bool is_need_show_interstitial_tournament_play = false;
    bool is_need_show_interstitial_event_snake_open = false;
    bool is_need_show_interstitial_event_snake_close = false;
    bool is_need_show_interstitial_event_snake_play = false;
    // Play counts for nine of the placements above; the default of 0 asks for none. The shop,
    // mission, pause and event placements have no such field.
    int plays_in_session_to_enable_ad_inactivity = 0;
    int plays_in_session_to_enable_ad_after_background = 0;
    int plays_in_session_to_enable_ad_before_result = 0;
    int plays_in_session_to_enable_ad_after_result = 0;
    int plays_in_session_to_enable_ad_settings_open = 0;
    int plays_in_session_to_enable_ad_settings_close = 0;
    int plays_in_session_to_enable_ad_in_game_restart = 0;
    int plays_in_session_to_enable_ad_masks_open = 0;
    int plays_in_session_to_enable_ad_powerups_open = 0;
    bool is_need_show_no_ads_popup = true;
    int show_no_ads_popup_after_interstitials = 3;
    int show_no_ads_popup_interstitials_cooldown = 30;

    // Prize wheel and result popups.
    float seconds_to_show_roulette_close_button = 0;
    float seconds_to_show_roulette_claim_button = 0;
    bool is_need_delay_for_close_button_for_no_ads = false;

    // Rate-us request.
    bool is_need_show_rate_us_popup = true;
    bool is_need_show_stars_on_rate_us_popup = true;
    // The first request and the later ones have separate numbers. Taken as a gap between requests,
    // the cooldown of 30 puts them after levels 10, 40 and 70.
    int show_rate_us_popup_first_after_level = 10;
    int show_rate_us_popup_levels_cooldown = 30;
    int rate_us_popup_stars_threshold = 4;
    float seconds_to_show_rate_us_close_button = 0;

    // Subscription screen prompts.
    bool show_subscription_at_first_start = true;
    bool show_subscription_at_every_start = true;
    bool show_subscription_in_game = true;
    bool show_subscription_warmup_at_start = true;
    int show_subscription_warmup_count = 3;
    int daily_coins_reward_for_subscription = 400;

    // Shop display.
    bool show_no_ads_in_settings = true;
    bool show_no_ads_in_shop = true;
    bool show_double_coins_in_shop = true;
    bool show_iaps_coins_in_shop = true;

    // Tutorial, offline block and start quantities.
    bool tutorial_enabled = true;
    bool is_need_block_game_with_no_internet = false;
    int stages_to_block_game_with_no_internet = 3;
    int powerup_shield_quantity_at_start = 0;
    int currency_coins_quantity_at_start = 0;
    int currency_skipits_quantity_at_start = 0;

    // Economy.
    int roulette_coins_base = 25;
    int piggy_bank_coins_to_open = 5000;
    // Half an hour, or 30 minutes. With max_energy_value at 5 and one unit restored each time, an
    // empty meter fills in 2.5 hours.
    float hours_to_energy_restore = 0.5f;
    float hours_to_free_chest = 4;
    int idle_income_rate = 50;
    // The idle numbers depend on one another: the maximum of 28800 is eight steps of 3600, and the
    // minimum of 600 is a sixth of one step. Changing the step alone shifts both ratios.
    int idle_income_reward_step = 3600;
    // Keep it below idle_income_time_max, or no length of time lies between the two.
    int idle_income_time_min = 600;
    int idle_income_time_max = 28800;

    // Chest and upgrade tables.
    std::string chest_rewards =
        R"({"rewards":[{"type":2,"value":1,"weight":1},{"type":6,"value":1,"weight":1},)"
        R"({"type":2,"value":1,"weight":1},{"type":0,"value":1,"weight":1},)"
        R"({"type":2,"value":1,"weight":1},{"type":2,"value":10,"weight":1},)"
        R"({"type":2,"value":1,"weight":1},{"type":3,"value":1,"weight":1}]})";
    // Same shape as chest_rewards, with eight entries of weight 1, so a draw by weight gives each
    // a chance of one in eight. Four entries have type 2, with values that average 140; in the
    // plain chest five do, with values of 1 or 10. The type numbers are part of the stored format,
    // so renumbering them changes what existing texts mean.
    std::string chest_rewards_epic =
        R"({"rewards":[{"type":2,"value":120,"weight":1},{"type":8,"value":3,"weight":1},)"
        R"({"type":2,"value":160,"weight":1},{"type":6,"value":10,"weight":1},)"
        R"({"type":2,"value":120,"weight":1},{"type":7,"value":3,"weight":1},)"
        R"({"type":2,"value":160,"weight":1},{"type":9,"value":1,"weight":1}]})";
    // When read through TuningText, a stored text that is neither blank nor valid for its type
    // gives way to this default, so the default itself has to parse. A blank text stays blank, and
    // ParseTuning then returns nothing.
    std::string upgrade_cost_masks = R"({"cardsBase":10,"cardsStep":10,"coinsBase":200,"coinsStep":100})";
    // Starts with the same numbers as the masks but is a separate text, so one cost can be tuned
    // without the other.
    std::string upgrade_cost_powerups = R"({"cardsBase":10,"cardsStep":10,"coinsBase":200,"coinsStep":100})";

    // Event schedules.
    std::string event_holiday_mask_settings =
        R"({"startTimestamp":0,"durationDays":0,"discountDays":0,"maskId":0})";
    // A duration of 0 days describes an empty run, yet the text is not blank, so it does not count
    // as switched off in ParseTuning. This text and the holiday one use startTimestamp and have no
    // periodDays, unlike the schedules below, so the two kinds are not interchangeable.
    std::string event_new_masks_settings =
        R"({"startTimestamp":0,"durationDays":0,"discountDays":0,"masksIds":[]})";
    // Timestamps are in seconds: the starts in these schedules differ by multiples of 86400, which
    // is one day. This record gives a run of 14 days in a period of 21, leaving a gap of 7.
    std::string ev_drusk_season_settings =
        R"({"timestamp":1764590400,"durationDays":14,"periodDays":21,"discountDays":1})";
    // Starts 1209600 seconds, or 14 days, after the season above, just as that run ends, and lasts
    // the 7 days left of the shared 21-day period. Changing the start, length or period of only
    // one makes them overlap or leaves a gap.
    std::string ev_gems_seeker_settings =
        R"({"timestamp":1765800000,"durationDays":7,"periodDays":21,"discountDays":1})";
    // The first of four schedules with 2 days on in a period of 4, each starting one day after the
    // one before. Once all four have started, two of them run on any day: on day 4 this one begins
    // again while the snake has its second day.
    std::string ev_color_quest_settings =
        R"({"timestamp":1764590400,"durationDays":2,"periodDays":4,"discountDays":1})";
    std::string ev_drusk_league_settings =
        R"({"timestamp":1764676800,"durationDays":2,"periodDays":4,"discountDays":1})";
    // Starts two days after Color Quest, as that run ends, so the two never share a day while both
    // keep these lengths and the 4-day period.
    std::string ev_boss_clash_settings =
        R"({"timestamp":1764763200,"durationDays":2,"periodDays":4,"discountDays":1})";
    std::string ev_snake_settings =
        R"({"timestamp":1764849600,"durationDays":2,"periodDays":4,"discountDays":1})";
    // The first of three one-day schedules with a period of 3. Their starts are a day apart, so
    // they take turns: this one on days 0, 3 and 6, Blast Off on 1, 4 and 7, the maze on 2, 5 and
    // 8.
    std::string ev_lava_quest_settings =
        R"({"timestamp":1764590400,"durationDays":1,"periodDays":3,"discountDays":1})";
    std::string ev_blast_off_settings =
        R"({"timestamp":1764676800,"durationDays":1,"periodDays":3,"discountDays":1})";
    std::string ev_fortune_maze_settings =
        R"({"timestamp":1764763200,"durationDays":1,"periodDays":3,"discountDays":1})";
    // Length and period are both 1 day, so each run begins as the one before it ends and there is
    // no gap.
    std::string ev_word_of_day_settings =
        R"({"timestamp":1764590400,"durationDays":1,"periodDays":1,"discountDays":1})";

    // Bundle offers.
    std::string offer_remove_ads_settings =
        R"({"gamesToActivate":3,"showOnStart":true,"repeatCooldownMin":60.0,"steps":[)"
        R"({"index":0,"timeout":8.0,"cooldown":0.5},{"index":1,"timeout":8.0,"cooldown":3.0},)"
        R"({"index":2,"timeout":8.0,"cooldown":240.0},{"index":3,"timeout":8.0,"cooldown":0.5}]})";
    // The steps equal those of the remove-ads offer; only the number of games differs, 8 against
    // 3. Adjacent literals join without a separator, so the comma that ends a piece belongs to the
    // JSON and must stay.
    std::string offer_unlock_masks_settings =
        R"({"gamesToActivate":8,"showOnStart":true,"repeatCooldownMin":60.0,"steps":[)"
        R"({"index":0,"timeout":8.0,"cooldown":0.5},{"index":1,"timeout":8.0,"cooldown":3.0},)"
        R"({"index":2,"timeout":8.0,"cooldown":240.0},{"index":3,"timeout":8.0,"cooldown":0.5}]})";
    std::string offer_unlock_stages_settings =
        R"({"gamesToActivate":10,"showOnStart":true,"repeatCooldownMin":60.0,"steps":[)"
        R"({"index":0,"timeout":8.0,"cooldown":0.5},{"index":1,"timeout":8.0,"cooldown":3.0},)"
        R"({"index":2,"timeout":8.0,"cooldown":240.0},{"index":3,"timeout":8.0,"cooldown":0.5}]})";
    // Has three steps where the other offers have four, with cooldowns of 0, 0 and 72. The indexes
    // run from 0 without gaps in each offer, so inserting a step means renumbering the later ones.
    std::string offer_boosters_packs_settings =
        R"({"gamesToActivate":12,"showOnStart":true,"repeatCooldownMin":60.0,"steps":[)"
        R"({"index":0,"timeout":8.0,"cooldown":0.0},{"index":1,"timeout":8.0,"cooldown":0.0},)"
        R"({"index":2,"timeout":8.0,"cooldown":72.0}]})";

    // Missions, result popups, energy, gift chests, buttons, promo list.
    int missions_reward_base_value = 50;
    // An increment of 0 adds nothing, so the reward stays at the base of 50 until this is raised.
    int missions_reward_increment = 0;
    float seconds_to_enable_btn_replay = 0;
    float seconds_to_enable_btn_next = 0;
    int max_energy_value = 5;
    int stage_result_free_chests_count = 1;
    bool is_button_extended_collider_enabled = true;
    // The shape of PromoFetchUrlList, where an entry has an id and a url. An empty list gives
    // PromoFetchManager nothing to visit. Ids must be unique and not reused, since Initialize
    // there drops a link whose id was redeemed before.
    std::string promo_fetch_list = R"({"list":[]})";

    // Packs and prices.
    int pack_of_coins_value_0 = 1000;
    // The packs are separate numbered fields, not an array, so a further pack needs its own field
    // and a QUILLRUN_FIELDS entry. Amounts rise with the number, from 1000 to 62500.
    int pack_of_coins_value_1 = 3300;
    int pack_of_coins_value_2 = 6800;
    int pack_of_coins_value_3 = 11500;
    int pack_of_coins_value_4 = 24000;
    int pack_of_coins_value_5 = 62500;
    int pack_of_skipits_value_0 = 10;
    int pack_of_skipits_value_1 = 30;
    int pack_of_skipits_value_2 = 120;
    int pack_of_skipits_value_3 = 480;
    int coins_reward_for_stage_complete = 25;
    // Eight times the 25 coins for a completed stage, and exactly the price of one shield at the
    // default cost below.
    int video_to_coins_rate = 200;
    int powerup_shield_coins_cost = 200;

    // Event unlocking.
    bool is_need_block_events_with_no_internet = false;
    // Each event has its own threshold, and all eleven are 0 by default, which asks for no stages.
    // The schedules above are separate fields, so changing a threshold does not move an event's
    // start.
    int stages_to_event_masquerade = 0;
    int stages_to_event_color_quest = 0;
    int stages_to_event_gems_seeker = 0;
    int stages_to_event_zemra_league = 0;
    int stages_to_event_zemra_season = 0;
    int stages_to_event_snake = 0;
    int stages_to_event_boss = 0;
    int stages_to_event_blast_off = 0;
    int stages_to_event_lava_quest = 0;
    int stages_to_event_word_of_day = 0;
    int stages_to_event_fortune_maze = 0;
    int start_subscription_show_rate_days = 0;

    // Result chests and rewarded videos.
    bool is_rewarded_interstitial_enabled = true;
    bool is_chest_after_stage_fail_enabled = true;
    bool is_chest_after_stage_win_enabled = true;
    bool is_video_to_coins_enabled = true;
    // At 200 coins a video, five videos give 1000 coins, as much as the smallest coin pack.
    // Raising the limit or the rate changes that balance.
    int video_to_coins_limit = 5;
    int video_to_coins_cooldown = 60;
    bool is_video_to_booster_enabled = true;
    int video_to_booster_limit = 5;
    int video_to_booster_cooldown = 60;
    // The shop, main menu and before-stage offers of a shield have a switch each, but there is one
    // limit and one cooldown field for shields.
    bool is_video_to_shield_in_shop_enabled = true;
    int video_to_shield_limit = 5;
    int video_to_shield_cooldown = 60;
    bool is_video_to_shield_in_main_menu_enabled = true;
    bool is_video_to_shield_before_stage_enabled = true;
    bool is_video_to_revive_enabled = true;
    bool is_video_to_energy_enabled = true;
    bool is_video_to_mask_enabled = true;
    bool is_video_to_chest_in_main_menu_enabled = true;
    bool is_video_to_double_reward_enabled = true;
    bool is_video_to_promo_fetch_enabled = true;
    bool is_video_to_coins_x2_enabled = true;
    bool is_video_to_start_masquerade_enabled = true;
    bool is_video_to_double_sculls_enabled = true;
    bool is_video_to_skip_mission_enabled = true;
    bool is_video_to_double_crowns_enabled = true;
    bool is_video_to_start_new_round_enabled = true;
    // Not a video switch, although it stands between them; fields are keyed by name, so its place
    // does not matter to a stored copy.
    bool max_sdk_track_events = true;
    bool is_video_to_start_color_quest_enabled = true;
    bool is_video_to_start_gems_seeker_enabled = true;
    bool is_video_to_start_snake_enabled = true;
    // The last of five switches for starting an event by video; the other events in this record
    // have none.
    bool is_video_to_start_boss_clash_enabled = true;

    // clang-format off
    QUILLRUN_FIELDS(
        ab_group_name, minimum_supported_version, recommended_version, is_need_show_ads_in_tutorial,
        is_banners_enabled, min_level_for_banner_showing, is_banner_custom_refresh_enabled,
        banner_custom_refresh_rate, is_interstitials_enabled, min_level_for_interstitial_showing,
        interstitials_delay_after_start, interstitials_delay_after_rewarded, interstitials_cooldown,
        seconds_to_inactivity_interstitial, seconds_to_after_background_interstitial,
        hours_to_interstitials_start_show_after_install, is_need_show_interstitial_inactivity,
        is_need_show_interstitial_after_background, is_need_show_interstitial_before_result,
        is_need_show_interstitial_arcade_finished, is_need_show_interstitial_after_result,
        is_need_show_interstitial_in_game_restart, is_need_show_interstitial_settings_open,
        is_need_show_interstitial_settings_close, is_need_show_interstitial_masks_open,
        is_need_show_interstitial_powerups_open, is_need_show_interstitial_shop_open,
        is_need_show_interstitial_shop_close, is_need_show_interstitial_chest_reward_close,
        is_need_show_interstitial_play_stage_pressed, is_need_show_interstitial_play_arcade_pressed,
        is_need_show_interstitial_missions_open, is_need_show_interstitial_missions_close,
        is_need_show_interstitial_no_ads_close, is_need_show_interstitial_pause_stage_open,
        is_need_show_interstitial_pause_stage_resume, is_need_show_interstitial_pause_stage_exit,
        is_need_show_interstitial_pause_arcade_open, is_need_show_interstitial_pause_arcade_resume,
        is_need_show_interstitial_pause_arcade_exit, is_need_show_interstitial_between_arcade_zones,
        is_need_show_interstitial_color_quest_open, is_need_show_interstitial_color_quest_close,
        is_need_show_interstitial_color_quest_play, is_need_show_interstitial_color_quest_before_result,
        is_need_show_interstitial_color_quest_after_result, is_need_show_interstitial_color_quest_pause_open,
        is_need_show_interstitial_color_quest_pause_resume, is_need_show_interstitial_color_quest_pause_exit,
        is_need_show_interstitial_masquerade_open, is_need_show_interstitial_masquerade_close,
        is_need_show_interstitial_drusk_season_open, is_need_show_interstitial_drusk_season_close,
        is_need_show_interstitial_tournament_open, is_need_show_interstitial_tournament_close,
        is_need_show_interstitial_tournament_play, is_need_show_interstitial_event_snake_open,
        is_need_show_interstitial_event_snake_close, is_need_show_interstitial_event_snake_play,
        plays_in_session_to_enable_ad_inactivity, plays_in_session_to_enable_ad_after_background,
        plays_in_session_to_enable_ad_before_result, plays_in_session_to_enable_ad_after_result,
        plays_in_session_to_enable_ad_settings_open, plays_in_session_to_enable_ad_settings_close,
        plays_in_session_to_enable_ad_in_game_restart, plays_in_session_to_enable_ad_masks_open,
        plays_in_session_to_enable_ad_powerups_open, is_need_show_no_ads_popup,
        show_no_ads_popup_after_interstitials, show_no_ads_popup_interstitials_cooldown,
        seconds_to_show_roulette_close_button, seconds_to_show_roulette_claim_button,
        is_need_delay_for_close_button_for_no_ads, is_need_show_rate_us_popup,
        is_need_show_stars_on_rate_us_popup, show_rate_us_popup_first_after_level,
        show_rate_us_popup_levels_cooldown, rate_us_popup_stars_threshold,
        seconds_to_show_rate_us_close_button, show_subscription_at_first_start,
        show_subscription_at_every_start, show_subscription_in_game, show_subscription_warmup_at_start,
        show_subscription_warmup_count, daily_coins_reward_for_subscription, show_no_ads_in_settings,
        show_no_ads_in_shop, show_double_coins_in_shop, show_iaps_coins_in_shop, tutorial_enabled,
        is_need_block_game_with_no_internet, stages_to_block_game_with_no_internet,
        powerup_shield_quantity_at_start, currency_coins_quantity_at_start,
        currency_skipits_quantity_at_start, roulette_coins_base, piggy_bank_coins_to_open,
        hours_to_energy_restore, hours_to_free_chest, idle_income_rate, idle_income_reward_step,
        idle_income_time_min, idle_income_time_max, chest_rewards, chest_rewards_epic, upgrade_cost_masks,
        upgrade_cost_powerups, event_holiday_mask_settings, event_new_masks_settings,
        ev_drusk_season_settings, ev_gems_seeker_settings, ev_color_quest_settings, ev_drusk_league_settings,
        ev_boss_clash_settings, ev_snake_settings, ev_lava_quest_settings, ev_blast_off_settings,
        ev_fortune_maze_settings, ev_word_of_day_settings, offer_remove_ads_settings,
        offer_unlock_masks_settings, offer_unlock_stages_settings, offer_boosters_packs_settings,
        missions_reward_base_value, missions_reward_increment, seconds_to_enable_btn_replay,
        seconds_to_enable_btn_next, max_energy_value, stage_result_free_chests_count,
        is_button_extended_collider_enabled, promo_fetch_list, pack_of_coins_value_0, pack_of_coins_value_1,
        pack_of_coins_value_2, pack_of_coins_value_3, pack_of_coins_value_4, pack_of_coins_value_5,
        pack_of_skipits_value_0, pack_of_skipits_value_1, pack_of_skipits_value_2, pack_of_skipits_value_3,
        coins_reward_for_stage_complete, video_to_coins_rate, powerup_shield_coins_cost,
        is_need_block_events_with_no_internet, stages_to_event_masquerade, stages_to_event_color_quest,
        stages_to_event_gems_seeker, stages_to_event_zemra_league, stages_to_event_zemra_season,
        stages_to_event_snake, stages_to_event_boss, stages_to_event_blast_off, stages_to_event_lava_quest,
        stages_to_event_word_of_day, stages_to_event_fortune_maze, start_subscription_show_rate_days,
        is_rewarded_interstitial_enabled, is_chest_after_stage_fail_enabled, is_chest_after_stage_win_enabled,
        is_video_to_coins_enabled, video_to_coins_limit, video_to_coins_cooldown, is_video_to_booster_enabled,
        video_to_booster_limit, video_to_booster_cooldown, is_video_to_shield_in_shop_enabled,
        video_to_shield_limit, video_to_shield_cooldown, is_video_to_shield_in_main_menu_enabled,
        is_video_to_shield_before_stage_enabled, is_video_to_revive_enabled, is_video_to_energy_enabled,
        is_video_to_mask_enabled, is_video_to_chest_in_main_menu_enabled, is_video_to_double_reward_enabled,
        is_video_to_promo_fetch_enabled, is_video_to_coins_x2_enabled, is_video_to_start_masquerade_enabled,
        is_video_to_double_sculls_enabled, is_video_to_skip_mission_enabled,
        is_video_to_double_crowns_enabled, is_video_to_start_new_round_enabled, max_sdk_track_events,
        is_video_to_start_color_quest_enabled, is_video_to_start_gems_seeker_enabled,
        is_video_to_start_snake_enabled, is_video_to_start_boss_clash_enabled)
    // clang-format on
};

} // namespace quillrun
