/*
 * Holds the texts that name an interstitial's placement, each spelled like its constant. They are
 * plain character pointers, so == between two of them compares addresses; turn one into a
 * std::string or std::string_view to compare the text. CanvasAdsController prints the text under
 * its header when it imitates an interstitial, so a changed value also shows on screen.
 */
#pragma once

namespace quillrun {

/// The moments at which a full-screen advert may be shown.
struct InterstitialPlacement {
    // A real, non-empty text, so a test for an empty placement does not catch it.
    static constexpr auto Undefined = "Undefined";
    static constexpr auto Default = "Default";
    static constexpr auto Background = "Background";
    static constexpr auto Inactivity = "Inactivity";
    // The general pair around a result; Color Quest has its own pair below.
    static constexpr auto BeforeResult = "BeforeResult";
    static constexpr auto AfterResult = "AfterResult";
    static constexpr auto InGameRestart = "InGameRestart";
    static constexpr auto SettingsOpen = "SettingsOpen";
    static constexpr auto SettingsClose = "SettingsClose";
    static constexpr auto MasksOpen = "MasksOpen";
    static constexpr auto PowerupsOpen = "PowerupsOpen";
    static constexpr auto ShopOpen = "ShopOpen";
    static constexpr auto ShopClose = "ShopClose";
    static constexpr auto ChestRewardClose = "ChestRewardClose";
    // Stage and arcade have separate names from here on, for play and for pause alike, so code
    // shared by both modes must pick the one that fits.
    static constexpr auto PlayStagePressed = "PlayStagePressed";
    static constexpr auto PlayArcadePressed = "PlayArcadePressed";
    static constexpr auto MissionsOpen = "MissionsOpen";
    static constexpr auto MissionsClose = "MissionsClose";
    static constexpr auto NoAdsClose = "NoAdsClose";
    static constexpr auto PauseStageOpen = "PauseStageOpen";
    static constexpr auto PauseStageResume = "PauseStageResume";
    static constexpr auto PauseStageExit = "PauseStageExit";
    static constexpr auto PauseArcadeOpen = "PauseArcadeOpen";
    static constexpr auto PauseArcadeResume = "PauseArcadeResume";
    static constexpr auto PauseArcadeExit = "PauseArcadeExit";
    static constexpr auto BetweenArcadeZones = "BetweenArcadeZones";
    static constexpr auto ArcadeFinished = "ArcadeFinished";
    // Color Quest repeats the play, result and pause moments under its own prefix, which keeps
    // them distinct from the stage and arcade ones.
    static constexpr auto ColorQuestOpen = "ColorQuestOpen";
    static constexpr auto ColorQuestClose = "ColorQuestClose";
    static constexpr auto ColorQuestPlay = "ColorQuestPlay";
    static constexpr auto ColorQuestBeforeResult = "ColorQuestBeforeResult";
    static constexpr auto ColorQuestAfterResult = "ColorQuestAfterResult";
    static constexpr auto ColorQuestPauseOpen = "ColorQuestPauseOpen";
    static constexpr auto ColorQuestPauseResume = "ColorQuestPauseResume";
    static constexpr auto ColorQuestPauseExit = "ColorQuestPauseExit";
    static constexpr auto TournamentOpen = "TournamentOpen";
    static constexpr auto TournamentClose = "TournamentClose";
    // Named apart from PlayArcadePressed, so an arcade run begun from the tournament can be told
    // from an ordinary one.
    static constexpr auto TournamentPlayArcade = "TournamentPlayArcade";
    static constexpr auto MasqueradeOpen = "MasqueradeOpen";
    static constexpr auto MasqueradeClose = "MasqueradeClose";
    static constexpr auto DruskSeasonOpen = "DruskSeasonOpen";
    static constexpr auto DruskSeasonClose = "DruskSeasonClose";
    static constexpr auto EventSnakeOpen = "EventSnakeOpen";
    static constexpr auto EventSnakeClose = "EventSnakeClose";
    static constexpr auto EventSnakePlay = "EventSnakePlay";
};

} // namespace quillrun
