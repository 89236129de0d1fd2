/*
 * Holds the shared words for parameter values, as compile-time strings. Because popups use some of
 * them as results and reasons too, a changed text can reach game logic as well as reports. Compare
 * them as text, for instance through std::string_view, since == between two of the raw constants
 * compares pointers.
 */
#pragma once

namespace quillrun {

/// Values of analytics parameters. Several also serve as the results of popups and the reasons for them.
struct FirebaseValues {
    static constexpr auto empty = "";
    static constexpr auto interstitial = "interstitial";
    static constexpr auto rewarded = "rewarded";
    static constexpr auto success = "success";
    static constexpr auto not_available = "not_available";
    static constexpr auto start = "start";
    // Distinct from canceled below: the two texts differ, so a check for one does not match the
    // other.
    static constexpr auto cancel = "cancel";
    static constexpr auto watched = "watched";
    static constexpr auto clicked = "clicked";
    static constexpr auto canceled = "canceled";
    static constexpr auto win = "win";
    static constexpr auto lose = "lose";
    static constexpr auto skip = "skip";
    static constexpr auto normal = "normal";
    static constexpr auto revive = "revive";
    static constexpr auto restart = "restart";
    // undefined and none are separate texts, and neither equals the empty one.
    static constexpr auto undefined = "undefined";
    static constexpr auto mask = "mask";
    static constexpr auto soft = "soft";
    static constexpr auto skipits = "skipits";
    static constexpr auto noads = "noads";
    static constexpr auto icloud = "icloud";
    static constexpr auto offer = "offer";
    static constexpr auto double_coins = "double_coins";
    static constexpr auto pass = "pass";
    static constexpr auto booster = "booster";
    static constexpr auto premium = "premium";
    static constexpr auto bundle = "bundle";
    static constexpr auto yookassa = "yookassa";
    // The text has a hyphen, which a C++ name cannot contain, so the constant is spelled without
    // it.
    static constexpr auto ingame = "in-game";
    // The text ends in an underscore, unlike the constant's name, so appending 12 would give
    // level_complete_12.
    static constexpr auto level_complete = "level_complete_";
    static constexpr auto ad = "ad";
    static constexpr auto none = "none";
    static constexpr auto tutorial = "tutorial";
    static constexpr auto add = "add";
    static constexpr auto remove = "remove";
    static constexpr auto show = "show";
    static constexpr auto close = "close";
    static constexpr auto claim = "claim";
    static constexpr auto open = "open";
    static constexpr auto buy = "buy";
    static constexpr auto promo_fetch = "promo_fetch";
    static constexpr auto unlock = "unlock";
    static constexpr auto use = "use";
    static constexpr auto purchase = "purchase";
    // level_start and level_finish repeat texts of FirebaseEvent, here as values.
    static constexpr auto level_start = "level_start";
    static constexpr auto level_finish = "level_finish";
    static constexpr auto complete = "complete";
    static constexpr auto play = "play";
    static constexpr auto get_reward = "get_reward";
};

} // namespace quillrun
