/*
 * Holds the texts that name a rewarded video's placement. Most match their constants, but two do
 * not, so take the text from here rather than from the constant's name.
 */
#pragma once

namespace quillrun {

/// The places where a video may be offered for a reward.
struct RewardedVideoPlacement {
    // Undefined, Default and EventSnakePlay have the same text as their interstitial namesakes. A
    // placement alone therefore does not tell the kind of advert; keep the AdsType with it.
    static constexpr auto Undefined = "Undefined";
    static constexpr auto Default = "Default";
    static constexpr auto ShopFreeCoins = "ShopFreeCoins";
    static constexpr auto ShopFreeBooster = "ShopFreeBooster";
    static constexpr auto ShopFreeShield = "ShopFreeShield";
    static constexpr auto StageInfoShield = "StageInfoShield";
    static constexpr auto FreeShield = "FreeShield";
    static constexpr auto ReviveArcade = "ReviveArcade";
    // The text differs from the name: code that matches on "ReviveStory" finds nothing.
    static constexpr auto ReviveStory = "ReviveLevel";
    // Here too the text differs, and it carries the event's prefix, unlike the other two revive
    // placements.
    static constexpr auto ReviveColor = "EventColorQuestRevive";
    static constexpr auto EnergyRefill = "EnergyRefill";
    static constexpr auto MaskUnlock = "MaskUnlock";
    static constexpr auto StageDefeatChestOpen = "StageDefeatChestOpen";
    static constexpr auto StageCompletedChestOpen = "StageCompletedChestOpen";
    static constexpr auto ChestOpen = "ChestOpen";
    static constexpr auto ChestDoubleReward = "ChestDoubleReward";
    static constexpr auto PromoFetch = "PromoFetch";
    static constexpr auto CoinsX2 = "CoinsX2";
    static constexpr auto EventMasqueradeUnlock = "EventMasqueradeUnlock";
    static constexpr auto EventColorQuestPlay = "EventColorQuestPlay";
    static constexpr auto EventTournamentDoubleSculls = "EventTournamentDoubleSculls";
    static constexpr auto EventSeasonSkipMission = "EventSeasonSkipMission";
    static constexpr auto EventSeasonDoubleReward = "EventSeasonDoubleReward";
    static constexpr auto EventSeasonStartNewRound = "EventSeasonStartNewRound";
    static constexpr auto EventSnakePlay = "EventSnakePlay";
    static constexpr auto EventGemsSeekerPlay = "EventGemsSeekerPlay";
    static constexpr auto DoubleIdleIncome = "DoubleIdleIncome";
};

} // namespace quillrun
