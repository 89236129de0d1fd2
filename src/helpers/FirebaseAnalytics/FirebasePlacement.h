/*
 * Names the places an analytics event can point to, as compile-time strings. The texts are what
 * gets reported, so they can differ from the constants that code uses.
 */
#pragma once

namespace quillrun {

/// The screen on which something happened.
struct FirebasePlacement {
    static constexpr auto main_screen = "main_screen";
    static constexpr auto shop_screen = "shop_screen";
    static constexpr auto offer_screen = "offer_screen";
    static constexpr auto win_screen = "win_screen";
    static constexpr auto lose_screen = "lose_screen";
    static constexpr auto ev_season_screen = "ev_season_screen";
    static constexpr auto ev_tournament_screen = "ev_tournament_screen";
    static constexpr auto ev_color_screen = "ev_color_screen";
    static constexpr auto ev_snake_screen = "ev_snake_screen";
    static constexpr auto ev_boss_screen = "ev_boss_screen";
    static constexpr auto ev_race_screen = "ev_race_screen";
    static constexpr auto ev_gems_screen = "ev_gems_screen";
    static constexpr auto ev_word_screen = "ev_word_screen";
    // The text differs from the constant's name: code says ev_road_screen, while the value is
    // ev_fortune_screen.
    static constexpr auto ev_road_screen = "ev_fortune_screen";
    // The one entry here that ends in popup rather than screen.
    static constexpr auto missions_popup = "missions_popup";
};

} // namespace quillrun
